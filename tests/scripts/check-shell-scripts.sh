#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs shellcheck over every shell script of the sources: files ending in .sh, files whose first
# line starts them with sh or bash, and the bash completion. The settings, and why a check is
# off, are in .shellcheckrc; a script that turns one off for a line says why beside it.
#   check-shell-scripts.sh SOURCE-DIR
set -euo pipefail
cd "$1"
command -v shellcheck >/dev/null ||
    { echo "check-shell-scripts.sh: shellcheck is missing; scripts/install-deps.sh test installs it" >&2; exit 1; }

scripts=()
while IFS= read -r -d '' file; do
    case $file in
        *.sh|*.bash-completion) scripts+=("$file") ;;
        *) head -n 1 "$file" | grep -qE '^#!(/usr)?/bin/(env )?(ba)?sh\b' && scripts+=("$file") ;;
    esac
done < <(find . -type d \( -name .git -o -name 'build*' -o -name node_modules \) -prune \
              -o -type f -print0 | LC_ALL=C sort -z)
[ ${#scripts[@]} -gt 20 ] || { echo "check-shell-scripts.sh: found only ${scripts[*]}" >&2; exit 1; }
shellcheck --format=gcc "${scripts[@]}"
echo "shellcheck: ${#scripts[@]} scripts, no findings"
