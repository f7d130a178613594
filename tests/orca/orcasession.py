# SPDX-License-Identifier: MIT
"""What the screen reader tests share: children started and ended, waits for a condition,
the desktop they run on (a window manager, the accessibility bus and Orca), what Orca says,
and real keys through xdotool.

Orca's speech is read from the lines "SPEECH OUTPUT: '...'" of its debug file, which are what a
user hears. Every wait is for a condition, bounded by a generous time, so that a loaded machine
is slower but not wrong.
"""

import os
import re
import signal
import subprocess
import sys
import threading
import time
import tty

# Long enough for a machine busy with builds; a fault fails, late.
PATIENCE = 120.0

children = []


def start(work, name, args, env=None):
    """Starts a child in a session of its own, its output in WORK/NAME.log."""
    log = open(os.path.join(work, name + ".log"), "w")
    child = subprocess.Popen(args, stdin=subprocess.DEVNULL, stdout=log, stderr=subprocess.STDOUT,
                             env=env, start_new_session=True)
    children.append(child)
    return child


def stop_all():
    for child in reversed(children):
        if child.poll() is None:
            try:
                os.killpg(child.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
        child.wait()


class Failure(Exception):
    pass


def wait_until(what, condition, patience=PATIENCE):
    deadline = time.monotonic() + patience
    while True:
        result = condition()
        if result:
            return result
        if time.monotonic() > deadline:
            raise Failure(f"{what}: not within {patience:.0f} s")
        time.sleep(0.1)


SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*)'(?: ?\{.*\})?$")


class Orca:
    """What Orca has said, read from its debug file; expect() consumes it in order."""

    def __init__(self, path):
        self.path = path
        self.heard = 0

    def said(self):
        try:
            with open(self.path, encoding="utf-8", errors="replace") as log:
                lines = log.read().splitlines()
        except FileNotFoundError:
            return []
        utterances = []
        for line in lines:
            match = SPOKEN.search(line)
            if match:
                utterances.append(match.group(1))
        return utterances

    def expect(self, *wanted, patience=PATIENCE):
        """Waits until Orca has said the wanted utterances, in this order, since the last
        expectation; other utterances may come between them."""

        def found():
            said = self.said()
            position = self.heard
            for utterance in wanted:
                try:
                    position = said.index(utterance, position) + 1
                except ValueError:
                    return None
            return position

        try:
            self.heard = wait_until("Orca saying " + " / ".join(repr(w) for w in wanted), found, patience)
        except Failure as failure:
            recent = self.said()[self.heard:]
            raise Failure(f"{failure}; it said since the last step: {recent!r}") from None
        print("  Orca said: " + " / ".join(repr(w) for w in wanted), flush=True)

    def expect_once(self, utterance, settle=2.0):
        """Waits until Orca has said the utterance, then a while longer, and fails when it said
        it again meanwhile: a result heard twice, or its pieces heard apart, is a fault."""
        start = self.heard
        self.expect(utterance)
        time.sleep(settle)
        heard = self.said()[start:]
        if heard.count(utterance) != 1:
            raise Failure(f"Orca said {utterance!r} {heard.count(utterance)} times: {heard!r}")

    def answer_to(self, action, quiet=1.0, needed=True):
        """Does the action, then waits until Orca has said something (unless not needed) and has
        then been quiet for a while; returns what it said since the last expectation, which it
        consumes."""
        heard = self.heard
        start = len(self.said())
        action()
        last = [len(self.said()), time.monotonic()]

        def answered():
            count = len(self.said())
            if count != last[0]:
                last[:] = [count, time.monotonic()]
            return (count > start or not needed) and time.monotonic() - last[1] > quiet

        wait_until("Orca answering", answered)
        self.heard = len(self.said())
        return self.said()[heard:self.heard]

    def since_last(self):
        """What Orca has said since the last expectation."""
        return self.said()[self.heard:]


def copy_terminal(master, path):
    with open(path, "ab", buffering=0) as log:
        while True:
            try:
                data = os.read(master, 65536)
            except OSError:
                return
            if not data:
                return
            log.write(data)


def start_desktop(work):
    """The window manager, the accessibility bus and Orca, which has said it is on. Returns
    (orca, the bus launcher)."""
    env = dict(os.environ)
    # The window manager activates a program's window, which is what makes Orca speak of it;
    # it has to manage the screen before the program starts.
    ready = os.path.join(work, "openbox.ready")
    window_manager = start(work, "openbox", ["openbox", "--startup", f"touch {ready}"])

    def managing():
        if window_manager.poll() is not None:
            with open(os.path.join(work, "openbox.log"), encoding="utf-8", errors="replace") as log:
                raise Failure(f"openbox ended with status {window_manager.returncode}: {log.read().strip()}")
        return os.path.exists(ready)

    wait_until("openbox managing the screen", managing)
    launcher = start(work, "at-spi-bus", ["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
    subprocess.run(["gsettings", "set", "org.gnome.desktop.interface", "toolkit-accessibility", "true"],
                   check=False, stderr=subprocess.DEVNULL)
    debug_file = os.path.join(work, "orca.log")
    orca = Orca(debug_file)
    # Orca writes its debug file through a buffer, which holds the last lines back for as long
    # as Orca has nothing more to say; to a terminal it writes line by line. So the debug file
    # it is given is a terminal, whose lines go on into the log as they come.
    master, terminal = os.openpty()
    tty.setraw(terminal)
    threading.Thread(target=copy_terminal, args=(master, debug_file), daemon=True).start()
    # No synthesizer on a virtual display: Orca is told at once that Speech Dispatcher will not
    # start, rather than waiting on one, and logs what it would have said.
    start(work, "orca", ["orca", "--replace", "--debug-file", os.ttyname(terminal)],
          env=dict(env, SPEECHD_CMD="/bin/false"))
    orca.expect("Screen reader on.")
    return orca, launcher


def loopback_up():
    """Brings up the loopback interface of a network namespace of the test's own, which starts
    down, so that a program can reach a server on 127.0.0.1 there."""
    import fcntl
    import socket
    import struct

    get_flags, set_flags, up = 0x8913, 0x8914, 0x1  # SIOCGIFFLAGS, SIOCSIFFLAGS, IFF_UP
    with socket.socket(socket.AF_INET, socket.SOCK_DGRAM) as sock:
        request = struct.pack("16sh22x", b"lo", 0)
        flags = struct.unpack("16sh22x", fcntl.ioctl(sock, get_flags, request))[1]
        fcntl.ioctl(sock, set_flags, struct.pack("16sh22x", b"lo", flags | up))


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True)


def active_window_name():
    return subprocess.run(["xdotool", "getactivewindow", "getwindowname"], capture_output=True,
                          text=True).stdout.strip()


class Results:
    """What the window and the page say of a record, with the codec's passwords and verdicts
    through velmar-cli, in a language's words where translate gives them."""

    def __init__(self, cli, translate=lambda text: text):
        self.cli = cli
        self.translate = translate

    def encode(self, circuit, wins, losses, kos):
        """The password and verdict that the codec gives a record."""
        line = subprocess.run([self.cli, "encode", circuit, str(wins), str(losses), str(kos)], check=True,
                              capture_output=True, text=True).stdout.strip()
        password, verdict = line.split("\t")
        return password, verdict

    @staticmethod
    def spoken(password):
        """A password as a screen reader is handed it: "3 8 0, 4 5 6, 8 8 0 9"."""
        return ", ".join(" ".join(group) for group in password.split(" "))

    def result(self, change, record):
        """What changed, if anything, then the record's password and verdict."""
        password, verdict = self.encode(*record)
        tr = self.translate
        said = tr("Password %1. %2").replace("%1", self.spoken(password)).replace("%2", tr(verdict))
        return tr("%1. %2").replace("%1", change).replace("%2", said) if change else said


def run(main):
    """Runs a test's main(), ends every child, and exits 0 when it passed."""
    try:
        main()
        status = 0
    except (Failure, AssertionError, subprocess.CalledProcessError) as failure:
        print(f"FAILED: {failure!r}", file=sys.stderr, flush=True)
        status = 1
    finally:
        stop_all()
    sys.exit(status)
