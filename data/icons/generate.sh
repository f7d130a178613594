#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Renders the icon's PNGs, the Windows .ico and the macOS .icns from icon.svg. Run once after
# changing the SVG and commit the results; the build only reads them, and installs them under
# the program's application id. Needs librsvg2-bin, imagemagick and icnsutils.
set -euo pipefail
cd "$(dirname "$0")"
for n in 16 32 48 64 128 256; do
    mkdir -p "${n}x${n}"
    rsvg-convert -w "$n" -h "$n" icon.svg -o "${n}x${n}/icon.png"
done
convert 16x16/icon.png 32x32/icon.png 48x48/icon.png 256x256/icon.png icon.ico
# The macOS bundle icon; png2icns comes with icnsutils.
png2icns icon.icns 16x16/icon.png 32x32/icon.png 48x48/icon.png 128x128/icon.png 256x256/icon.png
