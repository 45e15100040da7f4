#!/usr/bin/env python3
# SPDX-License-Identifier: Apache-2.0
"""The window on a small laptop, a common laptop and a projector's screen: whole on the screen at
start, zoomed to fit, with the CX table's sums in view; Ctrl++ one step larger; F11 the whole
screen at the largest step that fits, stepped through with Page Down and Page Up. With VELMORA_SHOTS=DIR the screenshots are kept there."""
import os
import subprocess
import sys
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


def is_ink(p):
    return max(p) < 120


def table_lines_end_inside(image, zoom):
    """The rightmost ink of each of the table's four lines, or None for a line without ink."""
    left, top, width, height = (pixels(v, zoom) for v in TEXT5)
    ends = []
    rows = [y for y in range(top + 2, top + height - 2)
            if any(is_ink(image.pixel(x, y)) for x in range(left + 2, left + width - 2))]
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
                        if is_ink(image.pixel(x, y))))
    return ends, left + width


def at_start(size, zoom, shot):
    width, height = (int(v) for v in size.split("x"))
    session = XSession(size)
    try:
        window = session.launch(sys.argv[1], CAPTION)
        x, y, w, h = window.geometry()
        check(x >= 0 and y >= 0 and x + w <= width and y + h <= height,
              "%s: the whole window is on the screen (%dx%d at %d,%d)" % (size, w, h, x, y))
        check((w, h) == client(zoom), "%s: it opens at %d %%" % (size, zoom))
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
        bigger = STEPS[STEPS.index(zoom) + 1]
        check(tuple(grown) == client(bigger),
              "%s: Ctrl++ grows the window to %d %% (%dx%d)" % (size, bigger, *grown))
    finally:
        session.close()


def presentation(shot):
    session = XSession("1920x1080")
    try:
        window = session.launch(sys.argv[1], CAPTION)
        window.click(*COMMAND2, settle=0.6)
        key(session, window, "F11")
        geometry = window.geometry()
        check(geometry == (0, 0, 1920, 1080), "F11 fills the screen (%s)" % (geometry,))
        image = screen(session, 0, 0, 1920, 1080, shot)
        # 150 % would be 1935 wide: 125 % is the largest that fits, centred on the face colour.
        cw, ch = client(125)
        left, top = (1920 - cw) // 2, (1080 - ch) // 2
        strip_left, strip_top = left + pixels(PICTURE2[0], 125), top + pixels(PICTURE2[1], 125)
        row = strip_top + pixels(PICTURE2[3], 125) - 4  # below the last panel: white only
        white = [x for x in range(0, 1920) if image.pixel(x, row) == (255, 255, 255)]
        # The inside is white, and so is the light right edge of the sunken frame.
        check(white and white[0] == strip_left + 1 and
              white[-1] == strip_left + pixels(PICTURE2[2], 125) - 1 and
              len(white) == white[-1] - white[0] + 1,
              "the strip is at 125 %%, centred (white from %s to %s)" %
              (white[0] if white else None, white[-1] if white else None))
        face = image.pixel(5, 5)
        check(face == image.pixel(1914, 1074) and face != (255, 255, 255),
              "the screen around the controls is the face colour %s" % (face,))
        # A presenter's remote: Page Down to the next view, Page Up back to the same pixels.
        view = (left + pixels(9360, 125), top + pixels(3360, 125), pixels(735, 125),
                pixels(1215, 125))
        region = (view[0], view[1], view[0] + view[2] - 1, view[1] + view[3] - 1)
        first = image.region(*region)
        key(session, window, "Next")
        second = screen(session, 0, 0, 1920, 1080).region(*region)
        check(second != first, "Page Down shows the next view")
        key(session, window, "Prior")
        check(screen(session, 0, 0, 1920, 1080).region(*region) == first,
              "Page Up shows the first view again, pixel for pixel")
        key(session, window, "Escape")
        check(tuple(window.geometry()[2:]) == client(100), "Escape leaves it at 100 % again")
    finally:
        session.close()


at_start("1024x768", 75, "window-zoom-75-1024x768.png")
at_start("1280x800", 75, None)
at_start("1920x1080", 100, None)
presentation("window-presentation-1920x1080.png")
sys.exit(check.exit_code())
