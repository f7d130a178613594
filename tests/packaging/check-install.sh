#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the build tree into a scratch DESTDIR under /usr and checks every expected file;
# then scripts/uninstall.sh takes it all away again, and leaves a file of someone else's.
#   check-install.sh BUILD-DIR DESTDIR HAS-WINDOW
set -euo pipefail
build=$1 dest=$2 has_window=$3
here=$(dirname "$0")
# shellcheck source=/dev/null # written by the build
source "$build/identity.sh"
source "$here/expected-paths.sh"

rm -rf "$dest"
DESTDIR="$dest" cmake --install "$build" --prefix /usr >/dev/null

status=0
static=0
is_static_program "$dest/usr/bin/velmar-cli" && static=1
for path in $(expected_paths "$has_window" "$static"); do
    [ -s "$dest/usr/$path" ] || { echo "missing or empty: /usr/$path"; status=1; }
done

# The installed programs must be the real ones, not placeholders.
"$dest/usr/bin/velmar-cli" --version | grep -qx "velmar-cli $PROJECT_VERSION" ||
    { echo "installed velmar-cli does not run or names another version"; status=1; }
[ "$has_window" = 1 ] && { [ -x "$dest/usr/bin/$VELMAR_NAME" ] || { echo "$VELMAR_NAME is not executable"; status=1; }; }
# Nothing of the build's own (libraries, headers, test programs) may be installed.
extra=$(find "$dest/usr" -type f \( -name '*.a' -o -name '*.h' -o -name '*test*' -o -name '*sweep*' \) | head -n 5)
[ -z "$extra" ] || { echo "unexpected files installed: $extra"; status=1; }

mkdir -p "$dest/usr/share/doc/other"
echo kept >"$dest/usr/share/doc/other/README"
DESTDIR="$dest" "$here/../../scripts/uninstall.sh" --prefix /usr "$build" >/dev/null
left=$(cd "$dest" && find . -mindepth 1 \( -type f -o -type l -o -name "$VELMAR_NAME" \) | LC_ALL=C sort)
[ "$left" = "./usr/share/doc/other/README" ] || { echo "after uninstall.sh, left: $left"; status=1; }

[ $status -eq 0 ] && echo "install into DESTDIR: all expected files present; uninstall.sh removes them"
exit $status
