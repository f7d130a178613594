#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian package and checks its control fields, its file list and that the
# velmar-cli it carries runs from the unpacked tree.
set -euo pipefail
build=$1 out=$2 version=$3 has_window=$4
here=$(dirname "$0")
source "$here/expected-paths.sh"

rm -rf "$out"
mkdir -p "$out"
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$out" >/dev/null
arch=$(dpkg --print-architecture)
deb="$out/velmar_${version}_${arch}.deb"
[ -f "$deb" ] || { echo "no package named $(basename "$deb"); found: $(ls "$out")"; exit 1; }

status=0
field() { dpkg-deb -f "$deb" "$1"; }
expect() {
    if ! grep -qE -- "$2" <<<"$(field "$1")"; then
        echo "control field $1 is '$(field "$1")', expected /$2/"
        status=1
    fi
}
expect Package '^velmar$'
expect Version "^${version}$"
expect Architecture "^${arch}$"
expect Maintainer '^Ashgrove <.+@ashgrove\.example>$'
expect Description '^encode and decode'
expect Depends 'libc6'
expect Depends 'libstdc\+\+6'
[ "$has_window" = 1 ] && expect Depends 'libqt6widgets6'
[ "$has_window" = 1 ] && expect Recommends '^qt6-wayland$'
expect Description '^ [^ ].{0,78}$'

listing=$(dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./||')
for path in $(expected_paths "$has_window"); do
    grep -qx "usr/$path" <<<"$listing" || { echo "package lacks /usr/$path"; status=1; }
done

dpkg-deb -x "$deb" "$out/root"
doc="$out/root/usr/share/doc/velmar"
head=$(zcat "$doc/changelog.gz" | head -n 1)
[ "$head" = "velmar ($version) unstable; urgency=medium" ] || { echo "changelog starts: $head"; status=1; }
grep -qx 'License: MIT' "$doc/copyright" || { echo "copyright file names no MIT licence"; status=1; }
got=$("$out/root/usr/bin/velmar-cli" encode Minor 0 0 0)
[ "$got" = $'134 556 4380\tPassword Not Workable.' ] || { echo "unpacked velmar-cli printed: $got"; status=1; }

[ $status -eq 0 ] && echo "$(basename "$deb"): control fields and files as expected"
exit $status
