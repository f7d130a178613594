#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the Debian packages that Velmar needs, and only those missing.
#   install-deps.sh run        building and running the program: compiler, CMake, Qt, and Qt's
#                              translation tools and its own texts in other languages
#   install-deps.sh web        building and serving the web page: clang and its WebAssembly C
#                              and C++ libraries, CMake, zip, esbuild, which minifies the page's
#                              scripts, and Node.js, which finishes the page with the built
#                              module and serves it (build-web.sh --serve)
#   install-deps.sh test       the run and web sets, and the test tools: GoogleTest, Benchmark,
#                              clang and LLVM for fuzzing, the desktop-file and AppStream
#                              validators, lintian, Node.js, npm, Chromium, Firefox ESR and
#                              WebKitGTK's MiniBrowser with its WebDriver (webkit2gtk-driver),
#                              nginx, which serves the web page with its shipped configuration,
#                              the screen reader Orca with the accessibility bus, a window
#                              manager and xdotool, the Wayland compositor Weston on which the
#                              window's suites run too, the speech synthesizer espeak-ng whose
#                              reading of passwords is checked, the Unicode data that
#                              velmar-cli's escaping is checked against, a Japanese font for
#                              the window's Japanese texts, and shellcheck
#   install-deps.sh windows    the above's run set, and the cross build for Windows: MinGW-w64,
#                              Wine, NSIS and the tools of its tests
#   install-deps.sh qt-source  a deb-src entry for this machine's Debian release, from which the
#                              Windows build fetches the source of the Qt it compiles
# Installing needs root: as root it installs, otherwise through sudo; with neither it says
# what to run as root, and exits with status 1.
set -euo pipefail

run=(
    cmake g++ ninja-build pkg-config
    qt6-base-dev libgl-dev qt6-wayland
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
)
test=(
    libgtest-dev libgmock-dev libbenchmark-dev
    clang clang-14 libclang-rt-14-dev llvm-14
    xvfb xauth fonts-noto-cjk
    desktop-file-utils appstream dpkg-dev file groff-base lintian
    chromium firefox-esr nginx webkit2gtk-driver
    orca python3-pyatspi at-spi2-core dbus-daemon libglib2.0-bin dconf-gsettings-backend openbox xdotool
    weston
    espeak-ng
    unicode-data
    shellcheck
)
web=(
    cmake ninja-build zip esbuild
    clang-14 lld-14 wasi-libc libc++-14-dev-wasm32 libc++abi-14-dev-wasm32 libclang-rt-14-dev-wasm32
)
# Node.js, which builds and serves the web page, and npm, which installs its tests' packages:
# Debian's, unless the machine has a node and an npm of its own (NodeSource's nodejs package
# carries npm and conflicts with Debian's npm package).
node=()
command -v node >/dev/null || node+=(nodejs)
npm=()
command -v npm >/dev/null || npm+=(npm)
windows=(
    dpkg-dev git
    g++-mingw-w64-x86-64-posix mingw-w64-x86-64-dev
    wine wine64 fonts-wine icoutils xvfb xauth zip unzip nsis
    googletest
)

# How this script becomes root: as root it is, otherwise through sudo.
can_be_root=true
as_root=()
if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null 2>&1; then
        as_root=(sudo)
    else
        can_be_root=false
    fi
fi
# need_root WHY COMMAND-LINE...: without root, says what to run as root, and stops.
need_root() {
    $can_be_root && return 0
    echo "install-deps.sh: $1; that needs root, and there is no sudo here." >&2
    echo "Run this as root, then run the command again:" >&2
    printf '%s\n' "${@:2}" >&2
    exit 1
}

if [ "${1:-}" = qt-source ]; then
    . /etc/os-release
    # Already there when apt can name the source package of the installed Qt.
    apt-get source --print-uris -qq "qt6-base=$(dpkg-query -W -f='${Version}' qt6-base-dev)" \
        >/dev/null 2>&1 && exit 0
    file=/etc/apt/sources.list.d/velmar-deb-src.sources
    entry="Types: deb-src
URIs: http://deb.debian.org/debian
Suites: $VERSION_CODENAME $VERSION_CODENAME-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb-src
URIs: http://deb.debian.org/debian-security
Suites: $VERSION_CODENAME-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg"
    need_root "the Windows build needs Debian's source packages" \
        "cat > $file <<'EOF'" "$entry" "EOF" "apt-get update"
    "${as_root[@]}" tee "$file" >/dev/null <<<"$entry"
    "${as_root[@]}" apt-get update -qq
    exit 0
fi

case ${1:-} in
run) packages=("${run[@]}") ;;
web) packages=("${web[@]}" "${node[@]}") ;;
test) packages=("${run[@]}" "${test[@]}" "${web[@]}" "${node[@]}" "${npm[@]}") ;;
windows) packages=("${run[@]}" "${windows[@]}") ;;
*) echo "usage: $0 run|web|test|windows|qt-source" >&2; exit 2 ;;
esac
mapfile -t packages < <(printf '%s\n' "${packages[@]}" | awk '!seen[$0]++')

# One dpkg-query for all of them keeps the usual case, nothing missing, quick.
installed=$(dpkg-query -W -f='${Package} ${Status}\n' "${packages[@]}" 2>/dev/null \
    | awk '$NF == "installed" { print $1 }' || true)
missing=()
for p in "${packages[@]}"; do
    grep -qx -- "$p" <<<"$installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

need_root "missing Debian packages: ${missing[*]}" \
    "apt-get update && apt-get install -y --no-install-recommends ${missing[*]}"
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
