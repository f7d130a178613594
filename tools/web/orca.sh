#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# What Orca says while someone uses the web page from the keyboard in Chromium: on a virtual
# display, with the accessibility bus, Orca and Chromium started here and ended by their ids.
# Prints Orca's speech, one line each. A look by hand, not a test: the timing is a person's.
# Orca runs in a process namespace of its own (root only), since an Orca refuses to start
# beside another of the same user, and one started with --replace kills them.
#   tools/web/orca.sh [SITE]      (default build-web/site; needs xvfb, xdotool, orca, chromium)
set -euo pipefail
cd "$(dirname "$0")/../.."
site=${1:-build-web/site}
work=$(mktemp -d)
display=:$((50 + RANDOM % 50))

Xvfb "$display" -screen 0 1280x900x24 >/dev/null 2>&1 &
pids=($!)
node tools/web/serve.mjs "$site" 0 >"$work/serve.log" 2>&1 &
pids+=($!)
cleanup() { kill "${pids[@]}" 2>/dev/null || true; rm -rf "$work"; }
trap cleanup EXIT
sleep 2
url=$(sed -n 's/.* at \(http[^ ]*\) .*/\1/p' "$work/serve.log")

export DISPLAY=$display HOME=$work
unshare --pid --fork --mount-proc dbus-run-session -- bash -s "$url" "$work" <<'SESSION'
url=$1 work=$2
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
inner=($!)
sleep 1
orca --debug-file="$work/orca.log" >/dev/null 2>&1 &
inner+=($!)
sleep 4
chromium $( [ "$(id -u)" -eq 0 ] && echo --no-sandbox ) --user-data-dir="$work/profile" \
    --force-renderer-accessibility --disable-background-networking --disable-component-update \
    --disable-sync --no-first-run --window-size=1200,850 "$url" >/dev/null 2>&1 &
inner+=($!)
sleep 10
keys() { xdotool key --delay 150 "$@"; sleep 2; }
keys Tab                  # the circuits
keys Tab                  # wins
keys Down Down Down       # 3 wins: a workable record
keys Tab Tab Tab          # the password box
keys ctrl+a
xdotool type --delay 100 1345564381; sleep 1
keys Return               # refused, with one repair
keys Return               # refused again
keys Tab Tab              # the repair
keys Return               # applied
sleep 3
kill "${inner[@]}" 2>/dev/null
SESSION
sed -n "s/^[0-9:.]* - SPEECH OUTPUT: '\(.*\)'{.*/\1/p" "$work/orca.log"
# ORCA_LOG=file keeps Orca's whole debug log, with the events that made it speak.
[ -z "${ORCA_LOG:-}" ] || cp "$work/orca.log" "$ORCA_LOG"
