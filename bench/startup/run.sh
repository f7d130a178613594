#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Start-up benchmark: velmar against a main window that has just a menu bar and a label (the
# floor every window with a menu and text pays), with a bare Qt main window beside them, all
# from a Release build, each started RUNS times (default 31), under Xvfb when no display is
# set. Ratios are to the floor window.
#   bench/startup/run.sh [RUNS]
#   bench/startup/run.sh --instructions   # instructions of the main thread up to the first
#                                         # frame, under callgrind: steady on a busy machine
set -euo pipefail
cd "$(dirname "$0")/../.."

build=build-bench
# The start-up hook is built only on request; configuring an existing tree again is quick.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DVELMAR_STARTUP_PROBE=ON > /dev/null
cmake --build "$build" -j2 --target velmar velmar_floor_window velmar_bare_window velmar_startup_bench

programs=("$build/ui/velmar" "$build/bench/startup/velmar_bare_window" "$build/bench/startup/velmar_floor_window")
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    exec xvfb-run -a -s '-screen 0 1024x768x24' "$0" "$@"
fi

if [ "${1:-}" = --instructions ]; then
    command -v valgrind >/dev/null || { echo "the instruction count needs valgrind (apt-get install valgrind)" >&2; exit 2; }
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    printf '%-22s %14s   %s\n' program instructions "ratio to the floor window"
    # Counted up to the probe's report, that is the first frame; the main thread alone, since
    # what other threads do meanwhile does not hold the frame back.
    declare -A counted
    for program in "${programs[@]}"; do
        name=$(basename "$program")
        VELMAR_STARTUP_PROBE=1 valgrind --tool=callgrind --separate-threads=yes \
            --dump-before='StartupProbe::report*' --callgrind-out-file="$work/$name.%p" "$program" \
            > /dev/null 2> "$work/$name.log"
        pid=$(sed -n 's/^==\([0-9]*\)== Command.*/\1/p' "$work/$name.log" | head -n 1)
        counted[$name]=$(sed -n 's/^summary: //p' "$work/$name.$pid.1-01")
    done
    floor=${counted[velmar_floor_window]}
    for program in "${programs[@]}"; do
        name=$(basename "$program")
        awk -v n="$name" -v c="${counted[$name]}" -v f="$floor" 'BEGIN { printf "%-22s %14d   %.3fx\n", n, c, c / f }'
    done
    exit 0
fi

"$build/bench/startup/velmar_startup_bench" --runs "${1:-31}" "${programs[@]}"
