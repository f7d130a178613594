#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The bash completion offers what velmar-cli takes: the verbs and options that its --help
# names, and the circuit names that it prints when it decodes each circuit's password.
set -euo pipefail
cli=$1 completion=$2
# shellcheck source=../../packaging/velmar-cli.bash-completion
source "$completion"
# The completion asks velmar-cli itself for the circuit names, by the name it was typed as.
PATH="$(cd "$(dirname "$cli")" && pwd):$PATH"

# complete WORD... : the sorted candidates for the last word.
complete() {
    COMP_WORDS=(velmar-cli "$@")
    COMP_CWORD=$(( ${#COMP_WORDS[@]} - 1 ))
    COMPREPLY=()
    _velmar_cli
    printf '%s\n' "${COMPREPLY[@]}" | sed '/^$/d' | sort | tr '\n' ' '
}
words() { printf '%s\n' "$@" | sort | tr '\n' ' '; }

status=0
expect() {
    local what=$1 got=$2 want=$3
    [ "$got" = "$want" ] || { echo "$what: completion offers '$got', expected '$want'"; status=1; }
}

help=$("$cli" --help)
mapfile -t verbs < <(grep -oE 'velmar-cli [a-z]+' <<<"$help" | cut -d' ' -f2 | sort -u)
mapfile -t options < <(grep -oE -- '(^|[][ |])--?[a-zA-Z]+' <<<"$help" | grep -oE -- '--?[a-zA-Z]+' | sort -u)
circuits=()
for circuit in 0 1 2; do
    password=$("$cli" encode "$circuit" 3 0 0 | cut -f1)
    circuits+=("$("$cli" decode "$password" | cut -d' ' -f1)")
done

expect "verbs" "$(complete '')" "$(words "${verbs[@]}")"
expect "verbs starting with d" "$(complete d)" "decode "
expect "circuits" "$(complete encode '')" "$(words "${circuits[@]}")"
expect "circuit in lower case" "$(complete encode "$(tr '[:upper:]' '[:lower:]' <<<"${circuits[0]:0:2}")")" \
    "$(words "${circuits[@]}" | tr ' ' '\n' | grep -i "^${circuits[0]:0:2}" | tr '\n' ' ')"
expect "wins after the circuit" "$(complete encode "${circuits[0]}" '')" ""
expect "encode batch takes no values" "$(complete encode --batch '')" ""
expect "decode values" "$(complete decode '')" ""
expect "standard input after the end of options" "$(complete decode -- -)" "- "
expect "nothing after the end of options" "$(complete decode -- -x)" ""
expect "repair options and standard input" "$(complete repair -)" "$(words - --help --trial)"
expect "no standard input after a value" "$(complete decode 134 -)" "$(words --batch --help --trial)"
expect "no standard input in a batch" "$(complete decode --batch -)" "$(words --batch --help --trial)"
expect "explain options and standard input" "$(complete explain -)" "$(words - --help --json)"
expect "explain takes a record's circuit" "$(complete explain '')" "$(words "${circuits[@]}")"
expect "explain takes no circuit after a value" "$(complete explain 134 '')" ""

# Every option of --help is offered somewhere, and nothing else is; "-" is a value.
mapfile -t offered < <( (complete -; complete encode -; complete decode -; complete repair -; complete explain -) | tr ' ' '\n' | sed '/^-$/d; /^$/d' | sort -u)
expect "all options" "$(words "${offered[@]}")" "$(words "${options[@]}")"

[ $status -eq 0 ] && echo "bash completion matches velmar-cli"
exit $status
