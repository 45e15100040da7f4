#!/usr/bin/env python3
# SPDX-License-Identifier: Apache-2.0
"""The table and the circuit kind read over a real accessibility bus, as a screen reader reads
them: after a CZ and a CX run, the word, character, sentence and line at the end of each text
and around it, each answered, and the window still answering afterwards. Runs itself inside
its own D-Bus session (dbus-run-session), where the bus launcher starts on demand."""
import os
import subprocess
import sys
import time

PROGRAM = sys.argv[1]
if os.environ.get("VELMORA_A11Y_SESSION") != "1":
    env = dict(os.environ, VELMORA_A11Y_SESSION="1")
    sys.exit(subprocess.run(["dbus-run-session", "--", sys.executable, *sys.argv], env=env).returncode)

import pyatspi  # noqa: E402  (only inside the private session bus)
from gi.repository import Atspi  # noqa: E402

from window_map import COMMAND1, COMMAND2, Checks  # noqa: E402
from xsession import XSession  # noqa: E402

check = Checks()
# A frozen window never answers; a busy machine answers late. Each call may take this long.
Atspi.set_timeout(20000, 60000)
BOUNDARIES = [("character", pyatspi.TEXT_BOUNDARY_CHAR), ("word start", pyatspi.TEXT_BOUNDARY_WORD_START),
              ("word end", pyatspi.TEXT_BOUNDARY_WORD_END),
              ("sentence start", pyatspi.TEXT_BOUNDARY_SENTENCE_START),
              ("line start", pyatspi.TEXT_BOUNDARY_LINE_START),
              ("line end", pyatspi.TEXT_BOUNDARY_LINE_END)]


def wait_until(find, what, timeout=60):
    deadline = time.time() + timeout
    while time.time() < deadline:
        found = find()
        if found is not None:
            return found
        time.sleep(0.2)
    raise RuntimeError("not found within %d s: %s" % (timeout, what))


def velmora_app():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == "velmora":
            return app
    return None


def named(root, name):
    return pyatspi.findDescendant(root, lambda node: node is not None and node.name == name)


def read_displays(app, label):
    for name in ("State table", "Circuit kind"):
        text = named(app, name).queryText()
        size = text.characterCount
        whole = text.getText(0, size)
        check(size > 1 and len(whole) == size, "%s, %s: %d characters" % (label, name, size))
        for boundary_name, boundary in BOUNDARIES:
            for offset in (-1, 0, size // 2, size - 1, size):
                try:
                    piece, start, end = text.getTextAtOffset(offset, boundary)
                    good = (piece == whole[start:end] if start >= 0 else piece == "")
                except Exception as error:  # a timeout: the window stopped answering
                    good, piece, start, end = False, repr(error), -1, -1
                if not good or offset == size:
                    check(good, "%s, %s: %s at %d -> %r [%d, %d)" % (label, name, boundary_name,
                                                                      offset, piece, start, end))
        for before_after in ("getTextBeforeOffset", "getTextAfterOffset"):
            try:
                getattr(text, before_after)(size, pyatspi.TEXT_BOUNDARY_WORD_START)
                answered = True
            except Exception:
                answered = False
            check(answered, "%s, %s: %s at the end answers" % (label, name, before_after))
    # Still answering: the window's own name, asked afresh.
    check(named(app, "Circuit kind").queryText().getText(0, -1) in ("CZ", "CX"),
          "%s: the window answers after the queries" % label)


session = XSession()
try:
    window = session.launch(PROGRAM, timeout=60,
                            env={"QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1", "QT_ACCESSIBILITY": "1"})
    app = wait_until(velmora_app, "velmora on the accessibility bus")
    wait_until(lambda: named(app, "State table"), "the table's accessible object")
    window.click(*COMMAND2)
    wait_until(lambda: named(app, "State table").queryText().characterCount > 10 or None,
               "the CZ table")
    read_displays(app, "after CZ")
    window.click(*COMMAND1)
    window.click(*COMMAND2)
    wait_until(lambda: named(app, "Circuit kind").queryText().getText(0, -1) == "CX" or None,
               "CX in the circuit kind")
    wait_until(lambda: named(app, "State table").queryText().characterCount > 10 or None,
               "the CX table")
    read_displays(app, "after CX")
finally:
    session.close()
sys.exit(check.exit_code())
