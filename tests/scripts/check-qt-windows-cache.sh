#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The cache of Qt for Windows, cold and warm, without building Qt: scripts/lib/qt-windows.sh
# builds a stand-in qtbase source, whose configure sets up a small CMake project that installs
# a Qt6Config.cmake and nothing else. The build runs in this shell, under the same options as
# in scripts/build-windows.sh, and the test goes on after it as that script does.
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "check-qt-windows-cache.sh: $*" >&2; exit 1; }

# shellcheck source=../../scripts/lib/qt-windows.sh
source "$top/scripts/lib/qt-windows.sh"

# The stand-in source: the licence files that the build copies, and a configure that counts
# its runs and fails when STANDIN_FAIL is set.
src=$tmp/qt6-base-standin
mkdir -p "$src/LICENSES" "$src/standin"
for licence in LGPL-3.0-only GPL-3.0-only GPL-2.0-only Qt-GPL-exception-1.0; do
    echo "$licence" >"$src/LICENSES/$licence.txt"
done
for third in "${qt_windows_3rdparty[@]}"; do
    mkdir -p "$src/src/3rdparty/$third"
    echo "$third" >"$src/src/3rdparty/$third/LICENSE"
done
echo '# stand-in' >"$src/standin/Qt6Config.cmake"
cat >"$src/standin/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.25)
project(standin NONE)
install(FILES Qt6Config.cmake DESTINATION lib/cmake/Qt6)
CMAKE
cat >"$src/configure" <<'CONFIGURE'
#!/usr/bin/env bash
set -eu
echo ran >>"$STANDIN_RUNS"
[ -z "${STANDIN_FAIL:-}" ] || { echo "stand-in configure: told to fail"; exit 1; }
while [ $# -gt 0 ]; do
    case $1 in
        -prefix) prefix=$2; shift 2 ;;
        --) shift; break ;;
        *) shift ;;
    esac
done
exec cmake -S "$(dirname "$0")/standin" -B . -DCMAKE_INSTALL_PREFIX="$prefix" "$@"
CONFIGURE
chmod +x "$src/configure"

export VELMAR_QT_SOURCE=$src STANDIN_RUNS=$tmp/runs TMPDIR=$tmp/scratch
mkdir "$TMPDIR"
cache=$tmp/cache
runs() { wc -l <"$STANDIN_RUNS" 2>/dev/null || echo 0; }
complete() {
    [ -f "$1/lib/cmake/Qt6/Qt6Config.cmake" ] || fail "$1 holds no Qt6Config.cmake"
    [ -f "$1/licenses/LGPL-3.0-only.txt" ] && [ -f "$1/licenses/3rdparty/zlib/LICENSE" ] ||
        fail "$1 lacks the licences"
    [ ! -e "$1.part" ] || fail "$1.part is left"
    [ -z "$(ls -A "$TMPDIR")" ] || fail "the build left $(ls -A "$TMPDIR") in the temporary folder"
}

# A cold cache: the build runs once, and what this shell had before it is as it was.
traps_before=$(trap -p)
here_before=$PWD
qt_windows_ensure "$cache/qt-cold" >"$tmp/out" 2>&1 || { cat "$tmp/out" >&2; fail "the cold build failed"; }
complete "$cache/qt-cold"
[ "$(runs)" = 1 ] || fail "configure ran $(runs) times for one build"
[ "$(trap -p)" = "$traps_before" ] || fail "the build changed this shell's traps: $(trap -p)"
[ "$PWD" = "$here_before" ] || fail "the build changed this shell's folder to $PWD"
grep -q '^Qt for Windows built in [0-9]* s$' "$tmp/out" || fail "no word of the finished build: $(cat "$tmp/out")"

# What build-windows.sh does next: source a file of settings, with every variable checked.
echo 'VELMAR_NAME=velmar' >"$tmp/identity.sh"
# shellcheck source=/dev/null
next_step() { source "$tmp/identity.sh"; }
next_step
[ "$VELMAR_NAME" = velmar ] || fail "the step after the build did not run"

# A warm cache: nothing is built again.
qt_windows_ensure "$cache/qt-cold" >"$tmp/out" 2>&1
[ "$(runs)" = 1 ] || fail "a warm cache was built again"
[ ! -s "$tmp/out" ] || fail "a warm cache printed: $(cat "$tmp/out")"

# What an interrupted build left, a part and a prefix without Qt6Config.cmake, is built anew
# and none of it is kept.
mkdir -p "$cache/qt-left.part" "$cache/qt-left/lib"
touch "$cache/qt-left.part/stale" "$cache/qt-left/lib/stale"
qt_windows_ensure "$cache/qt-left" >/dev/null 2>&1
complete "$cache/qt-left"
[ "$(runs)" = 2 ] || fail "a cache left by an interrupted build was not built anew"
[ -z "$(find "$cache/qt-left" -name stale)" ] || fail "what an interrupted build left is in the new prefix"

# A failed build says so, leaves its log beside the cache and nothing else.
status=0
STANDIN_FAIL=1 bash -c 'set -euo pipefail; source "$1"; qt_windows_ensure "$2"' _ \
    "$top/scripts/lib/qt-windows.sh" "$cache/qt-failed" >"$tmp/out" 2>&1 || status=$?
[ "$status" = 1 ] || fail "a failed build ended with status $status: $(cat "$tmp/out")"
grep -q "building Qt for Windows failed; the whole log is in $cache/qt-failed.log" "$tmp/out" ||
    fail "a failed build did not say where its log is: $(cat "$tmp/out")"
grep -q 'told to fail' "$cache/qt-failed.log" || fail "the log of the failed build is not kept"
[ ! -e "$cache/qt-failed" ] && [ ! -e "$cache/qt-failed.part" ] || fail "a failed build left a prefix"
[ -z "$(ls -A "$TMPDIR")" ] || fail "a failed build left $(ls -A "$TMPDIR") in the temporary folder"
echo "check-qt-windows-cache.sh: passed"
