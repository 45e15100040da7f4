#!/usr/bin/env python3
# SPDX-License-Identifier: Apache-2.0
"""Copy picture from the strip's own menu, opened with a real right click, and the table copied
with Ctrl+C, the clipboard read back by another program, as a slide editor would paste it, on
screens of ratio 1 and 2."""
import re
import subprocess
import sys
import time

from window_map import COMMAND2, PICTURE2, Checks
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


def clipboard_when(session, target, ready, timeout=10):
    """The clipboard's target once ready says so, or what it holds at the timeout: a loaded
    machine may take a while to handle a key."""
    deadline = time.monotonic() + timeout
    while True:
        data = clipboard(session, target)
        if ready(data) or time.monotonic() > deadline:
            return data
        time.sleep(0.2)


def copy_strip(program, exporter, ratio):
    """One window at a device pixel ratio: the strip's Copy picture, read back."""
    session = XSession(size="2800x1400")
    scale = float(ratio)
    label = "ratio %s: " % ratio
    try:
        window = session.launch(program, scale=ratio)
        window.click(*(int(c * scale) for c in COMMAND2))
        left, top = window.geometry()[:2]
        x = left + int((PICTURE2[0] + PICTURE2[2] // 2) * scale)
        y = top + int((PICTURE2[1] + PICTURE2[3] // 2) * scale)
        session.run("xdotool", "mousemove", str(x), str(y), "sleep", "0.05", "click", "3")
        time.sleep(0.5)
        # The menu opens at the pointer; its first item is "Copy picture".
        session.run("xdotool", "mousemove", str(x + int(30 * scale)), str(y + int(12 * scale)),
                    "sleep", "0.2", "click", "1")
        time.sleep(0.5)

        targets = clipboard_when(session, "TARGETS", lambda data: b"image/png" in data)
        targets = targets.decode(errors="replace").split()
        check("image/png" in targets and "image/svg+xml" in targets,
              label + "the clipboard offers image/png and image/svg+xml (offers %s)"
              % " ".join(targets))
        png = clipboard(session, "image/png")
        size = png_size(png)
        inside = (PICTURE2[2] - 2, PICTURE2[3] - 2)
        # Twice the screen's pixels, for a projected slide.
        copy_scale = 2 * scale
        check(size == tuple(int(c * copy_scale) for c in inside),
              label + "the clipboard holds a PNG of twice the strip's size in device pixels (%s)"
              % (size,))
        exported = subprocess.run([exporter, "picture", "strip", "--circuit", "cz", "--marked", "0",
                                   "--view", "0", "--format", "png", "--scale", "%g" % copy_scale,
                                   "--output", "-"], capture_output=True, check=True).stdout
        check(png == exported, label + "its bytes are velmora-export's at --scale %g" % copy_scale)
        svg = clipboard(session, "image/svg+xml")
        check(svg.startswith(b"<?xml") or svg.startswith(b"<svg"),
              label + "the SVG is an SVG document")
        size_attributes = re.search(rb'<svg [^>]*width="(\d+)" height="(\d+)"', svg)
        svg_size = tuple(int(v) for v in size_attributes.groups()) if size_attributes else None
        check(svg_size == inside,
              label + "the SVG is the same picture, the strip's inside (%s)" % (svg_size,))

        session.run("xdotool", "key", "ctrl+c")
        table = subprocess.run([exporter, "table", "--circuit", "cz", "--marked", "0"],
                               capture_output=True, check=True).stdout.decode()
        text = clipboard_when(session, "UTF8_STRING", lambda data: data.startswith(b"1")).decode()
        check(text == table.replace("\r\n", "\n"),
              label + "Ctrl+C gives the window's table as text (%r)" % text[:40])
        html = clipboard(session, "text/html").decode(errors="replace")
        rows = re.findall(r"<tr>(.*?)</tr>", html, re.S)
        labels = [re.sub(r"<[^>]*>", "", re.findall(r"<t[hd][^>]*>.*?</t[hd]>", row)[0])
                  for row in rows[1:]]
        kets = ["|00\u27e9", "|01\u27e9", "|10\u27e9", "|11\u27e9"]
        check(html.count("<table") == 1 and len(rows) == 5 and labels == kets,
              label + "text/html holds a table: a header row and the rows |00⟩ to |11⟩ (%s)"
              % labels)
    finally:
        session.close()


def main(program, exporter):
    for ratio in ("1", "2"):
        copy_strip(program, exporter, ratio)
    return check.exit_code()


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
