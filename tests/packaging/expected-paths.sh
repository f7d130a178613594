# SPDX-License-Identifier: MIT
# expected_paths HAS_WINDOW: the installed paths below the prefix that expected-files.txt
# lists, those of the window program only when HAS_WINDOW is 1.
expected_paths() {
    local first rest
    while read -r first rest; do
        case $first in '#'*|'') continue ;; esac
        if [ "$first" = window ]; then
            [ "$1" = 1 ] && echo "$rest"
        else
            echo "$first"
        fi
    done < "$(dirname "${BASH_SOURCE[0]}")/expected-files.txt"
    return 0
}
