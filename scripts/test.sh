#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh

build=build
configure=(-S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release)
# CI holds the code to a warning-free build.
if [ "${CI:-}" = true ]; then
    configure+=(-DVELMAR_WARNINGS_AS_ERRORS=ON)
fi
[ -f "$build/CMakeCache.txt" ] && [ "${CI:-}" != true ] || cmake "${configure[@]}"
cmake --build "$build"

export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build" --output-on-failure -j "$(nproc)"
