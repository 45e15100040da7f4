#!/usr/bin/env python3
# SPDX-License-Identifier: Apache-2.0
"""Every frame whole on a real X screen under a window manager: at QT_SCALE_FACTOR 1, 1.25, 1.5,
1.75 and 2, in the window at its start zoom and in presentation mode (F11), each side of Text5,
Text6 and the picture boxes is drawn along its whole length in the screen's pixels, and the row
just outside it is the window's face colour. Text1 is never shown, so it has no frame to look at.
With VELMORA_SHOTS=DIR the screenshots are kept there."""
import math
import sys

from window_map import COMMAND2, TWIPS, Checks, client, pixels
from xsession import XSession

check = Checks()
program = sys.argv[1]
manager = sys.argv[3] if sys.argv[2:3] == ["--window-manager"] else None

# The controls with a frame on the screen, the colour inside them, and whether the frame's light
# sides (the picture boxes' bottom and right) are white: on a white inside they show only
# against the face around them.
FRAMED = (("Text5", "white", False), ("Text6", "white", False), ("Picture1", "face", True),
          ("Picture2", "white", True), ("Picture4", "face", True))
WHITE = (255, 255, 255)
# What the window adds to a picture box's picture: its frame, one logical pixel a side.
PICTURE_FRAME = 1


def device(logical, ratio):
    """The device pixel a logical coordinate starts: the nearest, halves up."""
    return int(math.floor(logical * ratio + 0.5))


def logical_size(native, ratio):
    """A window's or a screen's size in logical pixels, as Qt rounds it."""
    return int(math.floor(native / ratio + 0.5))


def largest_zoom(width, height):
    """The largest whole percent at which the controls fit a full screen of logical pixels."""
    return next((z for z in range(300, 25, -1)
                 if client(z)[0] <= width and client(z)[1] <= height), 25)


def aligned(offset, ratio):
    """A centring offset moved to the nearest that lands on a whole device pixel, as the window
    moves it (the smaller first)."""
    for step in range(9):
        for candidate in (offset - step, offset + step):
            if candidate >= 0 and abs(candidate * ratio - round(candidate * ratio)) < 1e-6:
                return candidate
    return offset


def logical_box(name, zoom):
    """A control's (left, top, width, height) in the window's logical pixels. A picture box is
    at least its picture, rounded up, and its frame."""
    left, top, width, height = (pixels(v, zoom) for v in TWIPS[name])
    if name.startswith("Picture"):
        width = max(width, math.ceil((TWIPS[name][2] // 15 - 2 * PICTURE_FRAME) * zoom / 100)
                    + 2 * PICTURE_FRAME)
        height = max(height, math.ceil((TWIPS[name][3] // 15 - 2 * PICTURE_FRAME) * zoom / 100)
                     + 2 * PICTURE_FRAME)
    return left, top, width, height


def distance(a, b):
    return max(abs(x - y) for x, y in zip(a, b))


def frame_problems(image, origin, name, box, ratio, face, inside, light_white):
    """What is wrong with a control's frame on the screen, as a list of sentences. Along each
    side, clear of the corners that the style rounds: in the control's outer device row (or the
    one inside it, which a half pixel can round into) a pixel unlike the face and unlike the
    inside at every point; in the row just outside, the face at every point."""
    left = origin[0] + device(box[0], ratio)
    top = origin[1] + device(box[1], ratio)
    right = origin[0] + device(box[0] + box[2], ratio) - 1
    bottom = origin[1] + device(box[1] + box[3], ratio) - 1
    corner = math.ceil(3 * ratio) + 1
    problems = []
    for side, across, edge, step, light in (("top", True, top, 1, False),
                                            ("bottom", True, bottom, -1, True),
                                            ("left", False, left, 1, False),
                                            ("right", False, right, -1, True)):
        unlike = [face] if light and light_white and inside == WHITE else [face, inside]
        first, last = (left, right) if across else (top, bottom)
        missing, outside = [], []
        for at in range(first + corner, last - corner + 1):
            def pixel(depth):
                return image.pixel(at, depth) if across else image.pixel(depth, at)
            if not any(all(distance(pixel(edge + step * d), c) > 8 for c in unlike)
                       for d in (0, 1)):
                missing.append(at)
            if distance(pixel(edge - step), face) > 8:
                outside.append(at)
        if missing:
            problems.append("%s %s side missing at %d of %d pixels (from %d)" %
                            (name, side, len(missing), last - first + 1 - 2 * corner, missing[0]))
        if outside:
            problems.append("%s %s side: a line outside it at %d pixels (from %d)" %
                            (name, side, len(outside), outside[0]))
    return problems


def check_frames(image, origin, zoom, offset, ratio, label):
    face = image.pixel(origin[0] + 1, origin[1] + 1)
    problems = []
    for name, inside, light_white in FRAMED:
        left, top, width, height = logical_box(name, zoom)
        box = (left + offset[0], top + offset[1], width, height)
        problems += frame_problems(image, origin, name, box, ratio, face,
                                   WHITE if inside == "white" else face, light_white)
    check(not problems, "%s: every frame whole at %d %%%s" %
          (label, zoom, "".join("\n      " + p for p in problems)))


def at_scale(session, size, ratio):
    width, height = (int(v) for v in size.split("x"))
    label = "%s, QT_SCALE_FACTOR=%s" % (size, ratio)
    window = session.launch(program, scale=ratio)
    try:
        x, y, w, h = window.settled_geometry()
        zoom = next((z for z in range(25, 301) if device(client(z)[0], ratio) == w), None)
        check(zoom is not None, "%s: the window is %d pixels wide at a whole zoom" % (label, w))
        if zoom is None:
            return
        window.click(*(device(v * zoom / 100, ratio) for v in COMMAND2))
        check_frames(window.shot("frames-%s-%s.png" % (size, ratio)), (0, 0), zoom, (0, 0), ratio,
                     label)
        # The pointer in the screen's corner, which stays the face colour: a tooltip would be
        # in the picture.
        session.run("xdotool", "mousemove", "0", "0")
        window.key("F11")
        geometry = window.settled_geometry(unlike=(x, y, w, h))
        check(geometry == (0, 0, width, height), "%s: F11 fills the screen (%s)" % (label, geometry))
        window.steady_shot()  # drawn at the new size
        image = session.screen(0, 0, width, height, "frames-%s-%s-presentation.png" % (size, ratio))
        screen = logical_size(width, ratio), logical_size(height, ratio)
        zoom = largest_zoom(*screen)
        cw, ch = client(zoom)
        offset = (aligned(max(0, (screen[0] - cw) // 2), ratio),
                  aligned(max(0, (screen[1] - ch) // 2), ratio))
        check_frames(image, (0, 0), zoom, offset, ratio, label + ", presentation")
    finally:
        window.stop()


def main():
    for size, ratios in (("1920x1080", (1, 1.25, 1.5, 1.75, 2)), ("1280x800", (1.5,))):
        session = XSession(size, window_manager=manager)
        try:
            for ratio in ratios:
                at_scale(session, size, ratio)
        finally:
            session.close()
    return check.exit_code()


if __name__ == "__main__":
    sys.exit(main())
