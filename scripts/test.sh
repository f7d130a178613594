#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing (what run.sh installs, and the test tools), builds everything and
# runs every test, in the normal build and in the sanitizer and fuzzing builds, and builds
# and checks the Debian package.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh test
# The web page, which the normal build's tests drive in Node and Chromium.
scripts/build-web.sh

build=build
configure=(-S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON -DVELMAR_BUILD_BENCHMARKS=ON -DVELMAR_STARTUP_PROBE=ON -DVELMAR_SWEEP=ON
    -DVELMAR_PSEUDO_LOCALE=ON "-DVELMAR_WEB_SITE=$PWD/build-web/site")
# CI holds the code to a warning-free build.
if [ "${CI:-}" = true ]; then
    configure+=(-DVELMAR_WARNINGS_AS_ERRORS=ON)
fi
# Configure again when the tree lacks one of the settings above (a tree that run.sh made has
# the tests off, an older one may lack a newer option); otherwise reuse it as it is.
configured() {
    [ -f "$build/CMakeCache.txt" ] && [ "${CI:-}" != true ] || return 1
    local setting name
    for setting in "${configure[@]}"; do
        case $setting in
            -D*=*)
                name=${setting#-D}
                grep -qx "${name%%=*}:[A-Z]*=${setting#*=}" "$build/CMakeCache.txt" || return 1 ;;
        esac
    done
}
configured || cmake "${configure[@]}"
cmake --build "$build"

export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build" --output-on-failure -j "$(nproc)"

# The Debian package, made as the README makes it: in a release tree of its own, so that
# nothing built for development above reaches it. Then what it holds, and lintian on it.
mkdir -p build-package
cmake --workflow --preset deb --fresh >build-package/workflow.log 2>&1 ||
    { cat build-package/workflow.log >&2; exit 1; }
tests/packaging/check-deb.sh build-package
tests/packaging/check-lintian.sh build-package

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
