#!/usr/bin/env python3
# SPDX-License-Identifier: Apache-2.0
"""The window on an old 640 x 480 screen, a small laptop, a common laptop and a projector's
screen: whole on the screen at start, at 100 % or the largest whole percent below that fits, with
the CX table's sums in view; Ctrl++ on to the next step; F11 the whole screen at the largest whole
percent that fits, stepped through with Page Down and Page Up; under a window manager, F11 fills
the screen and Escape gives the window back where it was. With VELMORA_SHOTS=DIR the screenshots
are kept there."""
import os
import subprocess
import sys
import tempfile
import time

from window_map import CAPTION, COMMAND1, COMMAND2, Checks
from xsession import XSession, read_ppm

check = Checks()
STEPS = (75, 100, 125, 150, 200, 250, 300)
TEXT5 = (120, 120, 18975, 1095)  # twips
PICTURE2 = (120, 1440, 9135, 6975)


def pixels(twips, zoom):
    """Twips at a zoom, to the nearest pixel, an exact half to the even one."""
    return round(twips * zoom / 1500)


def client(zoom):
    return pixels(19350, zoom), pixels(8760, zoom)


def largest_fit(width, height, frame_width, frame_height, most):
    """The largest whole percent up to most at which the window and its frame fit."""
    for zoom in range(most, 25, -1):
        w, h = client(zoom)
        if w + frame_width <= width and h + frame_height <= height:
            return zoom
    return 25


def next_step(zoom):
    return next((step for step in STEPS if step > zoom), zoom)


def screen(session, left, top, width, height, name=None):
    png = subprocess.run(["import", "-window", "root", "-crop",
                          "%dx%d+%d+%d" % (width, height, left, top), "png:-"],
                         env=session.env, check=True, capture_output=True).stdout
    shots = os.environ.get("VELMORA_SHOTS")
    if name and shots:
        with open(os.path.join(shots, name), "wb") as out:
            out.write(png)
    ppm = subprocess.run(["convert", "png:-", "ppm:-"], input=png, check=True,
                         capture_output=True).stdout
    return read_ppm(ppm)


def key(session, window, keys):
    session.run("xdotool", "windowfocus", "--sync", window.wid, check=False)
    session.run("xdotool", "key", keys)
    time.sleep(0.6)


def is_ink(p, zoom=100):
    # Below 75 % the strokes of the 5-pixel text are mostly antialiased grey.
    return max(p) < (200 if zoom < 75 else 120)


def table_lines_end_inside(image, zoom):
    """The rightmost ink of each of the table's four lines, or None for a line without ink."""
    left, top, width, height = (pixels(v, zoom) for v in TEXT5)
    ends = []
    rows = [y for y in range(top + 2, top + height - 2)
            if any(is_ink(image.pixel(x, y), zoom) for x in range(left + 2, left + width - 2))]
    # Runs of rows with ink are the lines.
    lines, run = [], []
    for y in rows:
        if run and y != run[-1] + 1:
            lines.append(run)
            run = []
        run.append(y)
    if run:
        lines.append(run)
    for line in lines:
        ends.append(max(x for y in line for x in range(left + 2, left + width - 2)
                        if is_ink(image.pixel(x, y), zoom)))
    return ends, left + width


def at_start(size, zoom, shot):
    width, height = (int(v) for v in size.split("x"))
    session = XSession(size)
    try:
        window = session.launch(sys.argv[1], CAPTION)
        x, y, w, h = window.geometry()
        check(x >= 0 and y >= 0 and x + w <= width and y + h <= height,
              "%s: the whole window is on the screen (%dx%d at %d,%d)" % (size, w, h, x, y))
        check((w, h) == client(zoom), "%s: it opens at %d %% (%dx%d)" % (size, zoom, w, h))
        scale = zoom / 100
        for button in (COMMAND1, COMMAND2):
            window.click(int(button[0] * scale), int(button[1] * scale), settle=0.6)
        image = screen(session, x, y, w, h, shot)
        ends, right = table_lines_end_inside(image, zoom)
        check(len(ends) == 4 and all(end < right - 4 for end in ends),
              "%s: the CX table's four lines end, sums included, inside the box (ends %s, box "
              "to %d)" % (size, ends, right))
        key(session, window, "ctrl+plus")
        grown = window.geometry()[2:]
        bigger = next_step(zoom)
        check(tuple(grown) == client(bigger),
              "%s: Ctrl++ grows the window to %d %% (%dx%d)" % (size, bigger, *grown))
    finally:
        session.close()


def start_window_manager(session, folder):
    """openbox on the session's display, its settings and logs kept in folder."""
    env = dict(session.env, HOME=folder, XDG_CONFIG_HOME=folder, XDG_CACHE_HOME=folder)
    manager = subprocess.Popen(["openbox", "--sm-disable"], env=env,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    session.apps.append(manager)
    deadline = time.time() + 30
    while time.time() < deadline:
        said = session.run("xprop", "-root", "_NET_SUPPORTING_WM_CHECK", check=False).stdout
        if "window id" in said:
            return
        time.sleep(0.1)
    raise RuntimeError("openbox did not start")


def client_geometry(window):
    """Where the client area is on the screen, and its size: under a window manager xdotool
    gives the frame's corner instead."""
    out = window.session.run("xwininfo", "-id", window.wid).stdout
    values = dict(line.strip().split(": ", 1) for line in out.splitlines() if ": " in line)
    return tuple(int(values[name]) for name in
                 ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"))


def click_client(window, x, y):
    """A click at client pixel (x, y), wherever the frame puts the client."""
    left, top = client_geometry(window)[:2]
    window.session.run("xdotool", "mousemove", str(left + x), str(top + y), "sleep", "0.05",
                       "click", "1")
    time.sleep(0.2)
    window.session.run("xdotool", "mousemove", "0", "0")
    window.steady_shot()


def settled_geometry(window, unlike=None, timeout=10):
    """The client's geometry once it has stopped changing (and differs from unlike)."""
    last = client_geometry(window)
    deadline = time.time() + timeout
    while time.time() < deadline:
        time.sleep(0.3)
        now = client_geometry(window)
        if now == last and now != unlike:
            return now
        last = now
    return last


def presentation(size, managed, shot):
    """F11 at the largest whole percent that fits, the controls centred on the face colour."""
    width, height = (int(v) for v in size.split("x"))
    label = "%s%s" % (size, " under openbox" if managed else "")
    session = XSession(size)
    try:
        with tempfile.TemporaryDirectory() as folder:
            if managed:
                start_window_manager(session, folder)
            window = session.launch(sys.argv[1], CAPTION)
            before = settled_geometry(window)
            # Before the window is shown its frame is guessed at 16 by 48 pixels.
            start_zoom = largest_fit(width, height, 16, 48, 100)
            click_client(window, *(int(v * start_zoom / 100) for v in COMMAND2))
            key(session, window, "F11")
            geometry = settled_geometry(window, unlike=before)
            check(geometry == (0, 0, width, height),
                  "%s: F11 fills the screen (%s)" % (label, geometry,))
            image = screen(session, 0, 0, width, height, shot)
            zoom = largest_fit(width, height, 0, 0, 300)
            cw, ch = client(zoom)
            check(cw >= 0.97 * width or ch >= 0.97 * height,
                  "%s: the controls at %d %% fill 97 %% of the width or height (%dx%d)"
                  % (label, zoom, cw, ch))
            left, top = (width - cw) // 2, (height - ch) // 2
            strip_left = left + pixels(PICTURE2[0], zoom)
            strip_top = top + pixels(PICTURE2[1], zoom)
            row = strip_top + pixels(PICTURE2[3], zoom) - 4  # below the last panel: white only
            white = [x for x in range(0, width) if image.pixel(x, row) == (255, 255, 255)]
            # The inside is white, and so is the light right edge of the sunken frame.
            check(white and white[0] == strip_left + 1 and
                  white[-1] == strip_left + pixels(PICTURE2[2], zoom) - 1 and
                  len(white) == white[-1] - white[0] + 1,
                  "%s: the strip is at %d %%, centred (white from %s to %s)" %
                  (label, zoom, white[0] if white else None, white[-1] if white else None))
            face = image.pixel(1, 1)
            check(face == image.pixel(width - 2, height - 2) and face != (255, 255, 255),
                  "%s: the screen around the controls is the face colour %s" % (label, face))
            # A presenter's remote: Page Down to the next view, Page Up back to the same pixels.
            view = (left + pixels(9360, zoom), top + pixels(3360, zoom), pixels(735, zoom),
                    pixels(1215, zoom))
            region = (view[0], view[1], view[0] + view[2] - 1, view[1] + view[3] - 1)
            first = image.region(*region)
            key(session, window, "Next")
            second = screen(session, 0, 0, width, height).region(*region)
            check(second != first, "%s: Page Down shows the next view" % label)
            key(session, window, "Prior")
            check(screen(session, 0, 0, width, height).region(*region) == first,
                  "%s: Page Up shows the first view again, pixel for pixel" % label)
            key(session, window, "Escape")
            after = settled_geometry(window, unlike=geometry)
            check(after[2:] == before[2:],
                  "%s: Escape gives the window its size back (%s, was %s)"
                  % (label, after[2:], before[2:]))
            if managed:
                check(abs(after[0] - before[0]) <= 2 and abs(after[1] - before[1]) <= 2,
                      "%s: and its place (%s, was %s)" % (label, after[:2], before[:2]))
                check(before[2:] == client(start_zoom),
                      "%s: it had started at %d %%" % (label, start_zoom))
    finally:
        session.close()


at_start("640x480", 48, "window-zoom-48-640x480.png")
at_start("1024x768", 78, "window-zoom-78-1024x768.png")
at_start("1280x800", 98, None)
at_start("1920x1080", 100, None)
presentation("1920x1080", False, "window-presentation-1920x1080.png")
presentation("1280x800", True, "window-presentation-1280x800-openbox.png")
presentation("1920x1080", True, "window-presentation-1920x1080-openbox.png")
sys.exit(check.exit_code())
