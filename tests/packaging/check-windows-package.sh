#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Checks the Windows zip as scripts/build-windows.sh made it: it holds the staged folder and
# nothing else, its programs are the shipped ones (no benchmark hook, no sanitizer, no test or
# sweep program), each carries the version record and the application manifest that the
# program's identity gives it, and README.txt is the one written for Windows users.
#   check-windows-package.sh ZIP STAGED-FOLDER IDENTITY.sh
set -euo pipefail
zip=$1 stage=$2
# shellcheck source=/dev/null # written by the build
source "$3"
here=$(dirname "$0")
source "$here/expected-paths.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

status=0
fail() { echo "$*"; status=1; }

# The top of the folder, exactly; the licence texts below licenses/ come from Qt's build.
name=$(basename "$stage")
top=$(cd "$stage" && find . -mindepth 1 -maxdepth 1 | sed 's|^\./||' | LC_ALL=C sort | tr '\n' ' ')
expected=$(printf '%s\n' LICENSE.txt README.txt licenses "$VELMAR_NAME.exe" velmar-cli.exe | LC_ALL=C sort | tr '\n' ' ')
[ "$top" = "$expected" ] || fail "the folder holds: $top"
unzip -q "$zip" -d "$work/unzipped"
diff -r -q "$stage" "$work/unzipped/$name" || fail "the zip's files differ from the staged ones"
unwanted=$(unwanted_files "$work/unzipped")
[ -z "$unwanted" ] || fail "the zip carries what only a development build has: $unwanted"

# README.txt: for Windows (CR LF line ends), about this version, and without the source
# tree's scripts and pictures.
readme=$stage/README.txt
[ "$(head -n 1 "$readme")" = "$VELMAR_TITLE $PROJECT_VERSION for Windows"$'\r' ] ||
    fail "README.txt starts: $(head -n 1 "$readme")"
[ "$(grep -c $'\r$' "$readme")" = "$(wc -l <"$readme")" ] || fail "README.txt has lines without CR LF"
! grep -n -e 'scripts/' -e '\.png' -e '@[A-Z_]*@' "$readme" || fail "README.txt refers to the source tree (above)"

# version_value FILE KEY: a value of the version record's string table.
version_value() {
    wrestool -x --raw -t 16 "$1" | strings -e l -n 1 | sed -n "/^$2\$/{n;p;q}"
}
for program in "$VELMAR_NAME" velmar-cli; do
    exe=$stage/$program.exe
    # The window program goes by its title, velmar-cli by its file's name.
    internal=$program
    [ "$program" = "$VELMAR_NAME" ] && internal=$VELMAR_TITLE
    resources=$(wrestool -l "$exe")
    grep -q -- '--type=16 ' <<<"$resources" || { fail "$program.exe has no version record"; continue; }
    grep -q -- '--type=24 ' <<<"$resources" || { fail "$program.exe has no application manifest"; continue; }
    while IFS='|' read -r key expected; do
        actual=$(version_value "$exe" "$key")
        [ "$actual" = "$expected" ] || fail "$program.exe: $key is '$actual', not '$expected'"
    done <<EOF
CompanyName|$VELMAR_MAKER
ProductName|$VELMAR_TITLE
FileVersion|$VELMAR_VERSION_RECORD
ProductVersion|$VELMAR_VERSION_RECORD
InternalName|$internal
OriginalFilename|$program.exe
LegalCopyright|Copyright (c) $VELMAR_COPYRIGHT
EOF
    manifest=$(wrestool -x --raw -t 24 "$exe")
    for part in 'level="asInvoker"' '<supportedOS Id="{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"/>' \
                '>PerMonitorV2</dpiAwareness>' "name=\"$VELMAR_APP_ID.$program\""; do
        grep -q -F -- "$part" <<<"$manifest" || fail "$program.exe's manifest lacks $part"
    done
done
grep -q -- '--type=14 ' <<<"$(wrestool -l "$stage/$VELMAR_NAME.exe")" || fail "$VELMAR_NAME.exe has no icon"
grep -q '>UTF-8</activeCodePage>' <<<"$(wrestool -x --raw -t 24 "$stage/velmar-cli.exe")" ||
    fail "velmar-cli.exe's manifest does not make UTF-8 its code page"

[ $status -eq 0 ] && echo "$(basename "$zip"): files, programs, version records and manifests as expected"
exit $status
