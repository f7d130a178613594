#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the Debian packages that Velmar needs, and only those missing.
#   install-deps.sh run     building and running the program: compiler, CMake, Qt
#   install-deps.sh test    the above, and the test tools: GoogleTest, Benchmark, clang and
#                           LLVM for fuzzing, the desktop-file and AppStream validators, lintian
set -euo pipefail

run=(
    cmake g++ ninja-build pkg-config
    qt6-base-dev libgl-dev qt6-wayland
)
test=(
    libgtest-dev libgmock-dev libbenchmark-dev
    clang clang-14 libclang-rt-14-dev llvm-14
    xvfb xauth
    desktop-file-utils appstream dpkg-dev file groff-base lintian
)

case ${1:-} in
run) packages=("${run[@]}") ;;
test) packages=("${run[@]}" "${test[@]}") ;;
*) echo "usage: $0 run|test" >&2; exit 2 ;;
esac

# One dpkg-query for all of them keeps the usual case, nothing missing, quick.
installed=$(dpkg-query -W -f='${Package} ${Status}\n' "${packages[@]}" 2>/dev/null \
    | awk '$NF == "installed" { print $1 }' || true)
missing=()
for p in "${packages[@]}"; do
    grep -qx -- "$p" <<<"$installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
