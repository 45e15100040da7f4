#!/usr/bin/env python3
# SPDX-License-Identifier: Apache-2.0
"""The program under QT_SCALE_FACTOR=2 and 1.5 in a real X server: each picture box on the screen
equals velmora-export's PNG of the same picture at that scale, pixel for pixel, and its strokes
are one logical pixel wide."""
import math
import subprocess
import sys

from window_map import (COMMAND1, COMMAND2, COMMAND15, COMMAND16, PICTURE1, PICTURE2,
                        PICTURE4, Checks, client)
from xsession import XSession, read_png

check = Checks()


def device(logical, ratio):
    """Device pixel where a logical coordinate lands: the nearest, halves up."""
    return int(math.floor(logical * ratio + 0.5))


def px(twips, ratio):
    return int(math.floor(twips / 15 * ratio + 1e-7))


def exported(export, picture, circuit, marked, view, ratio):
    png = subprocess.run([export, "picture", picture, "--circuit", circuit, "--marked", str(marked),
                          "--view", str(view), "--format", "png", "--scale", str(ratio),
                          "--output", "-"], check=True, capture_output=True).stdout
    return read_png(png)


def inside(image, box, width, height, ratio):
    left, top = device(box[0] + 1, ratio), device(box[1] + 1, ratio)
    return image.region(left, top, left + width - 1, top + height - 1)


def check_boxes(image, export, circuit, marked, view, ratio, label):
    for name, box, picture in (("Picture1", PICTURE1, "marked"), ("Picture2", PICTURE2, "strip"),
                               ("Picture4", PICTURE4, "view")):
        want = exported(export, picture, circuit, marked, view, ratio)
        got = inside(image, box, want.width, want.height, ratio)
        wanted = want.region(0, 0, want.width - 1, want.height - 1)
        differing = sum(a != b for a, b in zip(got, wanted))
        check(differing == 0, "%s: %s equals the export at scale %s (%d pixels differ)" % (
            label, name, ratio, differing))


def dark_runs(pixels):
    runs, start = [], None
    for i, p in enumerate(pixels + [(255, 255, 255)]):
        dark = sum(p) < 3 * 128
        if dark and start is None:
            start = i
        elif not dark and start is not None:
            runs.append((start, i - start))
            start = None
    return runs


def check_strokes(image, ratio, label):
    """CZ strip, marked state 0, view 0, as a user sees its strokes."""
    stroke = max(1, round(ratio))
    left, top = device(PICTURE2[0] + 1, ratio), device(PICTURE2[1] + 1, ratio)
    column = [image.pixel(left + px(6200, ratio), top + px(y, ratio)) for y in range(0, 460 * 15, 5)]
    wire = [image.pixel(left + px(6200, ratio), top + y) for y in range(px(500, ratio) - 2,
                                                                         px(500, ratio) + 5)]
    check(dark_runs(wire) == [(2, stroke)], "%s: the first wire is %d device pixels thick (%s)" % (
        label, stroke, dark_runs(wire)))
    check(len(dark_runs(column)) == 8, "%s: the column right of the gates crosses eight wires" % label)
    y = top + px(333, ratio)
    row = [image.pixel(left + x, y) for x in range(px(400, ratio), px(600, ratio))]
    first, last = px(500, ratio) - px(400, ratio), px(520, ratio) + stroke - 1 - px(400, ratio)
    check(dark_runs(row) == [(first, last - first + 1)],
          "%s: the emphasised shaft is one solid run of ink (%s)" % (label, dark_runs(row)))
    check(all(p == (0, 0, 200) for p in row[first:last + 1]), "%s: and all of it blue" % label)
    row = [image.pixel(left + x, top + px(1333, ratio)) for x in range(0, px(700, ratio))]
    check(dark_runs(row) == [(px(500, ratio), stroke)],
          "%s: the plain shaft is one stroke wide (%s)" % (label, dark_runs(row)))


def main(program, export):
    for ratio, screen in ((2, "2800x1400"), (1.5, "2100x1000")):
        label = "QT_SCALE_FACTOR=%s" % ratio
        session = XSession(size=screen)
        try:
            window = session.launch(program, scale=ratio)
            _, _, width, height = window.geometry()
            check((width, height) == tuple(device(c, ratio) for c in client()),
                  "%s: the window is %d x %d device pixels" % (label, width, height))

            def click(point):
                window.click(device(point[0], ratio), device(point[1], ratio))

            click(COMMAND2)
            image = window.shot()
            check_boxes(image, export, "cz", 0, 0, ratio, label + ", CZ run")
            check_strokes(image, ratio, label + ", CZ run")
            click(COMMAND1)
            for _ in range(3):
                click(COMMAND16)
            click(COMMAND2)
            for _ in range(5):
                click(COMMAND15)
            check_boxes(window.shot(), export, "cx", 3, 5, ratio, label + ", CX view 5")
        finally:
            session.close()
    return check.exit_code()


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
