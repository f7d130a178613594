#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what building and running Velmar needs (compiler, CMake, Qt) when it is missing,
# builds the window program, velmar-cli and the manual pages (all that cmake --install
# installs) and starts the window. The test tools come with scripts/test.sh.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh run

# A tree that test.sh configured already is used as it is (the run and test presets share it).
[ -f build/CMakeCache.txt ] || cmake --preset run
cmake --build --preset run

# A window needs a display; without one Qt would abort with a core dump.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "velmar: no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set)." >&2
    echo "Run this from a desktop session, or under Xvfb: xvfb-run ./scripts/run.sh" >&2
    echo "(xvfb-run comes with the packages xvfb and xauth: apt-get install xvfb xauth)" >&2
    exit 1
fi

exec build/ui/velmar
