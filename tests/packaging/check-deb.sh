#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Checks the Debian package that a release tree made (cmake --workflow --preset deb): its
# control fields, that it holds exactly the expected files, that its programs are the
# shipped ones (no benchmark hook, no sanitizer) and that the velmar-cli it carries runs.
#   check-deb.sh PACKAGE-BUILD-DIR
set -euo pipefail
build=$1
here=$(dirname "$0")
# shellcheck source=/dev/null # written by the build
source "$build/identity.sh"
source "$here/expected-paths.sh"

arch=$(dpkg --print-architecture)
deb="$build/${VELMAR_NAME}_${PROJECT_VERSION}_${arch}.deb"
[ -f "$deb" ] || { echo "no package named $(basename "$deb") in $build"; exit 1; }
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

status=0
field() { dpkg-deb -f "$deb" "$1"; }
expect() {
    if ! grep -qE -- "$2" <<<"$(field "$1")"; then
        echo "control field $1 is '$(field "$1")', expected /$2/"
        status=1
    fi
}
# A class of characters, each escaped: plainer in sed than in ${...//...}.
# shellcheck disable=SC2001
quoted() { sed 's/[][\.*^$+?(){}|]/\\&/g' <<<"$1"; }
expect Package "^$(quoted "$VELMAR_NAME")$"
expect Version "^$(quoted "$PROJECT_VERSION")$"
expect Architecture "^${arch}$"
expect Maintainer "^$(quoted "$VELMAR_MAINTAINER")$"
expect Homepage "^$(quoted "$VELMAR_HOMEPAGE")$"
expect Description "^$(quoted "$PROJECT_DESCRIPTION")$"
expect Depends 'libc6'
expect Depends 'libstdc\+\+6'
expect Depends 'libqt6widgets6'
expect Recommends '^qt6-wayland, qt6-translations-l10n, xdg-utils$'
expect Description '^ [^ ].{0,78}$'

dpkg-deb -x "$deb" "$out/root"
# A velmar-cli linked statically holds the C library's code: the package names its source
# (Built-Using) and carries the lintian override for it; one linked dynamically has neither.
static=0
if is_static_program "$out/root/usr/bin/velmar-cli"; then
    static=1
    expect Built-Using '^glibc \(= [^)]+\)$'
elif [ -n "$(field Built-Using)" ]; then
    echo "control field Built-Using is '$(field Built-Using)', but velmar-cli loads the C library"
    status=1
fi

# Exactly the expected files, nothing more.
listing=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sed 's|^\./usr/||' | LC_ALL=C sort)
expected=$(expected_paths 1 "$static" | LC_ALL=C sort)
if [ "$listing" != "$expected" ]; then
    echo "the package's files differ from the expected ones (< package, > expected):"
    diff <(echo "$listing") <(echo "$expected") | grep '^[<>]' || true
    status=1
fi

unwanted=$(unwanted_files "$out/root")
[ -z "$unwanted" ] || { echo "the package carries what only a development build has:"; echo "$unwanted"; status=1; }
doc="$out/root/usr/share/doc/$VELMAR_NAME"
head=$(zcat "$doc/changelog.gz" | head -n 1)
[ "$head" = "$VELMAR_NAME ($PROJECT_VERSION) unstable; urgency=medium" ] || { echo "changelog starts: $head"; status=1; }
grep -qx 'License: MIT' "$doc/copyright" || { echo "copyright file names no MIT licence"; status=1; }
got=$("$out/root/usr/bin/velmar-cli" encode Minor 0 0 0)
[ "$got" = $'134 556 4380\tPassword Not Workable.' ] || { echo "unpacked velmar-cli printed: $got"; status=1; }
got=$("$out/root/usr/bin/velmar-cli" --version)
[ "$got" = "velmar-cli $PROJECT_VERSION" ] || { echo "unpacked velmar-cli --version printed: $got"; status=1; }

[ $status -eq 0 ] && echo "$(basename "$deb"): control fields, files and programs as expected"
exit $status
