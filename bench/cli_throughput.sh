#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Lines per second of velmar-cli --batch: encode, decode and decode --trial over a few million
# generated lines, timed from reading the file to writing the answers, with the processor time
# (user + system, the best of RUNS runs) beside that of cat and `awk 1` copying the same lines.
#
#   bench/cli_throughput.sh [VELMAR_CLI [LINES [RUNS]]]   (defaults: build/cli/velmar-cli 3000000 5)
set -euo pipefail

cli=${1:-build/cli/velmar-cli}
lines=${2:-3000000}
runs=${3:-5}
[ -x "$cli" ] || { echo "no velmar-cli at $cli: build first, or name it" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Records with every circuit in several spellings (the names as the usage line lists them, in
# lower and in upper case, and by number), fixed seed, so that runs compare.
names=$("$cli" --help | sed -n 's/^CIRCUIT \([^;]*\);.*/\1/p' | tr '|' '\n' | grep -v '^[0-9]' | tr '\n' ' ')
spellings="$names $(tr '[:upper:]' '[:lower:]' <<<"$names") $(tr '[:lower:]' '[:upper:]' <<<"$names") 0 1 2"
awk -v n="$lines" -v spellings="$spellings" 'BEGIN {
    srand(7); count = split(spellings, circuit, " ")
    for (i = 0; i < n; i++)
        printf "%s %d %d %d\n", circuit[int(rand() * count) + 1], int(rand() * 100), int(rand() * 3), int(rand() * 100)
}' > "$work/records"
"$cli" encode --batch < "$work/records" | cut -f1 > "$work/passwords"

# The best of the runs: wall seconds and processor seconds of one command reading $input.
best() {
    local input=$1
    shift
    local wall=999 cpu=999 start end times
    for ((r = 0; r < runs; r++)); do
        start=$(date +%s%N)
        times=$( { TIMEFORMAT='%U %S'; time "$@" < "$input" > "$work/out"; } 2>&1 )
        end=$(date +%s%N)
        wall=$(awk -v a="$wall" -v b=$(((end - start) / 1000)) 'BEGIN { b /= 1e6; print (b < a ? b : a) }')
        cpu=$(awk -v a="$cpu" -v t="$times" 'BEGIN { split(t, p, " "); b = p[1] + p[2]; print (b < a ? b : a) }')
    done
    echo "$wall $cpu"
}

# Each against awk 1 and cat copying the same lines.
declare -A awk_cpu cat_cpu
for input in records passwords; do
    read -r _ awk_cpu[$input] < <(best "$work/$input" awk 1)
    read -r _ cat_cpu[$input] < <(best "$work/$input" cat)
done

printf '%-26s %9s  %8s  %12s  %7s  %s\n' "" lines "wall s" "lines/s" "cpu s" "cpu / awk 1's"
run() {
    local name=$1 input=$2
    shift 2
    local wall cpu
    read -r wall cpu < <(best "$work/$input" "$@")
    awk -v name="$name" -v n="$lines" -v wall="$wall" -v cpu="$cpu" -v awk1="${awk_cpu[$input]}" \
        'BEGIN { printf "%-26s %9d  %8.3f  %12.0f  %7.3f  %.2f\n", name, n, wall, n / wall, cpu, cpu / awk1 }'
}

run "cat (records)" records cat
run "awk 1 (records)" records awk 1
run "velmar-cli encode" records "$cli" encode --batch
run "cat (passwords)" passwords cat
run "awk 1 (passwords)" passwords awk 1
run "velmar-cli decode" passwords "$cli" decode --batch
run "velmar-cli decode --trial" passwords "$cli" decode --trial --batch
