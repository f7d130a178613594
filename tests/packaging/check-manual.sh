#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A manual page must describe its program as it is: every option that --help names is
# documented, and every example's output is what the program prints. Usage: PROGRAM PAGE
set -euo pipefail
cli=$1 page=$2

status=0
groff_warnings=$(groff -man -Tutf8 -ww -z "$page" 2>&1 || true)
[ -z "$groff_warnings" ] || { echo "groff: $groff_warnings"; status=1; }

for option in $("$cli" --help | grep -oE -- '(^|[][ |])--?[a-zA-Z]+' | grep -oE -- '--?[a-zA-Z]+' | sort -u); do
    grep -qF -- "${option//-/\\-}" "$page" || { echo "manual lacks $option"; status=1; }
done

# Examples: "$ command" lines followed by the output they show, between .nf and .fi.
unescape() { sed -e 's/\\-/-/g' -e 's/\\e/\\/g'; }
examples=$(sed -n '/^\.SH EXAMPLES/,/^\.fi/p' "$page" | sed '1,/^\.nf/d; /^\.fi/d' | unescape)
command="" expected=""
check() {
    [ -n "$command" ] || return 0
    case $command in *'<'*|*'>'*) return 0 ;; esac
    actual=$(bash -c "${command//velmar-cli/\"$cli\"}" 2>&1 || true)
    if [ "$actual" != "$expected" ]; then
        printf 'example "%s" prints:\n%s\nbut the manual shows:\n%s\n' "$command" "$actual" "$expected"
        status=1
    fi
}
while IFS= read -r line; do
    if [[ $line == '$ '* ]]; then
        check
        command=${line#'$ '} expected=""
    else
        expected+="${expected:+$'\n'}$line"
    fi
done <<<"$examples"
check

[ $status -eq 0 ] && echo "manual page matches $(basename "$cli")"
exit $status
