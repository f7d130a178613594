#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# velmar's command line: --help and --version answer without a window, and without a display
# the program says so and exits with status 1 instead of aborting. Usage: VELMAR VELMAR_CLI
set -uo pipefail
velmar=$1 cli=$2
status=0
fail() { echo "$*"; status=1; }

run() { # run ENV... -- ARGS: sets out, err and code
    local env=()
    while [ "$1" != -- ]; do env+=("$1"); shift; done
    shift
    out=$(env "${env[@]}" "$velmar" "$@" 2>"$tmp/err") && code=0 || code=$?
    err=$(cat "$tmp/err")
}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# No display of any kind: whatever the test's surroundings hold.
nodisplay=(-u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$tmp")

for args in --help -h "--version --help" "-platform offscreen --help"; do
    # shellcheck disable=SC2086 # each case is a list of arguments
    run "${nodisplay[@]}" -- $args
    [ "$code" -eq 0 ] || fail "velmar $args: exit status $code"
    [[ $out == "Usage: velmar "* ]] || fail "velmar $args prints: $out"
    [ -z "$err" ] || fail "velmar $args writes on stderr: $err"
done
# The same version as velmar-cli's.
version=$("$cli" --version) version=${version#velmar-cli }
for args in --version -V; do
    run "${nodisplay[@]}" -- $args
    [ "$code" -eq 0 ] && [ "$out" = "velmar $version" ] && [ -z "$err" ] ||
        fail "velmar $args: status $code, prints '$out', on stderr '$err'"
done

nodisplaymessage="velmar: cannot open a window: no display is available"
for setting in "" "QT_QPA_PLATFORM=xcb DISPLAY=:4711" "QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=velmar-none"; do
    # shellcheck disable=SC2086 # each case is a list of settings
    run "${nodisplay[@]}" $setting --
    [ "$code" -eq 1 ] || fail "without a display ($setting): exit status $code"
    [ "$(tail -n 1 <<<"$err")" = "$nodisplaymessage (start velmar in an X11 or Wayland desktop session, or on a virtual display with xvfb-run)" ] ||
        fail "without a display ($setting), stderr ends: $(tail -n 1 <<<"$err")"
done

[ $status -eq 0 ] && echo "velmar's command line answers as documented"
exit $status
