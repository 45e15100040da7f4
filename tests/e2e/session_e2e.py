#!/usr/bin/env python3
# SPDX-License-Identifier: Apache-2.0
"""The sessions' own machinery, which every end-to-end test stands on: a display that another
server holds is passed over, also when the look at its lock file came too late (a race), sessions
side by side get displays of their own, a full range is said so; and the launcher's zoom, scale
and language reach the program.
    session_e2e.py VELMORA"""
import random
import subprocess
import sys
import threading

import xsession
from window_map import Checks, box, client
from xsession import XSession, display_taken, wait_for

check = Checks()
program = sys.argv[1]


def foreign_server(number):
    """An X server that is none of the harness's, on display number, as another user's is."""
    server = subprocess.Popen(["Xvfb", ":%d" % number, "-nolisten", "tcp"],
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    if not wait_for(lambda: display_taken(number) and XSession._answers(":%d" % number), 30):
        server.kill()
        raise RuntimeError("the foreign Xvfb on :%d did not start" % number)
    return server


def free_run(length):
    """The first display of `length` free ones in a row, above the harness's usual range."""
    while True:
        first = random.randrange(900, 9000)
        if not any(display_taken(n) for n in range(first, first + length)):
            return first


def displays():
    first = free_run(4)
    xsession.DISPLAYS = "%d-%d" % (first, first + 3)
    foreign = foreign_server(first)
    sessions = []
    try:
        sessions.append(XSession())
        check(sessions[-1].display == ":%d" % (first + 1),
              "a display held by another server is passed over (got %s, the other on :%d)"
              % (sessions[-1].display, first))
        # The race: the look finds the display free, the other server has it by the start.
        looked = xsession.display_taken
        xsession.display_taken = lambda number: False
        try:
            sessions.append(XSession())
        finally:
            xsession.display_taken = looked
        check(sessions[-1].display == ":%d" % (first + 2),
              "a display lost between the look and the start is passed over (got %s)"
              % sessions[-1].display)
        sessions.append(XSession())
        try:
            XSession()
            full = "a fifth session started"
        except RuntimeError as error:
            full = str(error)
        check(full.startswith("no free display in %d-%d" % (first, first + 3)),
              "a range with no free display is said so (%s)" % full)
    finally:
        for session in sessions:
            session.close()
        foreign.terminate()
        foreign.wait()

    # Sessions started at once: each on a display of its own, whoever wins each lock file.
    first = free_run(6)
    xsession.DISPLAYS = "%d-%d" % (first, first + 5)
    started, failed = [], []

    def start():
        try:
            started.append(XSession())
        except RuntimeError as error:
            failed.append(str(error))
    threads = [threading.Thread(target=start) for _ in range(4)]
    for thread in threads:
        thread.start()
    for thread in threads:
        thread.join()
    taken = sorted(session.display for session in started)
    check(len(taken) == 4 and len(set(taken)) == 4 and not failed,
          "four sessions started at once on four displays (%s; %s)" % (taken, failed))
    for session in started:
        check(session.server.pid == xsession.lock_holder(int(session.display[1:])),
              "%s: the lock file names the session's own server" % session.display)
        session.close()


def launcher():
    session = XSession(size="2800x1400")
    try:
        for zoom, scale in ((75, None), (None, 2)):
            window = session.launch(program, zoom=zoom, scale=scale)
            size = window.geometry()[2:]
            want = client(zoom or 100)
            want = tuple(int(v * (scale or 1)) for v in want)
            check(size == want, "--zoom %s, QT_SCALE_FACTOR %s: the window is %dx%d (%dx%d)"
                  % (zoom, scale, size[0], size[1], want[0], want[1]))
            window.stop()
        buttons = {}
        left, top, width, height = box("Command1")
        for language in ("ja", "en"):
            window = session.launch(program, language=language)
            buttons[language] = window.shot().region(left, top, left + width - 1, top + height - 1)
            window.stop()
        check(buttons["ja"] != buttons["en"], "--language reaches the program: its captions change")
    finally:
        session.close()


displays()
launcher()
sys.exit(check.exit_code())
