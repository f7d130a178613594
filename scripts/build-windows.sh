#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Cross-builds Velmar for 64-bit Windows on Debian: velmar.exe and velmar-cli.exe, static and
# self-contained, build-windows/velmar-VERSION-windows-x64.zip and, beside it, an installer
# (-setup.exe) made with NSIS, both from a release tree of their own. With --test it also
# builds the test suites and runs them under Wine on a virtual display, tries the zip's
# programs and the installer there, and builds it all a second time from a copy of the
# sources elsewhere, with other file times, to show that the zip and the installer come out
# the same, byte for byte.
#
# Qt for Windows is built once from Debian's own qtbase source and kept in a cache folder whose
# name carries everything that shapes it; a later run reuses it (scripts/lib/qt-windows.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
top=$PWD

run_tests=false
for arg in "$@"; do
    case $arg in
        --test) run_tests=true ;;
        -h|--help) sed -n '3,12s/^# \{0,1\}//p' "$0"; exit 0 ;;
        *) echo "build-windows.sh: unknown option: $arg" >&2; exit 2 ;;
    esac
done

scripts/install-deps.sh windows

# -- Qt for Windows ------------------------------------------------------------------------
source scripts/lib/qt-windows.sh
qt_prefix=$(qt_windows_prefix)
qt_windows_ensure "$qt_prefix"

# -- Velmar for Windows --------------------------------------------------------------------
export VELMAR_QT_WINDOWS=$qt_prefix
# The same sources give the same bytes: every time stamp that would reach the programs, the
# zip and the installer (rcc's for the icons, strip's, the zip's) is the last commit's, set
# before anything is built.
SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct 2>/dev/null || echo 315532800)}
export SOURCE_DATE_EPOCH

# The zip and the installer come from a release tree of their own, built afresh each time:
# nothing built for development or by an earlier run, with another time stamp, reaches them.
release=build-windows/release
rm -rf "$release"
mkdir -p build-windows
cmake --preset windows-release >build-windows/configure-release.log 2>&1 ||
    { cat build-windows/configure-release.log >&2; exit 1; }
cmake --build --preset windows-release
# shellcheck source=/dev/null # written by the build
source "$release/identity.sh"

name=$VELMAR_NAME-$PROJECT_VERSION-windows-x64
stage=build-windows/$name
installer=build-windows/$name-setup.exe
rm -rf "$stage" "$stage.zip" "$installer"
mkdir -p "$stage/licenses"
x86_64-w64-mingw32-strip -o "$stage/$VELMAR_NAME.exe" "$release/ui/$VELMAR_NAME.exe"
x86_64-w64-mingw32-strip -o "$stage/velmar-cli.exe" "$release/cli/velmar-cli.exe"
# Notepad reads either line end, but the rest of Windows expects CR LF in a .txt.
cp "$release/packaging/windows/README.txt" "$stage/README.txt"
sed 's/$/\r/' LICENSE >"$stage/LICENSE.txt"
cp "$release/packaging/windows/third-party.txt" "$stage/licenses/README.txt"
cp -r "$qt_prefix/licenses" "$stage/licenses/qt"
# Modes and times as the sources fix them, not as the checkout or the umask left them.
find "$stage" -type d -exec chmod 755 {} +
find "$stage" -type f -exec chmod 644 {} +
find "$stage" -exec touch --no-dereference --date="@$SOURCE_DATE_EPOCH" {} +
(cd build-windows && find "$name" -print | LC_ALL=C sort | zip -q -X -D "$name.zip" -@)
echo "Built $stage.zip ($(du -k "$stage.zip" | cut -f1) KiB; $VELMAR_NAME.exe $(du -k "$stage/$VELMAR_NAME.exe" | cut -f1) KiB)"

# -- Installer -----------------------------------------------------------------------------
# packaging/windows/velmar.nsi installs the staged files; the lists of them, to install and
# to remove one by one, are written here so that the uninstaller takes away only those.
files_nsh=build-windows/installer-files.nsh
{
    echo '; The staged files, written by scripts/build-windows.sh.'
    echo '!macro VELMAR_INSTALL_FILES'
    (cd "$stage" && find . -type d | LC_ALL=C sort) | while read -r dir; do
        dir=${dir#.}
        echo "    SetOutPath \"\$INSTDIR${dir//\//\\}\""
        (cd "$stage/.$dir" && find . -maxdepth 1 -type f | LC_ALL=C sort) | while read -r file; do
            echo "    File \"\${STAGE}$dir/${file#./}\""
        done
    done
    echo '!macroend'
    echo '!macro VELMAR_REMOVE_FILES'
    (cd "$stage" && find . -type f | LC_ALL=C sort) | while read -r file; do
        file=${file#.}
        echo "    Delete \"\$INSTDIR${file//\//\\}\""
    done
    (cd "$stage" && find . -mindepth 1 -type d | LC_ALL=C sort -r) | while read -r dir; do
        dir=${dir#.}
        echo "    RMDir \"\$INSTDIR${dir//\//\\}\""
    done
    echo '!macroend'
} >"$files_nsh"
makensis -V2 -NOCD \
    -DIDENTITY="$top/$release/packaging/windows/identity.nsh" \
    -DSTAGE="$top/$stage" -DFILES="$top/$files_nsh" \
    -DSIZE_KB="$(du -s -k --apparent-size "$stage" | cut -f1)" \
    -DICON="$top/data/icons/icon.ico" -DOUTFILE="$top/$installer" \
    packaging/windows/velmar.nsi
echo "Built $installer ($(du -k "$installer" | cut -f1) KiB)"

$run_tests || exit 0

# -- The test build ------------------------------------------------------------------------
# The suites, in a tree of their own beside the release tree.
build=build-windows/build
cmake --preset windows >build-windows/configure.log 2>&1 ||
    { cat build-windows/configure.log >&2; exit 1; }
cmake --build --preset windows

# -- Tests under Wine ----------------------------------------------------------------------
# Runs a command without a display, with one Wine server kept up for all of it: many short
# programs in a row would now and then meet a server that is just shutting down ("recvmsg:
# Connection reset by peer"). Wine's background services start with the first program and
# keep its output open for as long as the server lives, so they are started here on
# /dev/null, not by a test whose output CTest waits to end. Every Wine process runs with the
# fixed address-space layout that tools/wine/fixed-layout.sh explains.
in_wine_prefix() {
    local prefix=$1 status=0
    shift
    WINEPREFIX=$prefix tools/wine/prepare-prefix.sh
    WINEPREFIX=$prefix wineserver --persistent
    WINEPREFIX=$prefix DISPLAY='' WINEDEBUG=-all tools/wine/fixed-layout.sh timeout 300 wine wineboot </dev/null >/dev/null 2>&1
    WINEPREFIX=$prefix DISPLAY='' tools/wine/fixed-layout.sh "$@" || status=$?
    WINEPREFIX=$prefix wineserver --kill
    WINEPREFIX=$prefix wineserver --wait
    return "$status"
}

wine_started=$SECONDS
headless=$top/build-windows/wine-headless
# Without a display: the codec, velmar-cli and the window (offscreen) suites through CTest.
in_wine_prefix "$headless" ctest --preset windows -j "$(nproc)"

# With a display: the window suites again on Qt's real Windows platform, in Wine's desktop,
# one after another (and so with no pause in which the server could shut down).
WINEPREFIX=$top/build-windows/wine-display \
    xvfb-run --auto-servernum --server-args='-screen 0 1280x1024x24 -nolisten tcp' \
    tests/windows/run-window-tests.sh "$build/tests/ui"
WINEPREFIX=$top/build-windows/wine-display wineserver --wait

# The velmar-cli.exe that the zip ships answers byte for byte what the Linux build answers.
linux_cli=build/cli/velmar-cli
if [ ! -x "$linux_cli" ]; then
    [ -f build/CMakeCache.txt ] || cmake --preset run >/dev/null
    cmake --build build --target velmar-cli
fi
in_wine_prefix "$headless" tests/windows/compare-cli.sh "$linux_cli" "$stage/velmar-cli.exe"

# What the zip holds; the installer, silently, in a fresh prefix of its own: install, run,
# uninstall.
tests/packaging/check-windows-package.sh "$stage.zip" "$stage" "$release/identity.sh"
tests/windows/check-installer.sh "$installer" "$stage" "$release/identity.sh"
echo "Windows tests under Wine passed in $((SECONDS - wine_started)) s ($(wine --version 2>/dev/null))"

# The same sources, elsewhere and with other file times, give the same zip and installer.
tests/packaging/check-windows-reproducible.sh "$stage.zip" "$installer"
