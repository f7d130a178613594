#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing (what run.sh installs, and the test tools), builds everything and
# runs every test, in the normal build and in the sanitizer and fuzzing builds, and builds
# and checks the Debian package.
set -euo pipefail
cd "$(dirname "$0")/.."

# The stages, in the order they run. At the end the script says how long each took; when one
# fails, it says which passed and which did not run, so that an early failure is not read as
# the whole run's.
stages=(packages web build tests package lintian fuzz sanitizers)
times=()
ran=0
stage() {
    [ "$1" = "${stages[ran]}" ] || { echo "test.sh: stage $1 is not stage $((ran + 1))" >&2; exit 1; }
    [ "$ran" -eq 0 ] || times+=("${stages[ran - 1]} $((SECONDS - stage_started)) s")
    ran=$((ran + 1)) stage_started=$SECONDS
}
summary() {
    local status=$?
    [ "$ran" -gt 0 ] || return 0
    if [ "$status" -eq 0 ]; then
        times+=("${stages[ran - 1]} $((SECONDS - stage_started)) s")
        local joined
        printf -v joined '%s, ' "${times[@]}"
        echo "test.sh: passed in $SECONDS s (${joined%, })"
    else
        echo "test.sh: stage ${stages[ran - 1]} failed (status $status); passed: ${stages[*]:0:ran - 1};" \
             "not run: ${stages[*]:ran}" >&2
    fi
}
trap summary EXIT

stage packages
scripts/install-deps.sh test
# The web page, which the normal build's tests drive in Node and Chromium.
stage web
scripts/build-web.sh

# The trees' settings are presets in CMakePresets.json: "test" for this one, and in CI the same
# with every compiler warning an error ("ci", and "-ci" after each other preset's name).
tree=test ci=
if [ "${CI:-}" = true ]; then
    tree=ci ci=-ci
fi
stage build
# Configuring again is quick, and brings a tree that run.sh made (tests off) to these settings.
cmake --preset "$tree"
cmake --build --preset test

stage tests
ctest --preset test -j "$(nproc)"

# The Debian package, made as docs/building.md makes it: in a release tree of its own, so that
# nothing built for development above reaches it. Then what it holds, and lintian on it.
stage package
mkdir -p build-package
cmake --workflow --preset deb --fresh >build-package/workflow.log 2>&1 ||
    { cat build-package/workflow.log >&2; exit 1; }
tests/packaging/check-deb.sh build-package
stage lintian
tests/packaging/check-lintian.sh build-package

# Every test again under AddressSanitizer and UndefinedBehaviorSanitizer, after the fuzz
# targets' bounded runs in a clang build.
run_preset() {
    [ -f "build-$1/CMakeCache.txt" ] && [ -z "$ci" ] || cmake --preset "$1$ci"
    cmake --build --preset "$1"
    ctest --preset "$1" -j "$(nproc)"
}
stage fuzz
run_preset fuzz
stage sanitizers
run_preset asan
