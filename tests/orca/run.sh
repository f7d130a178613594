#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A test through Debian's screen reader, Orca: on a virtual display of its own, in a D-Bus
# session of its own, with a home folder of its own for Orca's settings. The test (a Python
# script that uses orcasession.py beside this one) starts the window manager, the accessibility
# bus, Orca and the program, drives it with real keys and reads what Orca says from its debug
# file. The script gets ARGS and then the work folder, which keeps the logs of a failed run.
#   run.sh SCRIPT [ARGS...]
set -euo pipefail

# In namespaces of its own. A process namespace: "orca --replace" ends every other Orca of the
# same user that it can see, which on a shared machine would be another user's screen reader or
# another test's; and whatever the test leaves running ends with it. A network namespace and a
# folder of X sockets of its own: an X server elsewhere on the machine and the test's cannot
# disturb each other. X servers share the abstract sockets of their network namespace, a server
# that starts replaces whatever socket file stands at its display's path, and the test's lock
# file names a process that no server outside its process namespace can check.
if [ -z "${VELMAR_ORCA_NAMESPACE:-}" ]; then
    export VELMAR_ORCA_NAMESPACE=1
    namespaces=(--pid --fork --mount-proc --kill-child --net)
    if direct=$(unshare "${namespaces[@]}" true 2>&1); then
        exec unshare "${namespaces[@]}" "$0" "$@"
    fi
    # Without root's rights, in a user namespace of its own. When that fails too, both reasons
    # count: the first may well be the real one (in a chroot, say, whose root is no mount point).
    if ! in_user=$(unshare --user --map-root-user "${namespaces[@]}" true 2>&1); then
        echo "run.sh: cannot make the test's namespaces." >&2
        echo "  with this user's rights: ${direct:-no reason given}" >&2
        echo "  in a user namespace: ${in_user:-no reason given}" >&2
        exit 1
    fi
    exec unshare --user --map-root-user "${namespaces[@]}" "$0" "$@"
fi
mkdir -p /tmp/.X11-unix
mount -t tmpfs -o mode=1777 velmar-orca-x11 /tmp/.X11-unix

script=$1
shift
here=$(cd "$(dirname "$0")" && pwd)

for tool in Xvfb dbus-run-session orca openbox xdotool gsettings /usr/libexec/at-spi-bus-launcher; do
    if ! command -v "$tool" >/dev/null; then
        echo "run.sh: $tool is missing; scripts/install-deps.sh test installs it" >&2
        exit 1
    fi
done

work=$(mktemp -d -t velmar-orca.XXXXXX)
xvfb=
# shellcheck disable=SC2317 # the EXIT trap calls it
cleanup() {
    [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
    # The logs stay for a failed run; a passed one leaves nothing.
    [ "${keep:-}" = 1 ] || rm -rf "$work"
}
trap cleanup EXIT

mkdir -m 700 "$work/runtime"
export HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/home/.config" \
    XDG_DATA_HOME="$work/home/.local/share" XDG_CACHE_HOME="$work/home/.cache"
mkdir -p "$HOME"
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS WAYLAND_DISPLAY QT_QPA_PLATFORM

# Xvfb writes its display number, then a newline, once it accepts clients.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb=$!
display=
for _ in $(seq 600); do
    if [ "$(wc -l <"$work/display")" -ge 1 ]; then
        display=$(head -n 1 "$work/display")
        break
    fi
    kill -0 "$xvfb" 2>/dev/null || { cat "$work/xvfb.log" >&2; exit 1; }
    sleep 0.1
done
[ -n "$display" ] || { echo "run.sh: Xvfb did not start within a minute" >&2; exit 1; }
export DISPLAY=":$display"

status=0
PYTHONPATH="$here${PYTHONPATH:+:$PYTHONPATH}" dbus-run-session -- /usr/bin/python3 "$script" "$@" "$work" || status=$?
if [ "$status" -ne 0 ]; then
    keep=1
    echo "run.sh: the logs are in $work" >&2
fi
exit "$status"
