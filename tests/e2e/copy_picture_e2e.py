#!/usr/bin/env python3
# SPDX-License-Identifier: Apache-2.0
"""Copy picture from the strip's own menu, opened with a real right click, and the clipboard read
back by another program, as a slide editor would paste it."""
import subprocess
import sys
import time

from window_map import CAPTION, COMMAND2, PICTURE2, Checks
from xsession import XSession

check = Checks()


def png_size(data):
    """Width and height from a PNG's header, or None when it is not a PNG."""
    if data[:8] != b"\x89PNG\r\n\x1a\n" or data[12:16] != b"IHDR":
        return None
    return int.from_bytes(data[16:20], "big"), int.from_bytes(data[20:24], "big")


def clipboard(session, target):
    return subprocess.run(["xclip", "-selection", "clipboard", "-t", target, "-o"],
                          env=session.env, capture_output=True, timeout=10).stdout


def main(program, exporter):
    session = XSession()
    try:
        window = session.launch(program, CAPTION)
        window.click(*COMMAND2)
        left, top = window.geometry()[:2]
        x, y = left + PICTURE2[0] + PICTURE2[2] // 2, top + PICTURE2[1] + PICTURE2[3] // 2
        session.run("xdotool", "mousemove", str(x), str(y), "sleep", "0.05", "click", "3")
        time.sleep(0.5)
        # The menu opens at the pointer; its first item is "Copy picture".
        session.run("xdotool", "mousemove", str(x + 30), str(y + 12), "sleep", "0.2", "click", "1")
        time.sleep(0.5)

        targets = clipboard(session, "TARGETS").decode(errors="replace").split()
        check("image/png" in targets and "image/svg+xml" in targets,
              "the clipboard offers image/png and image/svg+xml (offers %s)" % " ".join(targets))
        png = clipboard(session, "image/png")
        size = png_size(png)
        check(size == (PICTURE2[2] - 2, PICTURE2[3] - 2),
              "the clipboard holds a PNG of the strip's size (%s)" % (size,))
        exported = subprocess.run([exporter, "picture", "strip", "--circuit", "cz", "--marked", "0",
                                   "--view", "0", "--format", "png", "--output", "-"],
                                  capture_output=True, check=True).stdout
        check(png == exported, "its bytes are velmora-export's for the same strip")
        svg = clipboard(session, "image/svg+xml")
        check(svg.startswith(b"<?xml") or svg.startswith(b"<svg"), "the SVG is an SVG document")
    finally:
        session.close()
    return check.exit_code()


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
