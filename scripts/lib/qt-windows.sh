# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# Qt for Windows: Debian's own qtbase source (the version of the installed qt6-base-dev, whose
# moc, rcc and uic serve as the host tools), cross-built once, static and with only the parts
# Velmar uses, and kept in a cache folder whose name carries everything that shapes it.
#
# Sourced by scripts/build-windows.sh and by the test of the cache; sourcing it only defines
# what follows. Each function that builds runs in a subshell of its own (its body is in
# parentheses), so that its traps, its working folder and its options end with it and never
# reach the script that called it.
#
#   qt_windows_prefix            prints the cache folder for this machine's Qt version, Qt's
#                                options, the toolchain file and the compiler
#   qt_windows_ensure PREFIX     builds Qt into PREFIX unless PREFIX holds a finished build
#   qt_windows_build SRC PREFIX BUILD
#                                configures, builds and installs the qtbase source SRC into
#                                PREFIX, building in the empty folder BUILD
#
# VELMAR_QT_CACHE names the cache's folder (~/.cache/velmar by default); VELMAR_QT_SOURCE
# an unpacked qtbase source of the installed version, to build instead of fetching one with
# apt-get source (for a machine that cannot reach Debian's source packages).

velmar_top=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
qt_windows_toolchain=$velmar_top/cmake/mingw-w64-x86_64.cmake
# Read by Qt's build: how its parts are compiled.
qt_windows_tuning=$velmar_top/cmake/qt-windows-tuning.cmake
# Qt's options. Each part of Qt that is built costs minutes on two cores, so only what the
# window, velmar-cli and their test suites use is built: Qt Core, Gui and Widgets, Qt Test,
# the Windows, offscreen and minimal platforms, the Windows Vista and Fusion styles. The
# features turned off below are classes that none of them uses; a header of one of them
# fails to compile where it is included, so a class that comes into use shows at once.
# Together with cmake/qt-windows-tuning.cmake they take a quarter off the build.
qt_windows_features=(
    -release -static -static-runtime -optimize-size -gc-binaries
    -nomake examples -nomake tests -nomake benchmarks -nomake manual-tests -nomake minimal-static-tests
    -no-opengl -no-feature-vulkan -no-dbus -no-icu -no-zstd
    -no-feature-sql -no-feature-network -no-feature-concurrent -no-feature-xml
    -no-feature-printsupport -no-feature-pdf
    -no-feature-tabletevent -no-feature-direct2d -no-feature-directwrite3
    -no-feature-androiddeployqt -no-feature-windeployqt -no-feature-macdeployqt -no-feature-qmake
    -no-libjpeg -no-gif
    -qt-zlib -qt-libpng -qt-pcre -qt-freetype -qt-harfbuzz -qt-doubleconversion
    # Widgets: dialogs, views and controls that Velmar does not show (the Windows Vista style
    # needs the input dialog, the tree and table views and the tab bar and widget, so they stay).
    -no-feature-graphicsview -no-feature-graphicseffect -no-feature-mdiarea -no-feature-dockwidget
    -no-feature-calendarwidget -no-feature-datetimeedit -no-feature-dial -no-feature-lcdnumber
    -no-feature-toolbox -no-feature-fontcombobox -no-feature-fontdialog -no-feature-colordialog
    -no-feature-filedialog -no-feature-fscompleter -no-feature-wizard
    -no-feature-progressdialog -no-feature-errormessage -no-feature-keysequenceedit
    -no-feature-syntaxhighlighter -no-feature-undoview -no-feature-columnview
    -no-feature-datawidgetmapper -no-feature-commandlinkbutton -no-feature-splashscreen
    -no-feature-treewidget -no-feature-tablewidget -no-feature-listwidget -no-feature-splitter
    # Gui and Core: documents, undo stacks, calendars and system services it does not use.
    -no-feature-textodfwriter -no-feature-textmarkdownreader -no-feature-textmarkdownwriter
    -no-feature-movie -no-feature-undocommand -no-feature-undostack -no-feature-undogroup
    -no-feature-sessionmanager -no-feature-systemtrayicon -no-feature-filesystemmodel
    -no-feature-sharedmemory -no-feature-systemsemaphore -no-feature-filesystemwatcher
    -no-feature-transposeproxymodel -no-feature-concatenatetablesproxymodel
    -no-feature-jalalicalendar -no-feature-hijricalendar -no-feature-islamiccivilcalendar
)
# The third-party code that the options above build into Qt, whose licences the zip carries.
qt_windows_3rdparty=(blake2 double-conversion easing freetype harfbuzz-ng icc pcre2 pixman
                     rfc6234 tinycbor zlib libpng)

qt_windows_version() {
    dpkg-query -W -f='${Version}' qt6-base-dev
}

qt_windows_prefix() {
    local version key
    version=$(qt_windows_version) || return
    # Comments in the CMake files do not shape the build, so they do not count.
    key=$( { echo "$version"; printf '%s\n' "${qt_windows_features[@]}";
             grep -h -v -e '^ *#' -e '^ *$' "$qt_windows_toolchain" "$qt_windows_tuning";
             x86_64-w64-mingw32-g++-posix --version | head -n 1; } | sha256sum | cut -c1-12) || return
    echo "${VELMAR_QT_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/velmar}/qt-${version//[^A-Za-z0-9.]/_}-windows-$key"
}

qt_windows_ensure() (
    set -euo pipefail
    prefix=$1
    [ -f "$prefix/lib/cmake/Qt6/Qt6Config.cmake" ] && exit 0
    mkdir -p "$(dirname "$prefix")"
    work=$(mktemp -d "${TMPDIR:-/tmp}/velmar-qt.XXXXXX")
    trap 'rm -rf "$work"' EXIT

    src=${VELMAR_QT_SOURCE:-}
    if [ -z "$src" ]; then
        version=$(qt_windows_version)
        # deb-src for the machine's own suite, so that the source matches the host Qt.
        "$velmar_top/scripts/install-deps.sh" qt-source
        if ! (cd "$work" && apt-get source -qq "qt6-base=$version" >"$work/source.log" 2>&1); then
            cat "$work/source.log" >&2
            echo "build-windows.sh: could not fetch the source of qt6-base $version" >&2
            exit 1
        fi
        src=$(find "$work" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*' | head -n 1)
    fi
    qt_windows_build "$src" "$prefix" "$work/build"
)

qt_windows_build() (
    set -euo pipefail
    src=$1 prefix=$2 build=$3
    part=$prefix.part
    # What an interrupted build left is not reused, and a failed one leaves no part behind; the
    # log of the step that failed stays beside the cache, since the build folder goes.
    rm -rf "$part" "$prefix.log"
    finished=false
    trap '$finished || rm -rf "$part"' EXIT
    failed() {
        cp "$1" "$prefix.log"
        tail -n 60 "$1" >&2
        echo "build-windows.sh: building Qt for Windows failed; the whole log is in $prefix.log" >&2
        exit 1
    }

    echo "Building Qt for Windows into $prefix (once: the slow part of a first run, which docs/building.md times)"
    start=$SECONDS
    mkdir -p "$build"
    (cd "$build" &&
        "$src/configure" -prefix "$part" "${qt_windows_features[@]}" \
            -xplatform win32-g++ -qt-host-path /usr -- \
            -G Ninja \
            -DCMAKE_TOOLCHAIN_FILE="$qt_windows_toolchain" \
            -DCMAKE_PROJECT_QtBase_INCLUDE="$qt_windows_tuning" \
            -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
            -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF >"$build/configure.log" 2>&1) ||
        failed "$build/configure.log"
    cmake --build "$build" --parallel "$(nproc)" >"$build/build.log" 2>&1 || failed "$build/build.log"
    cmake --install "$build" >"$build/install.log" 2>&1 || failed "$build/install.log"

    # The licences of Qt and of the third-party code it builds in, for the distributable.
    licenses=$part/licenses
    mkdir -p "$licenses/3rdparty"
    cp "$src"/LICENSES/{LGPL-3.0-only,GPL-3.0-only,GPL-2.0-only,Qt-GPL-exception-1.0}.txt "$licenses/"
    for third in "${qt_windows_3rdparty[@]}"; do
        mkdir -p "$licenses/3rdparty/$third"
        find "$src/src/3rdparty/$third" -maxdepth 1 -type f \
            \( -iname 'licen[cs]e*' -o -iname 'copying*' -o -iname '*-license*' \) \
            -exec cp {} "$licenses/3rdparty/$third/" \;
    done
    [ -f "$part/lib/cmake/Qt6/Qt6Config.cmake" ] ||
        { echo "build-windows.sh: the Qt build installed no lib/cmake/Qt6/Qt6Config.cmake" >&2; exit 1; }
    rm -rf "$prefix"
    mv "$part" "$prefix"
    finished=true
    echo "Qt for Windows built in $((SECONDS - start)) s"
)
