# SPDX-License-Identifier: Apache-2.0
"""Where the window's controls are, in twips as the form places them, and in window pixels at a
zoom; and a check log that the end-to-end tests share."""

CAPTION = "Velmora Ver1.0"
TWIPS_PER_PIXEL = 15
# The client area and the controls the tests look at, as (left, top, width, height) in twips.
CLIENT = (19350, 8760)
TWIPS = {
    "Text5": (120, 120, 18975, 1095),
    "Picture1": (9360, 2040, 495, 1095),
    "Picture2": (120, 1440, 9135, 6975),
    "Picture4": (9360, 3360, 735, 1215),
    "Command1": (10200, 1440, 2415, 375),
    "Command16": (10200, 2040, 2415, 375),
    "Command2": (10200, 2520, 855, 375),
    "Command15": (10200, 3360, 2295, 495),
    "Text6": (9360, 1440, 615, 375),
}


def pixels(twips, zoom=100):
    """Twips at a zoom, to the nearest pixel, an exact half to the even one, as the window
    zooms."""
    return round(twips * zoom / (TWIPS_PER_PIXEL * 100))


def box(name, zoom=100):
    """A control's (left, top, width, height) in window pixels."""
    return tuple(pixels(v, zoom) for v in TWIPS[name])


def centre(name, zoom=100):
    left, top, width, height = box(name, zoom)
    return left + width // 2, top + height // 2


def client(zoom=100):
    return pixels(CLIENT[0], zoom), pixels(CLIENT[1], zoom)


def inside(picture_box, x_twips, y_twips):
    """Window pixel of a twip coordinate of a picture box's drawing at 100 %: the drawing
    starts inside its 1-pixel frame."""
    return (picture_box[0] + 1 + int(x_twips // TWIPS_PER_PIXEL),
            picture_box[1] + 1 + int(y_twips // TWIPS_PER_PIXEL))


# Picture boxes at 100 %; they draw inside a 1-pixel frame.
PICTURE1, PICTURE2, PICTURE4 = box("Picture1"), box("Picture2"), box("Picture4")
# Button centres at 100 %.
COMMAND1, COMMAND16, COMMAND2, COMMAND15 = (centre(name) for name in
                                            ("Command1", "Command16", "Command2", "Command15"))


class Checks:
    def __init__(self):
        self.failures = []

    def __call__(self, condition, what):
        print(("ok    " if condition else "FAIL  ") + what)
        if not condition:
            self.failures.append(what)

    def exit_code(self):
        print("%d failed" % len(self.failures))
        return 1 if self.failures else 0
