#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a window suite on a real window system that it starts itself, in a folder of its own
# (home, runtime folder, logs), and ends what it started:
#   run-on-desktop.sh x11 SUITE [ARGS...]      a virtual X display with the Openbox window manager
#   run-on-desktop.sh wayland SUITE [ARGS...]  the Weston compositor with its desktop shell, nested
#                                              in a virtual X display, which gives it a keyboard
#                                              and a pointer (a headless Weston has neither, and
#                                              activates no window)
# The Help menu's links go to stand-ins for xdg-open and xdg-email, which open nothing. A failed
# run keeps its logs and says where.
set -euo pipefail

system=${1:?usage: run-on-desktop.sh x11|wayland SUITE [ARGS...]}
suite=${2:?usage: run-on-desktop.sh x11|wayland SUITE [ARGS...]}
shift 2
here=$(cd "$(dirname "$0")" && pwd)

case $system in
x11) tools=(Xvfb openbox) ;;
wayland) tools=(Xvfb weston xdotool) ;;
*) echo "run-on-desktop.sh: no such window system: $system" >&2; exit 2 ;;
esac
for tool in "${tools[@]}"; do
    if ! command -v "$tool" >/dev/null; then
        echo "run-on-desktop.sh: $tool is missing; scripts/install-deps.sh test installs it" >&2
        exit 1
    fi
done

work=$(mktemp -d -t velmar-desktop.XXXXXX)
started=()
# shellcheck disable=SC2317 # the EXIT trap calls it
cleanup() {
    local index
    # Each is asked to end, and made to after ten seconds: a compositor that waits on a
    # client that never goes would otherwise hold the test until its time is up.
    for ((index = ${#started[@]} - 1; index >= 0; index--)); do
        kill "${started[index]}" 2>/dev/null || true
        for _ in $(seq 100); do
            kill -0 "${started[index]}" 2>/dev/null || break
            sleep 0.1
        done
        kill -9 "${started[index]}" 2>/dev/null || true
        wait "${started[index]}" 2>/dev/null || true
    done
    [ "${keep:-}" = 1 ] || rm -rf "$work"
}
trap cleanup EXIT

# wait_for WHAT PID CONDITION...: waits up to a minute for the condition, while PID lives.
wait_for() {
    local what=$1 pid=$2
    shift 2
    for _ in $(seq 600); do
        "$@" && return 0
        if ! kill -0 "$pid" 2>/dev/null; then
            keep=1
            echo "run-on-desktop.sh: $what ended; the logs are in $work" >&2
            exit 1
        fi
        sleep 0.1
    done
    keep=1
    echo "run-on-desktop.sh: no $what within a minute; the logs are in $work" >&2
    exit 1
}

mkdir -m 700 "$work/runtime"
export HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/home/.config" \
    XDG_DATA_HOME="$work/home/.local/share" XDG_CACHE_HOME="$work/home/.cache"
mkdir -p "$HOME"
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM DBUS_SESSION_BUS_ADDRESS

mkdir "$work/bin"
for program in xdg-open xdg-email; do
    ln -s "$here/record-link.sh" "$work/bin/$program"
done
export PATH="$work/bin:$PATH" VELMAR_LINK_LOG="$work/links.log"

# Xvfb writes its display number, then a newline, once it accepts clients.
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
started+=($!)
# shellcheck disable=SC2317 # wait_for calls it
has_display() { [ "$(wc -l <"$work/display")" -ge 1 ]; }
wait_for "X display" "${started[-1]}" has_display
display=":$(head -n 1 "$work/display")"

if [ "$system" = x11 ]; then
    # The window manager activates the suite's windows; it has to manage the screen first.
    DISPLAY=$display openbox --startup "touch $work/openbox.ready" >"$work/openbox.log" 2>&1 &
    started+=($!)
    wait_for "window manager" "${started[-1]}" test -e "$work/openbox.ready"
    export DISPLAY=$display QT_QPA_PLATFORM=xcb
else
    # Clients may connect once the socket is there: Weston makes it before it loads its shell,
    # and answers them once it runs.
    DISPLAY=$display weston --backend=x11-backend.so --socket=velmar --width=1280 --height=800 \
        --idle-time=0 --log="$work/weston.log" >"$work/weston.out" 2>&1 &
    started+=($!)
    wait_for "Wayland compositor" "${started[-1]}" test -S "$XDG_RUNTIME_DIR/velmar"
    # The X display's keyboard is the compositor's seat, where a suite presses keys as a user
    # does (xdotool) when it needs input that the compositor itself delivers.
    export WAYLAND_DISPLAY=velmar QT_QPA_PLATFORM=wayland VELMAR_SEAT_DISPLAY=$display
fi

status=0
# A suite that has not ended after four minutes is stopped, and says so, with its logs kept.
(cd "$work" && timeout --kill-after=10 240 "$suite" "$@") || status=$?
if [ "$status" -eq 124 ] || [ "$status" -eq 137 ]; then
    echo "run-on-desktop.sh: $suite did not end within four minutes" >&2
fi
if [ "$status" -ne 0 ]; then
    keep=1
    echo "run-on-desktop.sh: the logs are in $work" >&2
fi
exit "$status"
