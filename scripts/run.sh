#!/usr/bin/env bash
# Installs what is missing, builds Velmar and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh

[ -f build/CMakeCache.txt ] || cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build

build/cli/velmar-cli --help
