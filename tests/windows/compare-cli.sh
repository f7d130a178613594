#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Compares velmar-cli.exe under Wine with the Linux velmar-cli, byte for byte: every record
# through encode, and the passwords that gives plus a few hundred thousand other texts
# (stray characters, CR LF line ends, Ctrl-Z bytes) through both decoders.
#
#   tests/windows/compare-cli.sh LINUX-velmar-cli WINDOWS-velmar-cli.exe
set -euo pipefail
wine_tools=$(cd "$(dirname "$0")/../../tools/wine" && pwd)
linux=$1
windows=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Circuits by number (0-2), which the tool accepts beside their names.
awk 'BEGIN {
    for (c = 0; c < 3; c++) for (w = 0; w < 100; w++) for (l = 0; l < 3; l++) for (k = 0; k < 100; k++)
        print c, w, l, k
}' >"$work/records"

srand_seed=20261212
"$linux" encode --batch <"$work/records" | cut -f1 >"$work/passwords"
awk -v seed="$srand_seed" 'BEGIN {
    srand(seed)
    odd[0] = "x"; odd[1] = "\032"; odd[2] = "\r"; odd[3] = "\t"; odd[4] = "\303\251"; odd[5] = "\377"
    for (i = 0; i < 300000; i++) {
        line = ""
        len = 8 + int(rand() * 6)
        for (j = 0; j < len; j++) {
            r = rand()
            if (r < 0.85) line = line int(rand() * 10)
            else if (r < 0.95) line = line " "
            else line = line odd[int(rand() * 6)]
        }
        printf "%s%s", line, (i % 7 == 0 ? "\r\n" : "\n")
    }
}' >"$work/texts"
cat "$work/passwords" "$work/texts" >"$work/decode"

compare() {
    local what=$1 input=$2
    shift 2
    "$linux" "$@" <"$input" >"$work/linux.out" 2>"$work/linux.err" || true
    "$wine_tools/run.sh" "$windows" "$@" <"$input" >"$work/windows.out" 2>"$work/windows.err" || true
    if ! cmp -s "$work/linux.out" "$work/windows.out" || ! cmp -s "$work/linux.err" "$work/windows.err"; then
        echo "velmar-cli.exe differs from the Linux build on $what:" >&2
        diff <(od -c "$work/linux.out" | head -n 20) <(od -c "$work/windows.out" | head -n 20) >&2 || true
        diff "$work/linux.err" "$work/windows.err" | head -n 10 >&2 || true
        return 1
    fi
    echo "velmar-cli.exe equals the Linux build on $what ($(wc -l <"$input") lines, $(wc -c <"$work/linux.out") bytes out)"
}

compare "encode --batch" "$work/records" encode --batch
compare "decode --batch" "$work/decode" decode --batch
compare "decode --batch --trial" "$work/decode" decode --batch --trial
