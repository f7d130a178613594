#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Start-up benchmark: velmar against a bare Qt main window, with a main window that has just a
# menu bar and a label in between, all from a Release build, each started RUNS times
# (default 31), under Xvfb when no display is set. Ratios are to the bare window.
#   bench/startup/run.sh [RUNS]
set -euo pipefail
cd "$(dirname "$0")/../.."

runs=${1:-31}
build=build-bench
# The start-up hook is built only on request; configuring an existing tree again is quick.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DVELMAR_STARTUP_PROBE=ON > /dev/null
cmake --build "$build" -j2 --target velmar velmar_floor_window velmar_bare_window velmar_startup_bench

bench=("$build/bench/startup/velmar_startup_bench" --runs "$runs" "$build/ui/velmar"
       "$build/bench/startup/velmar_floor_window" "$build/bench/startup/velmar_bare_window")
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    xvfb-run -a -s '-screen 0 1024x768x24' "${bench[@]}"
else
    "${bench[@]}"
fi
