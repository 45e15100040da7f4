#!/usr/bin/env python3
# SPDX-License-Identifier: Apache-2.0
"""Without a display, or where the window cannot open, the program says where it tried and
why in one line and exits non-zero, without aborting."""
import os
import subprocess
import sys

program = sys.argv[1]


def free_display(start):
    """A display number with no X server, from start on."""
    number = start
    while os.path.exists("/tmp/.X11-unix/X%d" % number) or os.path.exists("/tmp/.X%d-lock" % number):
        number += 1
    return ":%d" % number


failures = 0
base = {k: v for k, v in os.environ.items()
        if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_RUNTIME_DIR")}
unreachable, tried, other = free_display(197), free_display(47), free_display(41)
cases = (
    ("no DISPLAY", [], base, "velmora: no display to open the window on (DISPLAY is not set)"),
    ("unreachable DISPLAY", [], dict(base, DISPLAY=unreachable),
     "velmora: cannot open the window on display %s: could not connect to display %s"
     % (unreachable, unreachable)),
    # The display of the command line is the one tried, not the environment's.
    ("-display over DISPLAY", ["-display", tried], dict(base, DISPLAY=other),
     "velmora: cannot open the window on display %s: could not connect to display %s"
     % (tried, tried)),
    # The fatal message, not the warning about XDG_RUNTIME_DIR logged before it.
    ("eglfs without a graphics device", [], dict(base, QT_QPA_PLATFORM="eglfs"),
     "velmora: cannot open the window on the eglfs platform: Could not find DRM device!"),
    # The user's words are shown, not sent: no escape sequence reaches the terminal.
    ("control bytes in -display", ["-display", tried + "\x1b[2J"], base,
     "velmora: cannot open the window on display %s\\x1b[2J: could not connect to display %s\\x1b[2J"
     % (tried, tried)),
    # The display failed, not the platform named.
    ("xcb with a bad DISPLAY", [], dict(base, QT_QPA_PLATFORM="xcb", DISPLAY=":bad"),
     "velmora: cannot open the window on display :bad: could not connect to display :bad"),
    ("unknown platform", ["-platform", "nowhere"], base,
     'velmora: cannot open the window on the nowhere platform: '
     'Could not find the Qt platform plugin "nowhere" in ""'),
)
# Without a framebuffer the window cannot be made: an exit, not an abort.
if not os.path.exists("/dev/fb0"):
    cases += (("linuxfb without a framebuffer", [], dict(base, QT_QPA_PLATFORM="linuxfb"),
               "velmora: cannot open the window on the linuxfb platform: "
               "Cannot create window: no screens available"),)
for label, arguments, env, expected in cases:
    run = subprocess.run([program] + arguments, env=env, capture_output=True, text=True,
                         timeout=30)
    good = run.returncode == 1 and run.stderr == expected + "\n" and run.stdout == ""
    print(("ok    " if good else "FAIL  ") + "%s: exit %d, %r" % (label, run.returncode, run.stderr))
    failures += not good
print("%d failed" % failures)
sys.exit(1 if failures else 0)
