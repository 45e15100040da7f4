# SPDX-License-Identifier: Apache-2.0
"""Where the window's controls are, in window pixels (twips / 15), and a check log that both
end-to-end tests share."""

CAPTION = "Velmora Ver1.0"
# Picture boxes as (left, top, width, height); they draw inside a 1-pixel frame.
PICTURE1, PICTURE2, PICTURE4 = (624, 136, 33, 73), (8, 96, 609, 465), (624, 224, 49, 81)
# Button centres.
COMMAND1, COMMAND16, COMMAND2, COMMAND15 = (760, 108), (760, 148), (708, 180), (756, 240)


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
