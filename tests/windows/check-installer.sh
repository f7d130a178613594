#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Tries the Windows installer under Wine, silently, in a fresh prefix of its own: it must put
# the staged files, its uninstaller, a Start-menu shortcut and the user's uninstall entry in
# place without asking for administrator rights, leave a working velmar-cli.exe, and its
# uninstaller must take all of that away again. A second round installs into a folder given
# with /D= and checks that the uninstaller leaves a file of the user's there, and the folder.
#
#   tests/windows/check-installer.sh SETUP.exe STAGED-FOLDER IDENTITY.sh
#
# IDENTITY.sh is the build's record of the program's identity (title, maker, app id, version).
set -euo pipefail
wine_tools=$(cd "$(dirname "$0")/../../tools/wine" && pwd)
setup=$(realpath "$1")
stage=$(realpath "$2")
# shellcheck source=/dev/null # written by the build
source "$3"
app_id=$VELMAR_APP_ID
version=$PROJECT_VERSION
program=$VELMAR_NAME.exe

# Always a prefix of its own, beside the installer, made afresh and removed after a pass.
export WINEPREFIX
WINEPREFIX=$(dirname "$setup")/wine-installer
export WINEDEBUG=-all VELMAR_WINE_TIMEOUT=120
unset DISPLAY
# A Wine server saves the prefix's registry as it ends, a few seconds after its last program:
# one left from an earlier run would write into the prefix while it is being removed.
timeout 120 wineserver --wait 2>/dev/null || true
rm -rf "$WINEPREFIX" "$WINEPREFIX.lock"

failed=0
fail() { echo "check-installer: $*" >&2; failed=1; }
wine_() { "$wine_tools/run.sh" "$@" 2>/dev/null; }
unix_path() { "$wine_tools/fixed-layout.sh" winepath -u "$1" 2>/dev/null; }
finish_wine() {
    # An NSIS uninstaller copies itself to a temporary folder, starts that copy and returns.
    timeout 120 wineserver --wait || fail "Wine's processes did not end within 120 s"
}

uninstall_key="HKCU\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\$app_id"
grep -q -a 'level="asInvoker"' "$setup" ||
    fail "the installer's manifest does not ask to run with the user's own rights (asInvoker)"

local_appdata=$(wine_ cmd /c echo %LOCALAPPDATA% | tr -d '\r') || true
appdata=$(wine_ cmd /c echo %APPDATA% | tr -d '\r') || true
shortcut=$(unix_path "$appdata\\Microsoft\\Windows\\Start Menu\\Programs\\$VELMAR_TITLE.lnk") || true
if [ -z "$local_appdata" ] || [ -z "$shortcut" ]; then
    echo "check-installer: could not make the Wine prefix $WINEPREFIX" >&2
    exit 1
fi

reg_value() {
    wine_ reg query "$uninstall_key" /v "$1" | tr -d '\r' |
        sed -n "s/^ *$1 *REG_[A-Z_]* *//p" || true
}

check_installed() {
    local win_dir=$1 dir
    dir=$(unix_path "$win_dir")
    [ -d "$dir" ] || { fail "nothing installed in $win_dir"; return; }
    diff -r -q -x uninstall.exe "$stage" "$dir" >&2 ||
        fail "the files in $win_dir differ from the staged ones"
    [ -f "$dir/uninstall.exe" ] || fail "no uninstall.exe in $win_dir"
    if [ ! -f "$shortcut" ]; then
        fail "no Start-menu shortcut $shortcut"
    elif ! strings -a "$shortcut" | grep -q -F "$win_dir\\$program"; then
        fail "the Start-menu shortcut does not point to $win_dir\\$program"
    fi

    local name expected actual
    while IFS='|' read -r name expected; do
        actual=$(reg_value "$name")
        [ "$actual" = "$expected" ] ||
            fail "uninstall entry: $name is '${actual:-missing}', not '$expected'"
    done <<EOF
DisplayName|$VELMAR_TITLE
DisplayVersion|$version
Publisher|$VELMAR_MAKER
DisplayIcon|$win_dir\\$program,0
URLInfoAbout|$VELMAR_HOMEPAGE
Contact|$VELMAR_CONTACT
InstallLocation|$win_dir
UninstallString|"$win_dir\\uninstall.exe"
QuietUninstallString|"$win_dir\\uninstall.exe" /S
NoModify|0x1
NoRepair|0x1
EOF
    [ -n "$(reg_value EstimatedSize)" ] || fail "uninstall entry: no EstimatedSize"
    if wine_ reg query "HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\$app_id" >/dev/null; then
        fail "the installer wrote a machine-wide uninstall entry"
    fi

    local cli_says
    cli_says=$(wine_ "$dir/velmar-cli.exe" --version | tr -d '\r') ||
        fail "the installed velmar-cli.exe --version failed"
    [ "$cli_says" = "$expected_version_line" ] ||
        fail "the installed velmar-cli.exe --version says '$cli_says', not '$expected_version_line'"
}

check_removed() {
    local win_dir=$1 dir
    dir=$(unix_path "$win_dir")
    [ ! -e "$shortcut" ] || fail "the uninstaller left the Start-menu shortcut"
    if wine_ reg query "$uninstall_key" >/dev/null; then
        fail "the uninstaller left the uninstall entry $uninstall_key"
    fi
    [ ! -e "$dir/uninstall.exe" ] || fail "the uninstaller left itself in $win_dir"
    local file
    while read -r file; do
        [ ! -e "$dir/$file" ] || fail "the uninstaller left $file in $win_dir"
    done < <(cd "$stage" && find . -mindepth 1 | sed 's|^\./||')
}

expected_version_line="velmar-cli $version"

# Round 1: the default folder, then a plain uninstall that leaves nothing.
default_dir="$local_appdata\\Programs\\$VELMAR_TITLE"
wine_ "$setup" /S || fail "the silent install failed"
finish_wine
check_installed "$default_dir"
wine_ "$(unix_path "$default_dir")/uninstall.exe" /S || fail "the silent uninstall failed"
finish_wine
check_removed "$default_dir"
[ ! -e "$(unix_path "$default_dir")" ] || fail "the uninstaller left the folder $default_dir"

# Round 2: a folder of the user's choosing that holds a file of their own.
chosen_dir="C:\\Tools\\$VELMAR_TITLE"
chosen=$(unix_path "$chosen_dir")
wine_ "$setup" /S "/D=$chosen_dir" || fail "the silent install into $chosen_dir failed"
finish_wine
check_installed "$chosen_dir"
echo "mine" >"$chosen/notes.txt"
wine_ "$chosen/uninstall.exe" /S || fail "the silent uninstall from $chosen_dir failed"
finish_wine
check_removed "$chosen_dir"
[ "$(cat "$chosen/notes.txt" 2>/dev/null)" = "mine" ] ||
    fail "the uninstaller removed a file it had not installed"
[ "$(ls -A "$chosen" 2>/dev/null)" = "notes.txt" ] || fail "the uninstaller left more than the user's file in $chosen_dir"

if [ "$failed" -ne 0 ]; then
    echo "check-installer: $(basename "$setup") FAILED under Wine" >&2
    exit 1
fi
finish_wine
rm -rf "$WINEPREFIX" "$WINEPREFIX.lock"
echo "$(basename "$setup") installs, runs and uninstalls under Wine, per user, in the default folder and in $chosen_dir"
