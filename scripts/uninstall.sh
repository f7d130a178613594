#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Removes what "cmake --install BUILD-DIR --prefix PREFIX" installed:
#   scripts/uninstall.sh [--prefix PREFIX] [BUILD-DIR]      (default: /usr/local and build)
# It learns the files from an installation of the same build into a scratch folder, removes
# each of them from PREFIX (below DESTDIR when that is set, as cmake --install does), and the
# package's own folders once they are empty; folders that others share stay. Removing from
# /usr/local needs root: sudo scripts/uninstall.sh. A Debian package goes with apt remove.
set -euo pipefail
prefix=/usr/local
build=build
while [ $# -gt 0 ]; do
    case $1 in
        --prefix) prefix=${2:?--prefix needs a folder}; shift 2 ;;
        --prefix=*) prefix=${1#--prefix=}; shift ;;
        -h|--help) sed -n '3,8s/^# \{0,1\}//p' "$0"; exit 0 ;;
        -*) echo "uninstall.sh: unknown option: $1" >&2; exit 2 ;;
        *) build=$1; shift ;;
    esac
done
[ -f "$build/cmake_install.cmake" ] && [ -f "$build/identity.sh" ] ||
    { echo "uninstall.sh: $build is not a configured build of Velmar" >&2; exit 2; }
# shellcheck source=/dev/null # written by the build
source "$build/identity.sh"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
DESTDIR=$scratch cmake --install "$build" --prefix "$prefix" >/dev/null
target=${DESTDIR:-}$prefix

removed=0
while IFS= read -r -d '' file; do
    path=$target/${file#"$scratch$prefix"/}
    if [ -e "$path" ] || [ -L "$path" ]; then
        rm -f -- "$path" || { echo "uninstall.sh: cannot remove $path; run it as root (sudo)" >&2; exit 1; }
        removed=$((removed + 1))
    fi
done < <(find "$scratch$prefix" \( -type f -o -type l \) -print0)
# The package's own folders (share/doc/velmar), deepest first, when nothing else is in them.
while IFS= read -r -d '' dir; do
    path=$target/${dir#"$scratch$prefix"/}
    [ -d "$path" ] && rmdir --ignore-fail-on-non-empty -- "$path"
done < <(find "$scratch$prefix" -depth -mindepth 1 -type d -name "$VELMAR_NAME" -print0)
echo "Removed $removed files of $VELMAR_TITLE from $target"
