#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Windows zip and installer a second time, as a second clone would: from a copy of
# the sources in another folder, with other file times, and checks that both come out the
# same, byte for byte, as the ones given.
#   check-windows-reproducible.sh ZIP SETUP.exe
# SOURCE_DATE_EPOCH, which build-windows.sh sets from the last commit, must be the same for
# both builds; it is passed on, because the copy has no history of its own.
set -euo pipefail
zip=$(realpath "$1")
setup=$(realpath "$2")
: "${SOURCE_DATE_EPOCH:?must be the time stamp of the first build}"
top=$(cd "$(dirname "$0")/../.." && pwd)
copy=$(mktemp -d "${TMPDIR:-/tmp}/velmar-second-clone.XXXXXX")
trap 'rm -rf "$copy"' EXIT

# The files git knows, as they are in the working tree; tar -m gives them today's times.
(cd "$top" && git ls-files -z | tar --null -T - -cf -) | tar -xmf - -C "$copy"
(cd "$copy" && scripts/build-windows.sh >build-windows.log 2>&1) ||
    { tail -n 40 "$copy/build-windows.log"; exit 1; }

status=0
for file in "$zip" "$setup"; do
    again=$copy/build-windows/$(basename "$file")
    if ! cmp "$file" "$again"; then
        echo "$(basename "$file") differs when built from $copy"
        status=1
    fi
done
[ $status -eq 0 ] && echo "a second build elsewhere gives the same $(basename "$zip") and $(basename "$setup"), byte for byte"
exit $status
