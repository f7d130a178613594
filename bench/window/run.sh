#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Paste benchmark: a 10,000,000-character paste into the password box, then the window idle
# with the focus in the full box, from a Release build, under Xvfb when no display is set.
# For comparison, the idle window as it starts; a full box of digits, and one of a letter under
# combining accents, the costliest text to paint, in full and just below the length at which
# the caret stops blinking; and a box without a limit given a million characters (ten million
# take minutes).
#   bench/window/run.sh [IDLE_SECONDS]
set -euo pipefail
cd "$(dirname "$0")/../.."

idle=${1:-10}
build=build-bench
[ -f "$build/CMakeCache.txt" ] || cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
cmake --build "$build" -j2 --target velmar_paste_bench

bench="$build/bench/window/velmar_paste_bench"
run() {
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
        xvfb-run -a -s '-screen 0 1024x768x24' "$bench" "$@"
    else
        "$bench" "$@"
    fi
}
run --chars 10000000 --idle "$idle"
echo
run --chars 0 --idle "$idle"
echo
run --chars 32767 --idle "$idle" --text digits
echo
run --chars 32767 --idle "$idle" --text combining
echo
run --chars 256 --idle "$idle" --text combining
echo
run --chars 1000000 --idle "$idle" --unbounded
