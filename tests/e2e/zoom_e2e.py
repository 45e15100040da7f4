#!/usr/bin/env python3
# SPDX-License-Identifier: Apache-2.0
"""The window on an old 640 x 480 screen, a small laptop, a common laptop and a projector's
screen: whole on the screen at start, at 100 % or the largest whole percent below that fits, with
the CX table's sums in view; Ctrl++ on to the next step; F11 the whole screen at the largest whole
percent that fits, stepped through with Page Down and Page Up; under a window manager, F11 fills
the screen and Escape gives the window back where it was. With VELMORA_SHOTS=DIR the screenshots
are kept there."""
import sys

from window_map import COMMAND1, COMMAND2, TWIPS, Checks, client, pixels
from xsession import XSession

check = Checks()
STEPS = (75, 100, 125, 150, 200, 250, 300)
TEXT5, PICTURE2, PICTURE4 = TWIPS["Text5"], TWIPS["Picture2"], TWIPS["Picture4"]
program = sys.argv[1]
# With --window-manager NAME, presentation mode under that window manager alone.
window_manager = sys.argv[3] if sys.argv[2:3] == ["--window-manager"] else None


def largest_fit(width, height, frame_width, frame_height, most):
    """The largest whole percent up to most at which the window and its frame fit."""
    for zoom in range(most, 25, -1):
        w, h = client(zoom)
        if w + frame_width <= width and h + frame_height <= height:
            return zoom
    return 25


def next_step(zoom):
    return next((step for step in STEPS if step > zoom), zoom)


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
        window = session.launch(program)
        x, y, w, h = window.geometry()
        check(x >= 0 and y >= 0 and x + w <= width and y + h <= height,
              "%s: the whole window is on the screen (%dx%d at %d,%d)" % (size, w, h, x, y))
        check((w, h) == client(zoom), "%s: it opens at %d %% (%dx%d)" % (size, zoom, w, h))
        scale = zoom / 100
        for button in (COMMAND1, COMMAND2):
            window.click(int(button[0] * scale), int(button[1] * scale), settle=0.6)
        image = window.shot(shot)
        ends, right = table_lines_end_inside(image, zoom)
        check(len(ends) == 4 and all(end < right - 4 for end in ends),
              "%s: the CX table's four lines end, sums included, inside the box (ends %s, box "
              "to %d)" % (size, ends, right))
        window.key("ctrl+plus")
        grown = window.geometry()[2:]
        bigger = next_step(zoom)
        check(tuple(grown) == client(bigger),
              "%s: Ctrl++ grows the window to %d %% (%dx%d)" % (size, bigger, *grown))
    finally:
        session.close()


def presentation(size, manager, shot):
    """F11 at the largest whole percent that fits, the controls centred on the face colour."""
    width, height = (int(v) for v in size.split("x"))
    label = "%s%s" % (size, " under " + manager if manager else "")
    managed = bool(manager)
    session = XSession(size, window_manager=manager)
    try:
        window = session.launch(program)
        before = window.settled_geometry()
        # Before the window is shown its frame is guessed at 16 by 48 pixels.
        start_zoom = largest_fit(width, height, 16, 48, 100)
        window.click(*(int(v * start_zoom / 100) for v in COMMAND2))
        # Into the screen's corner, which stays the face colour in presentation mode: a pointer
        # over a picture there would bring its tooltip into the screenshots.
        session.run("xdotool", "mousemove", "0", "0")
        window.key("F11")
        geometry = window.settled_geometry(unlike=before)
        check(geometry == (0, 0, width, height),
              "%s: F11 fills the screen (%s)" % (label, geometry,))
        image = session.screen(0, 0, width, height, shot)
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
        view = (left + pixels(PICTURE4[0], zoom), top + pixels(PICTURE4[1], zoom),
                pixels(PICTURE4[2], zoom), pixels(PICTURE4[3], zoom))
        region = (view[0], view[1], view[0] + view[2] - 1, view[1] + view[3] - 1)
        first = image.region(*region)
        window.key("Next")
        second = session.screen(0, 0, width, height).region(*region)
        check(second != first, "%s: Page Down shows the next view" % label)
        window.key("Prior")
        check(session.screen(0, 0, width, height).region(*region) == first,
              "%s: Page Up shows the first view again, pixel for pixel" % label)
        window.key("Escape")
        after = window.settled_geometry(unlike=geometry)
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


def round_trip(size, manager, scale=None, zoom=None):
    """F11 and Escape at a scale factor or a zoom that leaves the window's pixels uneven, or
    larger than the screen: the window comes back at its size and place."""
    label = "%s%s%s under %s" % (size, " at scale %s" % scale if scale else "",
                                 " at %d %%" % zoom if zoom else "", manager)
    session = XSession(size, window_manager=manager)
    try:
        window = session.launch(program, scale=scale, zoom=zoom)
        before = window.settled_geometry()
        session.run("xdotool", "mousemove", "0", "0")
        window.key("F11")
        full = window.settled_geometry(unlike=before)
        window.key("Escape")
        after = window.settled_geometry(unlike=full)
        check(after[2:] == before[2:],
              "%s: Escape gives the window its size back (%s, was %s)"
              % (label, after[2:], before[2:]))
        check(abs(after[0] - before[0]) <= 2 and abs(after[1] - before[1]) <= 2,
              "%s: and its place (%s, was %s)" % (label, after[:2], before[:2]))
    finally:
        session.close()


if window_manager:
    presentation("1280x800", window_manager, "window-presentation-1280x800-%s.png" % window_manager)
    presentation("1920x1080", window_manager, "window-presentation-1920x1080-%s.png"
                 % window_manager)
    for size, scale, zoom in (("1280x800", 1.5, None), ("1920x1080", None, 300),
                              ("1920x1080", 1.25, None)):
        round_trip(size, window_manager, scale=scale, zoom=zoom)
else:
    at_start("640x480", 48, "window-zoom-48-640x480.png")
    at_start("1024x768", 78, "window-zoom-78-1024x768.png")
    at_start("1280x800", 98, None)
    at_start("1920x1080", 100, None)
    presentation("1920x1080", None, "window-presentation-1920x1080.png")
sys.exit(check.exit_code())
