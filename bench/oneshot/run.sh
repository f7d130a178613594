#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# One-shot benchmark: velmar-cli decoding one password and repairing one, beside a hello-world
# linked dynamically (the C library loaded, nothing else) and one linked statically, the floor,
# from a Release build; each started RUNS times (default 500), in turns. Ratios are to the
# static hello-world.
#   bench/oneshot/run.sh [RUNS]
set -euo pipefail
cd "$(dirname "$0")/../.."

runs=${1:-500}
build=build-bench
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DVELMAR_STARTUP_PROBE=ON > /dev/null
cmake --build "$build" -j2 --target velmar-cli velmar_oneshot_bench velmar_hello_static velmar_hello_dynamic

"$build/bench/oneshot/velmar_oneshot_bench" --runs "$runs" \
    "$build/cli/velmar-cli decode 134 556 4380" \
    "$build/cli/velmar-cli repair 134 556 4381" \
    "$build/bench/oneshot/velmar_hello_dynamic" \
    "$build/bench/oneshot/velmar_hello_static"
