#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The web page as a blind user meets it, through Debian's Orca in Debian's Chromium.

Run by tests/orca/run.sh inside a D-Bus session of its own, on a virtual display: starts a window
manager, the accessibility bus and Orca with its debug file (orcasession.py), serves the site on
the loopback address and opens it in Chromium with its accessibility on; then presses keys with
xdotool, as the X server delivers them, and waits for what Orca says: each result once, whole.

    orca_test.py SITE SERVE_MJS VELMAR_CLI WORK_FOLDER
"""

import os
import re
import sys

from orcasession import Failure, Results, loopback_up, run, start, start_desktop, wait_until, xdotool

SITE, SERVE, CLI, WORK = sys.argv[1:5]


RESULTS = Results(CLI)
encode, result = RESULTS.encode, RESULTS.result


def main():
    loopback_up()
    orca, _ = start_desktop(WORK)

    server_log = os.path.join(WORK, "serve.log")
    start(WORK, "serve", ["node", SERVE, SITE, "0"])

    def address():
        with open(server_log, encoding="utf-8") as log:
            found = re.search(r" at (http://\S+) ", log.read())
        return found and found.group(1)

    url = wait_until("the site served", address)
    chromium = ["chromium", "--force-renderer-accessibility", f"--user-data-dir={WORK}/profile",
                "--disable-background-networking", "--disable-component-update", "--disable-sync",
                "--no-first-run", "--no-default-browser-check", "--window-size=1000,760", url]
    if os.getuid() == 0:
        chromium.insert(1, "--no-sandbox")
    start(WORK, "chromium", chromium)
    # The window is said with the page's title, or before the page has one.
    wait_until("Orca saying Chromium's window",
               lambda: any(said.endswith("Chromium frame.") for said in orca.said()[orca.heard:]))
    # Orca reads the page as it loads, and may put its caret in a form field; the keys come
    # once it has been quiet for a while.
    loading = orca.answer_to(lambda: None, quiet=5.0, needed=False)
    print("  Orca said while the page loaded: " + " / ".join(repr(u) for u in loading), flush=True)

    print("Tab to the wins list; Down: the change, the password and the verdict, once", flush=True)
    # Where Tab starts depends on where Orca left its caret as the page loaded; each Tab is
    # answered before the next, as a listener would wait.
    for _ in range(8):
        if "Wins combo box." in orca.answer_to(lambda: xdotool("key", "Tab")):
            print("  Orca said: 'Wins combo box.'", flush=True)
            break
    else:
        raise Failure("Tab did not reach the wins list")
    xdotool("key", "Down")
    # One win is not workable; why follows the verdict in the same utterance.
    orca.expect_once(result("1", ("Minor", 1, 0, 0)) + " Fewer than 3 wins.")
    # Faster than anyone reads: five steps 80 ms apart end in the last one's result.
    xdotool("key", "--delay", "80", "Down", "Down", "Down", "Down", "Down")
    orca.expect_once(result("6", ("Minor", 6, 0, 0)))

    print("A typed password and Enter: the record, the password and the verdict", flush=True)
    xdotool("key", "Tab", "Tab", "Tab")
    orca.expect(f"Password entry {encode('Minor', 6, 0, 0)[0]} selected.")
    xdotool("key", "ctrl+a")
    xdotool("type", "--delay", "100", "9300184531")
    xdotool("key", "Return")
    orca.expect_once(result("World, wins 50, losses 2, KOs 20", ("World", 50, 2, 20)))

    print("A refused password: the refusal and how many repairs follow", flush=True)
    xdotool("key", "ctrl+a")
    xdotool("type", "--delay", "100", "1345564381")
    xdotool("key", "Return")
    refusal = "Invalid Checksum! One valid password is one change away."
    orca.expect_once(refusal)
    # The same refusal again is heard again.
    xdotool("key", "Return")
    orca.expect_once(refusal)
    print("passed", flush=True)


if __name__ == "__main__":
    run(main)
