#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A manual page must describe its program as it is: every option that --help names is
# documented, and every example's output is what the program prints. A Markdown document
# (README.md, docs/*.md) is held to its examples alone. Usage: PROGRAM PAGE...
set -euo pipefail
cli=$1
shift

status=0
page="" command="" expected=""
check() {
    [ -n "$command" ] || return 0
    case $command in *'<'*|*'>'*) return 0 ;; esac
    actual=$(bash -c "${command//velmar-cli/\"$cli\"}" 2>&1 || true)
    if [ "$actual" != "$expected" ]; then
        printf 'example "%s" prints:\n%s\nbut %s shows:\n%s\n' "$command" "$actual" "$page" "$expected"
        status=1
    fi
}
unescape() { sed -e 's/\\-/-/g' -e 's/\\e/\\/g'; }

for page in "$@"; do
    if [[ $page == *.md ]]; then
        # Examples: indented code lines from "$ velmar-cli ..." to the end of the block.
        examples=$(awk -v program="$(basename "$cli")" '
            index($0, "    $ " program " ") == 1 { inside = 1 }
            inside && /^    / { print substr($0, 5); next }
            { inside = 0 }' "$page")
    else
        groff_warnings=$(groff -man -Tutf8 -ww -z "$page" 2>&1 || true)
        [ -z "$groff_warnings" ] || { echo "groff: $groff_warnings"; status=1; }

        for option in $("$cli" --help | grep -oE -- '(^|[][ |])--?[a-zA-Z]+' | grep -oE -- '--?[a-zA-Z]+' | sort -u); do
            grep -qF -- "${option//-/\\-}" "$page" || { echo "manual lacks $option"; status=1; }
        done

        # Examples: "$ command" lines followed by the output they show, between .nf and .fi.
        examples=$(sed -n '/^\.SH EXAMPLES/,/^\.fi/p' "$page" | sed '1,/^\.nf/d; /^\.fi/d' | unescape)
    fi
    command="" expected=""
    while IFS= read -r line; do
        if [[ $line == '$ '* ]]; then
            check
            command=${line#'$ '} expected=""
        else
            expected+="${expected:+$'\n'}$line"
        fi
    done <<<"$examples"
    check
done

[ $status -eq 0 ] && echo "$* match $(basename "$cli")"
exit $status
