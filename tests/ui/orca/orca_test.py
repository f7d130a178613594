#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The window as a blind user meets it, through Debian's Orca.

Run by tests/orca/run.sh inside a D-Bus session of its own, on a virtual display: starts a window
manager, the accessibility bus and Orca with its debug file (orcasession.py), then velmar;
checks every control's role, name and relations over AT-SPI; then presses keys with xdotool, as
the X server delivers them, and waits for what Orca says.

    orca_test.py VELMAR VELMAR_CLI WORK_FOLDER
"""

import os
import signal
import sys
import time

from orcasession import Failure, Results, active_window_name, run, start, start_desktop, wait_until, xdotool

VELMAR, CLI, WORK = sys.argv[1:4]
# The window's caption and the maker's web and e-mail addresses, from the build's one
# definition of them.
CAPTION = os.environ["VELMAR_CAPTION"]
WEB_ADDRESS, EMAIL = os.environ["VELMAR_ADDRESSES"].split("|")


# The window's language in this run (Orca itself speaks English), and its catalogue, from
# which every text of the window's is taken in its translation.
LANGUAGE = os.environ.get("VELMAR_LANGUAGE", "en")
CATALOGUE = os.environ.get("VELMAR_CATALOGUE")


def read_catalogue(path):
    import xml.etree.ElementTree as ElementTree
    texts = {}
    for message in ElementTree.parse(path).getroot().iter("message"):
        translation = message.findtext("translation")
        if translation:
            texts[message.findtext("source")] = translation
    return texts


TEXTS = read_catalogue(CATALOGUE) if CATALOGUE else {}


def tr(text):
    """A text of the window's as the run's language has it."""
    return TEXTS.get(text, text)


RESULTS = Results(CLI, tr)
encode, result = RESULTS.encode, RESULTS.result


def find_node(matches, depth_limit=12):
    """The first object on the accessibility bus, depth first, for which matches() holds."""
    import pyatspi

    def walk(node, depth):
        if node is None or depth > depth_limit:
            return None
        if matches(node):
            return node
        for index in range(node.childCount):
            found = walk(node.getChildAtIndex(index), depth + 1)
            if found is not None:
                return found
        return None

    return walk(pyatspi.Registry.getDesktop(0), 0)


def about_text():
    """What the About box hands a screen reader: its text's accessible name."""
    return wait_until("the About box's text on the accessibility bus", lambda: find_node(
        lambda node: node.getRoleName() == "label" and (node.name or "").startswith(CAPTION) and EMAIL in node.name))


def check_tree():
    """Roles, names and relations of every control, as AT-SPI gives them to any screen reader."""
    import pyatspi

    desktop = pyatspi.Registry.getDesktop(0)

    def velmar():
        for index in range(desktop.childCount):
            app = desktop.getChildAtIndex(index)
            if app is not None and app.childCount > 0 and app.getChildAtIndex(0).name == CAPTION:
                return app.getChildAtIndex(0)
        return None

    frame = wait_until("velmar on the accessibility bus", velmar)
    assert frame.getRoleName() == "frame", frame.getRoleName()

    nodes = []

    def walk(node, depth):
        if depth > 12:
            return
        nodes.append(node)
        for index in range(node.childCount):
            child = node.getChildAtIndex(index)
            if child is not None:
                walk(child, depth + 1)

    walk(frame, 0)
    with open(os.path.join(WORK, "tree.txt"), "w") as tree:
        for node in nodes:
            tree.write(f"{node.getRoleName()!r} {node.name!r}\n")

    def named(role):
        return [n for n in nodes if n.getRoleName() == role]

    def left(node):
        return node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS).x

    def top(node):
        return node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS).y

    radios = sorted(named("radio button"), key=top)
    assert [r.name for r in radios] == [tr("Minor"), tr("Major"), tr("World")], [r.name for r in radios]
    assert radios[0].getState().contains(pyatspi.STATE_CHECKED)

    lists = sorted(named("combo box"), key=left)
    assert [c.name for c in lists] == [tr("Wins"), tr("Losses"), tr("KOs")], [c.name for c in lists]
    for combo in lists:
        text = combo.queryText()
        assert text.getText(0, -1) == "0", (combo.name, text.getText(0, -1))
        assert combo.getState().contains(pyatspi.STATE_FOCUSABLE)

    boxes = named("text")
    assert [b.name for b in boxes] == [tr("Password")], [b.name for b in boxes]
    password, verdict = encode("Minor", 0, 0, 0)
    assert boxes[0].queryText().getText(0, -1) == password

    buttons = [b.name for b in named("push button")]
    assert buttons == [tr("Decode")], buttons

    bars = named("status bar")
    assert [b.name for b in bars] == [tr(verdict)], [b.name for b in bars]
    assert [bars[0].getChildAtIndex(i).getRoleName() for i in range(bars[0].childCount)] == ["notification"]

    menus = [m.name for m in named("menu item") if m.parent.getRoleName() == "menu bar"]
    assert menus == [tr("&File").replace("&", ""), tr("&Help").replace("&", "")], menus

    # Every control a user can reach has a name or a label, and every relation leads to an
    # object that is there.
    for node in nodes:
        relations = node.getRelationSet()
        labelled = []
        for relation in relations:
            for index in range(relation.getNTargets()):
                target = relation.getTarget(index)
                assert target is not None and target.getRoleName(), (node.name, relation.getRelationType())
                if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
                    labelled.append(target.name)
        if node.getState().contains(pyatspi.STATE_FOCUSABLE):
            assert node.name or any(labelled), (node.getRoleName(), "has neither a name nor a label")
    print(f"  AT-SPI: {len(nodes)} objects; every control named, every relation resolved", flush=True)


def main():
    orca, launcher = start_desktop(WORK)

    app_env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb", LANGUAGE=LANGUAGE)
    first = start(WORK, "velmar", [VELMAR], env=app_env)

    print("The window opens: the circuit buttons by name and state", flush=True)
    orca.expect(f"{CAPTION} frame.", f"{tr('Minor')}.", "selected radio button")
    check_tree()

    print("A circuit changed: the new password and its verdict", flush=True)
    xdotool("key", "Down")
    orca.expect(f"{tr('Major')}.", "selected radio button", result("", ("Major", 0, 0, 0)))
    xdotool("key", "Right")
    orca.expect(f"{tr('World')}.", "selected radio button", result("", ("World", 0, 0, 0)))
    xdotool("key", "Left")
    orca.expect(f"{tr('Major')}.", "selected radio button", result("", ("Major", 0, 0, 0)))

    print("The lists: purpose, then value; a change: the value, the password and its verdict", flush=True)
    xdotool("key", "Tab")
    orca.expect(f"{tr('Wins')} combo box.", "0.")
    xdotool("key", "Down")
    orca.expect(result("1", ("Major", 1, 0, 0)))
    # 4 and 2 typed 350 ms apart: one number.
    xdotool("type", "--delay", "350", "42")
    orca.expect(result("42", ("Major", 42, 0, 0)))
    # Down held for 20 steps (a key's repeat is 25 a second): the last step's result, once.
    xdotool("key", "--delay", "40", *["Down"] * 20)
    orca.expect_once(result("62", ("Major", 62, 0, 0)))

    print("Alt+Down on a list opens the list, after typing into it, 10 times out of 10", flush=True)
    for attempt in range(10):
        xdotool("key", "Home")
        xdotool("type", "--delay", "120", "12")
        said = orca.answer_to(lambda: xdotool("key", "alt+Down"))
        if "List with 100 items." not in said or tr("&Reset").replace("&", "") + "." in said:
            raise Failure(f"Alt+Down, try {attempt + 1}: Orca said {said!r}")
        orca.answer_to(lambda: xdotool("key", "Escape"), needed=False)
    print("  Orca said: 'List with 100 items.' each time, never the File menu's 'Reset.'", flush=True)
    xdotool("key", "Tab")
    orca.expect(f"{tr('Losses')} combo box.", "0.")
    xdotool("key", "Tab")
    orca.expect(f"{tr('KOs')} combo box.", "0.")
    xdotool("key", "Tab")
    orca.expect(f"{tr('Decode')} push button.")
    xdotool("key", "Tab")
    orca.expect(f"{tr('Password')} text.")

    print("Into the circuit buttons: their group's name first", flush=True)
    xdotool("key", "Tab")
    orca.expect(f"{tr('Circuit')} panel.", f"{tr('Major')}.", "selected radio button")
    xdotool("key", "shift+Tab")
    orca.expect(f"{tr('Password')} text.")
    if LANGUAGE != "en":
        # The rest, the decoder, the menus and the boxes, in English only.
        print("passed", flush=True)
        return

    print("Enter in the password box: the decoded record and its verdict", flush=True)
    xdotool("key", "ctrl+a")
    xdotool("type", "--delay", "60", "9300184531")
    xdotool("key", "Return")
    orca.expect("Decode push button.", result("World, wins 50, losses 2, KOs 20", ("World", 50, 2, 20)))

    def retype_password(digits):
        # From the Decode button, Tab goes on to the password box.
        xdotool("key", "Tab")
        orca.expect("Password text.")
        xdotool("key", "ctrl+a")
        xdotool("type", "--delay", "60", digits)

    print("The Decode button", flush=True)
    retype_password("1345564380")
    xdotool("key", "shift+Tab")
    orca.expect("Decode push button.")
    xdotool("key", "space")
    orca.expect(result("Minor, wins 0, losses 0, KOs 0", ("Minor", 0, 0, 0)))

    def open_menu(letter, first_item):
        # Alt held while Orca hears it, then the letter, as a person types it.
        xdotool("keydown", "alt")
        orca.expect("left alt ")
        time.sleep(0.3)
        xdotool("key", letter)
        xdotool("keyup", "alt")
        orca.expect(first_item)

    print("File > Decode: the decoded record and its verdict", flush=True)
    retype_password("3804568809")
    open_menu("f", "Reset.")
    xdotool("key", "d")
    orca.expect(result("Major, wins 45, losses 1, KOs 12", ("Major", 45, 1, 12)))

    print("A refused password: the error box", flush=True)
    wait_until("the focus back in the password box", lambda: active_window_name() == CAPTION)
    xdotool("key", "ctrl+a")
    xdotool("type", "--delay", "60", "1234")
    xdotool("key", "Return")
    orca.expect("alert Password Error.", "Invalid Checksum!")
    xdotool("key", "Return")
    orca.expect("Decode push button.")

    print("Help > About: the text as sentences", flush=True)
    open_menu("h", "About.")
    xdotool("key", "a")
    # Each line a sentence, the web address ended by a comma and the e-mail address, last, by
    # nothing: a full stop after either would be read as a "dot" of theirs.
    sentences = about_text().name
    assert sentences.startswith(f"{CAPTION}. "), sentences
    assert f" {WEB_ADDRESS}, {EMAIL}" in sentences and sentences.endswith(EMAIL), sentences
    # Orca ends what it says with a full stop of its own.
    sentences += "."
    orca.expect(f"alert About {CAPTION}.", sentences)
    xdotool("key", "Return")
    orca.expect("Decode push button.")

    print("Escape out of a menu gives the focus back; digits work again", flush=True)
    xdotool("key", "shift+Tab")
    orca.expect("KOs combo box.", "12.")
    open_menu("f", "Reset.")
    xdotool("key", "Escape")
    orca.expect("File.")
    xdotool("key", "Escape")
    orca.expect("KOs combo box.")
    xdotool("key", "7")
    orca.expect(result("7", ("Major", 45, 1, 7)))

    print("A window already active when it joins the accessibility bus is still announced", flush=True)
    first.terminate()
    first.wait()
    wait_until("velmar gone from the display", lambda: active_window_name() != CAPTION)
    # velmar asks the bus launcher for the accessibility bus's address; with the launcher
    # stopped, the answer comes only after the window manager has activated the window.
    launcher.send_signal(signal.SIGSTOP)
    try:
        start(WORK, "velmar-late", [VELMAR], env=app_env)
        wait_until("the window active", lambda: active_window_name() == CAPTION)
        time.sleep(1.0)
    finally:
        launcher.send_signal(signal.SIGCONT)
    orca.expect(f"{CAPTION} frame.", "Minor.", "selected radio button")
    print("passed", flush=True)


if __name__ == "__main__":
    run(main)
