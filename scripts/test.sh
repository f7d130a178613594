#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing (what run.sh installs, and the test tools), builds everything and
# runs every test, in the normal build and in the sanitizer and fuzzing builds.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh test

build=build
configure=(-S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON -DVELMAR_BUILD_BENCHMARKS=ON -DVELMAR_STARTUP_PROBE=ON -DVELMAR_SWEEP=ON)
# CI holds the code to a warning-free build.
if [ "${CI:-}" = true ]; then
    configure+=(-DVELMAR_WARNINGS_AS_ERRORS=ON)
fi
# A tree that run.sh configured has the tests and benchmarks off; configure it again then.
if [ ! -f "$build/CMakeCache.txt" ] || [ "${CI:-}" = true ] \
    || ! grep -qx 'BUILD_TESTING:BOOL=ON' "$build/CMakeCache.txt" \
    || ! grep -qx 'VELMAR_BUILD_BENCHMARKS:BOOL=ON' "$build/CMakeCache.txt"; then
    cmake "${configure[@]}"
fi
cmake --build "$build"

export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build" --output-on-failure -j "$(nproc)"

# Every test again under AddressSanitizer and UndefinedBehaviorSanitizer, after the fuzz
# targets' bounded runs in a clang build (presets in CMakePresets.json); the sanitizer run
# comes last so that its summary, which counts every test, closes the output.
presetArgs=()
if [ "${CI:-}" = true ]; then
    presetArgs+=(-DVELMAR_WARNINGS_AS_ERRORS=ON)
fi
for preset in fuzz asan; do
    [ -f "build-$preset/CMakeCache.txt" ] && [ "${CI:-}" != true ] || cmake --preset "$preset" "${presetArgs[@]}"
    cmake --build --preset "$preset"
    ctest --preset "$preset" -j "$(nproc)"
done
