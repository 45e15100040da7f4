#!/usr/bin/env python3
# SPDX-License-Identifier: Apache-2.0
"""The pictures survive what a window system does to a window: after a run, the window is
minimised and restored, then covered by another window and uncovered; each time the three
picture boxes must come back pixel for pixel.

There is no window manager in the private X server, so minimising is done the way a window
manager does it, by unmapping the window and mapping it again."""
import subprocess
import sys
import time

from window_map import COMMAND1, COMMAND2, COMMAND15, PICTURE1, PICTURE2, PICTURE4, Checks
from xsession import XSession

PICTURES = {"Picture1": PICTURE1, "Picture2": PICTURE2, "Picture4": PICTURE4}
check = Checks()


def pictures(image):
    return {name: image.region(left, top, left + width - 1, top + height - 1)
            for name, (left, top, width, height) in PICTURES.items()}


def wait_until(condition, timeout=10):
    deadline = time.time() + timeout
    while time.time() < deadline:
        if condition():
            return True
        time.sleep(0.1)
    return False


def map_state(session, wid):
    out = session.run("xwininfo", "-id", wid).stdout
    return next((line.split(":", 1)[1].strip() for line in out.splitlines()
                 if "Map State" in line), "")


def minimise_and_restore(session, window):
    session.run("xdotool", "windowunmap", "--sync", window.wid)
    hidden = map_state(session, window.wid) == "IsUnMapped"
    session.run("xdotool", "windowmap", "--sync", window.wid)
    wait_until(lambda: map_state(session, window.wid) == "IsViewable")
    time.sleep(0.5)  # let the window repaint
    return hidden


def cover_and_uncover(session, window, before):
    """Lays an xmessage window over the whole window; True when it did hide the pictures."""
    left, top, width, height = window.geometry()
    cover = subprocess.Popen(
        ["xmessage", "-geometry", "%dx%d+%d+%d" % (width, height, left, top), "-bg", "#808000",
         "covering the window"],
        env=session.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        covered = wait_until(lambda: all(pictures(window.shot())[name] != before[name]
                                         for name in PICTURES))
    finally:
        cover.terminate()
        cover.wait(timeout=10)
    time.sleep(0.5)  # let the window repaint what was uncovered
    return covered


def check_retained(session, window, label):
    before = pictures(window.shot())
    check(minimise_and_restore(session, window), "%s: the window was unmapped" % label)
    after = pictures(window.shot())
    for name in PICTURES:
        check(after[name] == before[name], "%s: %s identical after minimise and restore" % (
            label, name))

    check(cover_and_uncover(session, window, before), "%s: the cover hid every picture" % label)
    after = pictures(window.shot())
    for name in PICTURES:
        check(after[name] == before[name], "%s: %s identical after cover and uncover" % (
            label, name))


def main(program):
    session = XSession()
    try:
        window = session.launch(program)
        window.click(*COMMAND2)
        check_retained(session, window, "CZ run")
        window.click(*COMMAND1)
        window.click(*COMMAND2)
        for _ in range(5):
            window.click(*COMMAND15)
        check_retained(session, window, "CX view 5")
    finally:
        session.close()
    return check.exit_code()


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
