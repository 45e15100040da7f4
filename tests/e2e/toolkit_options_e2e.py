#!/usr/bin/env python3
# SPDX-License-Identifier: Apache-2.0
"""velmora's copy of the toolkit's own options against the Qt in use, under a real X server:
QApplication and the X11 plugin take each option of the list out of the arguments, with its
value where the list says it has one, and leave the next argument alone."""
import subprocess
import sys

from window_map import Checks
from xsession import XSession

check = Checks()
probe = sys.argv[1]

session = XSession()
try:
    # Values that let the toolkit start: the X server's own display, a real platform and style.
    values = {"platform": "xcb", "display": session.env["DISPLAY"], "style": "fusion",
              "stylesheet": "/dev/null", "qwindowgeometry": "100x100", "geometry": "100x100"}
    listed = subprocess.run([probe, "--list"], capture_output=True, text=True,
                            check=True).stdout.split("\n")
    options = [line.split(" ", 1) for line in listed if line]
    check(len(options) > 10, "the list holds the toolkit's options (%d)" % len(options))
    for kind, name in options:
        arguments = ["-" + name] + ([values.get(name, "velmora-probe")] if kind == "value" else [])
        run = subprocess.run([probe] + arguments + ["KEPT"], env=dict(session.env,
                             QT_QPA_PLATFORM="xcb"), capture_output=True, text=True, timeout=60)
        left = run.stdout.split()
        check(run.returncode == 0 and left == ["KEPT"],
              "-%s (%s): Qt takes it%s and leaves the next argument (left %s)"
              % (name, kind, " with its value" if kind == "value" else "", left))
finally:
    session.close()
sys.exit(check.exit_code())
