#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Renders the icon's PNGs, the Windows .ico and the macOS .icns from the SVG. Run once after
# changing the SVG and commit the results; the build only reads them. Needs librsvg2-bin,
# imagemagick and icnsutils.
set -euo pipefail
cd "$(dirname "$0")"
id=example.ashgrove.Velmar
for n in 16 32 48 64 128 256; do
    mkdir -p "${n}x${n}"
    rsvg-convert -w "$n" -h "$n" "$id.svg" -o "${n}x${n}/$id.png"
done
convert 16x16/$id.png 32x32/$id.png 48x48/$id.png 256x256/$id.png "$id.ico"
# The macOS bundle icon; png2icns comes with icnsutils.
png2icns "$id.icns" 16x16/$id.png 32x32/$id.png 48x48/$id.png 128x128/$id.png 256x256/$id.png
