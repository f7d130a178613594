#!/usr/bin/env bash
# Start-up benchmark: velmar against a bare Qt main window, both from a Release build, each
# started RUNS times (default 15), under Xvfb when no display is set.
#   bench/startup/run.sh [RUNS]
set -euo pipefail
cd "$(dirname "$0")/../.."

runs=${1:-15}
build=build-bench
[ -f "$build/CMakeCache.txt" ] || cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
cmake --build "$build" -j2 --target velmar velmar_bare_window velmar_startup_bench

bench=("$build/bench/startup/velmar_startup_bench" --runs "$runs" "$build/ui/velmar" "$build/bench/startup/velmar_bare_window")
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    xvfb-run -a -s '-screen 0 1024x768x24' "${bench[@]}"
else
    "${bench[@]}"
fi
