#!/usr/bin/env python3
# SPDX-License-Identifier: Apache-2.0
"""The installed or built program in a real X server, clicked with real pointer events and
looked at through screenshots: what a person sees."""
import sys

from window_map import (COMMAND1, COMMAND2, COMMAND15, COMMAND16, PICTURE1, PICTURE2, PICTURE4,
                        Checks, inside)
from xsession import XSession

check = Checks()


def is_blue(p):
    return p[2] > 150 and p[0] < 80 and p[1] < 80


def is_black(p):
    return max(p) < 80


def is_ink(p, background):
    return sum(abs(a - b) for a, b in zip(p, background)) > 90


def background_of(image, box):
    return image.pixel(box[0] + 2, box[1] + box[3] - 3)


def arrow_direction(image, box, x_twips, top_twips, colour_test, length=300):
    """'up' or 'down' from where the barbs are, or None when the shaft is not there."""
    x, top = inside(box, x_twips, top_twips)
    bottom = inside(box, x_twips, top_twips + length)[1]
    if not all(colour_test(image.pixel(x, y)) for y in range(top + 2, bottom - 1)):
        return None
    bg = background_of(image, box)
    near_top = sum(is_ink(p, bg) for p in image.region(x - 3, top + 1, x - 2, top + 6))
    near_bottom = sum(is_ink(p, bg) for p in image.region(x - 3, bottom - 6, x - 2, bottom - 1))
    if near_top and not near_bottom:
        return "up"
    if near_bottom and not near_top:
        return "down"
    return None


def blank(image, box):
    bg = background_of(image, box)
    left, top, width, height = box
    return not any(is_ink(p, bg) for p in image.region(left + 1, top + 1, left + width - 2,
                                                        top + height - 2))


def check_marked(image, upper, lower, doubled, label):
    """upper/lower: expected directions; doubled: 0 upper or 1 lower is blue and doubled."""
    colours = (is_blue, is_black) if doubled == 0 else (is_black, is_blue)
    got_upper = arrow_direction(image, PICTURE1, 150, 100, colours[0])
    got_lower = arrow_direction(image, PICTURE1, 150, 600, colours[1])
    check(got_upper == upper, "%s: upper marked arrow %s, %s" % (
        label, upper, "blue" if doubled == 0 else "black"))
    check(got_lower == lower, "%s: lower marked arrow %s, %s" % (
        label, lower, "blue" if doubled == 1 else "black"))
    shifted = arrow_direction(image, PICTURE1, 167 + 15, 100 + 500 * doubled, is_blue) or \
        arrow_direction(image, PICTURE1, 167, 100 + 500 * doubled, is_blue)
    check(shifted is not None, "%s: the blue arrow has its second copy" % label)


def check_view(image, columns, label):
    """columns: [(upper, lower)] for the left column, and the right one for CX."""
    for (x, (upper, lower)) in zip((150, 450), columns):
        check(arrow_direction(image, PICTURE4, x, 100, is_black) == upper,
              "%s: view arrow x=%d upper %s" % (label, x, upper))
        check(arrow_direction(image, PICTURE4, x, 600, is_black) == lower,
              "%s: view arrow x=%d lower %s" % (label, x, lower))
    if len(columns) == 1:
        right = inside(PICTURE4, 450, 0)[0]
        bg = background_of(image, PICTURE4)
        check(not any(is_ink(image.pixel(right, y), bg) for y in range(PICTURE4[1] + 2,
                                                                         PICTURE4[1] + 79)),
              "%s: the right view column is empty" % label)


def check_strip_wires(image, wire_end_twips, label):
    """Both wires of all four panels, mostly black from end to end (gate boxes cover some)."""
    for j in range(4):
        for y_twips in (500 + 1700 * j, 1166 + 1700 * j):
            left, y = inside(PICTURE2, 500, y_twips)
            right = inside(PICTURE2, wire_end_twips, y_twips)[0]
            row = image.region(left, y, right, y)
            dark = sum(is_black(p) for p in row) / len(row)
            check(dark > 0.7, "%s: panel %d wire at y=%d drawn (%.0f%% dark)" % (
                label, j, y_twips, 100 * dark))
        beyond = inside(PICTURE2, wire_end_twips + 150, 500 + 1700 * j)
        check(not is_black(image.pixel(*beyond)), "%s: panel %d wire ends at x=%d" % (
            label, j, wire_end_twips))


def check_first_world_minus(image, label):
    """Marked state 0, view 0: stage 0 of the first qubit is a bold blue up arrow."""
    x, top = inside(PICTURE2, 500, 233)
    check(arrow_direction(image, PICTURE2, 500, 233, is_blue, length=200) == "up",
          "%s: first world, stage 0, first qubit: blue up arrow" % label)
    check(is_blue(image.pixel(x + 1, top + 6)), "%s: that arrow is bold" % label)
    check(arrow_direction(image, PICTURE2, 500, 1233, is_black, length=200) == "up",
          "%s: first world, stage 0, second qubit: black up arrow" % label)


def strip_pixels(image):
    left, top, width, height = PICTURE2
    return image.region(left + 1, top + 1, left + width - 2, top + height - 2)


def main(program):
    session = XSession()
    try:
        window = session.launch(program)
        _, _, width, height = window.geometry()
        check((width, height) == (1290, 584), "window is 1290 x 584 (got %d x %d)" % (width, height))

        image = window.shot()
        check_marked(image, "up", "up", 0, "start")
        check(blank(image, PICTURE4), "start: view picture is blank")
        check(blank(image, PICTURE2), "start: world strip is blank")

        window.click(*COMMAND2)
        image = window.shot()
        check_first_world_minus(image, "CZ run, marked 0")
        check_strip_wires(image, 6500, "CZ run")
        window.click(*COMMAND15)
        check(strip_pixels(window.shot()) != strip_pixels(image), "CZ view step changes the strip")

        window.click(*COMMAND16)
        image = window.shot()
        check_marked(image, "up", "up", 1, "marked state 1")
        check(blank(image, PICTURE2), "marked state step clears the strip")
        for _ in range(4):
            window.click(*COMMAND16)
        check_marked(window.shot(), "down", "up", 1, "marked state 5")

        window.click(*COMMAND2)
        image = window.shot()
        check_view(image, [("up", "up")], "CZ run")
        window.click(*COMMAND15)
        check_view(window.shot(), [("up", "down")], "CZ view 1")
        window.click(*COMMAND15)
        check_view(window.shot(), [("down", "up")], "CZ view 2")

        window.click(*COMMAND1)
        image = window.shot()
        check(blank(image, PICTURE4), "toggle: view picture cleared")
        check(blank(image, PICTURE2), "toggle: world strip cleared")
        check_marked(image, "up", "up", 0, "toggle: marked state back to 0")

        window.click(*COMMAND2)
        image = window.shot()
        check_view(image, [("up", "up"), ("up", "up")], "CX run")
        check_strip_wires(image, 8500, "CX run")
        for _ in range(5):
            window.click(*COMMAND15)
        check_view(window.shot(), [("up", "down"), ("up", "down")], "CX view 5")
    finally:
        session.close()
    return check.exit_code()


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
