# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# expected_paths HAS_WINDOW [STATIC_CLI]: the installed paths below the prefix that
# expected-files.txt lists, those of the window program only when HAS_WINDOW is 1 and those
# that come with a statically linked velmar-cli only when STATIC_CLI is 1, named as the
# build's identity.sh (sourced before) names the package and the application.
expected_paths() {
    local first rest
    while read -r first rest; do
        case $first in '#'*|'') continue ;; esac
        if [ "$first" = window ]; then
            [ "$1" = 1 ] || continue
            first=$rest
        elif [ "$first" = static-cli ]; then
            [ "${2:-0}" = 1 ] || continue
            first=$rest
        fi
        first=${first//@NAME@/$VELMAR_NAME}
        echo "${first//@APP_ID@/$VELMAR_APP_ID}"
    done < "$(dirname "${BASH_SOURCE[0]}")/expected-files.txt"
    return 0
}

# unwanted_files DIR: what a package or an installation must never carry, found under DIR:
# the build's own libraries, headers and test programs, the whole-space sweep, and programs
# built with the start-up benchmark's hook or with a sanitizer.
unwanted_files() {
    find "$1" -type f \( -name '*.a' -o -name '*.h' -o -name '*test*' -o -name '*sweep*' \) -print
    local file
    while IFS= read -r -d '' file; do
        if grep -qa -e VELMAR_STARTUP_PROBE "$file"; then
            echo "$file (the start-up benchmark's hook)"
        elif grep -qa -e __asan_init -e __ubsan_handle "$file"; then
            echo "$file (built with a sanitizer)"
        fi
    done < <(find "$1" -type f \( -perm -u+x -o -name '*.exe' \) -print0)
    return 0
}

# is_static_program FILE: whether FILE is an ELF program that loads no shared library.
is_static_program() {
    ! readelf --program-headers --wide "$1" | grep -q INTERP
}
