#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Renders the icon's PNGs, the Windows .ico and the macOS .icns from icon.svg. Run once after
# changing the SVG and commit the results; the build only reads them, and installs them under
# the program's application id, and copies the web page's into its site. Needs librsvg2-bin,
# imagemagick and icnsutils.
set -euo pipefail
cd "$(dirname "$0")"
for n in 16 32 48 64 128 256; do
    mkdir -p "${n}x${n}"
    rsvg-convert -w "$n" -h "$n" icon.svg -o "${n}x${n}/icon.png"
done
convert 16x16/icon.png 32x32/icon.png 48x48/icon.png 256x256/icon.png icon.ico
# The macOS bundle icon; png2icns comes with icnsutils.
png2icns icon.icns 16x16/icon.png 32x32/icon.png 48x48/icon.png 128x128/icon.png 256x256/icon.png

# The web page's icons for installing it: 192 and 512 pixels as drawn, and, for systems that
# cut an icon into a shape of their own (a maskable icon, Apple's home screen), the drawing on
# its blue to the edges, its content within the middle circle of four fifths that every such
# shape keeps.
mkdir -p web
rsvg-convert -w 192 -h 192 icon.svg -o web/icon-192.png
rsvg-convert -w 512 -h 512 icon.svg -o web/icon-512.png
full_bleed=$(mktemp)
trap 'rm -f "$full_bleed"' EXIT
{
    echo '<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">'
    echo '<rect width="32" height="32" fill="#1d3557"/>'
    echo '<g transform="translate(4.8 4.8) scale(0.7)">'
    sed -n '/<svg/,/<\/svg>/p' icon.svg | sed '1d;$d'
    echo '</g></svg>'
} >"$full_bleed"
rsvg-convert -w 512 -h 512 "$full_bleed" -o web/icon-maskable-512.png
rsvg-convert -w 180 -h 180 "$full_bleed" -o web/icon-180.png
