#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Makes the Wine prefix in WINEPREFIX ready for the tests, once: created, with the fonts of
# Debian's fonts-wine in C:\windows\Fonts (without them Qt falls back to a serif face and the
# title bar's buttons show as letters), and Tahoma alone in C:\fonts-offscreen. Qt's offscreen
# platform reads its fonts from a folder (QT_QPA_FONTDIR) and gives an unknown family the first
# face it has; with Tahoma alone, the offscreen window gets the face that Wine's Windows
# platform gives it (Windows itself has Segoe UI).
set -euo pipefail
: "${WINEPREFIX:?WINEPREFIX names the prefix to prepare}"
ready=$WINEPREFIX/.velmar-ready
[ -f "$ready" ] && exit 0

mkdir -p "$(dirname "$WINEPREFIX")"
exec 9>"$WINEPREFIX.lock"
flock 9
[ -f "$ready" ] && exit 0

WINEDEBUG=-all "$(dirname "$0")/fixed-layout.sh" timeout 300 wineboot --init >/dev/null 2>&1
WINEDEBUG=-all timeout 60 wineserver --wait
cp /usr/share/wine/fonts/*.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
mkdir -p "$WINEPREFIX/drive_c/fonts-offscreen"
cp /usr/share/wine/fonts/tahoma*.ttf "$WINEPREFIX/drive_c/fonts-offscreen/"
touch "$ready"
