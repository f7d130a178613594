#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Lines per second of velmar-cli --batch: encode, decode and decode --trial over a few million
# generated lines, timed from reading the file to writing the answers.
#
#   bench/cli_throughput.sh [VELMAR_CLI [LINES]]     (defaults: build/cli/velmar-cli 3000000)
set -euo pipefail

cli=${1:-build/cli/velmar-cli}
lines=${2:-3000000}
[ -x "$cli" ] || { echo "no velmar-cli at $cli: build first, or name it" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Records in every circuit spelling, fixed seed, so that runs compare.
awk -v n="$lines" 'BEGIN {
    srand(7); split("Minor Major World minor MAJOR 2", circuit, " ")
    for (i = 0; i < n; i++)
        printf "%s %d %d %d\n", circuit[int(rand() * 6) + 1], int(rand() * 100), int(rand() * 3), int(rand() * 100)
}' > "$work/records"
"$cli" encode --batch < "$work/records" | cut -f1 > "$work/passwords"

run() {
    local name=$1 input=$2
    shift 2
    local start end
    start=$(date +%s%N)
    "$cli" "$@" --batch < "$input" > "$work/out"
    end=$(date +%s%N)
    awk -v name="$name" -v n="$lines" -v ns=$((end - start)) \
        'BEGIN { printf "%-14s %9d lines  %7.3f s  %12.0f lines/s\n", name, n, ns / 1e9, n / (ns / 1e9) }'
}

run "encode" "$work/records" encode
run "decode" "$work/passwords" decode
run "decode --trial" "$work/passwords" decode --trial
