#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Lines per second of velmar-cli --batch: encode, decode and decode --trial over a few million
# generated lines, timed from reading the file to writing the answers, with the processor time
# (user + system) beside that of cat and `awk 1` copying the same lines. The ratio to `awk 1`
# is the median over RUNS pairs of runs, each program run right after an `awk 1` run, which
# holds on a busy machine where single timings swing by a tenth or more.
#
#   bench/cli_throughput.sh [VELMAR_CLI [LINES [RUNS]]]   (defaults: build/cli/velmar-cli 3000000 9)
set -euo pipefail

cli=${1:-build/cli/velmar-cli}
lines=${2:-3000000}
runs=${3:-9}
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

# One run: wall seconds and processor seconds (user + system) of a command reading $1.
measure() {
    local input=$1
    shift
    local start end times
    start=$(date +%s%N)
    times=$( { TIMEFORMAT='%U %S'; time "$@" < "$input" > "$work/out"; } 2>&1 )
    end=$(date +%s%N)
    awk -v wall=$(((end - start) / 1000)) -v t="$times" 'BEGIN { split(t, p, " "); print wall / 1e6, p[1] + p[2] }'
}

# RUNS runs of a command, each right after a run of `awk 1` on the same input, so that a
# change in the machine's load touches both alike: the fastest wall time and the least
# processor time of the command, and the median of the processor-time ratios of the pairs.
printf '%-26s %9s  %8s  %12s  %7s  %s\n' "" lines "wall s" "lines/s" "cpu s" "cpu / awk 1's (median of $runs pairs)"
run() {
    local name=$1 input=$2
    shift 2
    local wall=999 cpu=999 ratios="" w c ac
    for ((r = 0; r < runs; r++)); do
        read -r _ ac < <(measure "$work/$input" awk 1)
        read -r w c < <(measure "$work/$input" "$@")
        wall=$(awk -v a="$wall" -v b="$w" 'BEGIN { print (b < a ? b : a) }')
        cpu=$(awk -v a="$cpu" -v b="$c" 'BEGIN { print (b < a ? b : a) }')
        ratios+="$(awk -v a="$ac" -v b="$c" 'BEGIN { print (a > 0 ? b / a : 0) }')"$'\n'
    done
    local ratio
    ratio=$(sort -g <<<"${ratios%$'\n'}" | awk '{ r[NR] = $1 } END { print (NR % 2 ? r[(NR + 1) / 2] : (r[NR / 2] + r[NR / 2 + 1]) / 2) }')
    awk -v name="$name" -v n="$lines" -v wall="$wall" -v cpu="$cpu" -v ratio="$ratio" \
        'BEGIN { printf "%-26s %9d  %8.3f  %12.0f  %7.3f  %.2f\n", name, n, wall, n / wall, cpu, ratio }'
}

run "cat (records)" records cat
run "awk 1 (records)" records awk 1
run "velmar-cli encode" records "$cli" encode --batch
run "cat (passwords)" passwords cat
run "awk 1 (passwords)" passwords awk 1
run "velmar-cli decode" passwords "$cli" decode --batch
run "velmar-cli decode --trial" passwords "$cli" decode --trial --batch
