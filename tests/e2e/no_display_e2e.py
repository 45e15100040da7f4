#!/usr/bin/env python3
# SPDX-License-Identifier: Apache-2.0
"""Without a display the program says so in one line and exits non-zero, without aborting."""
import os
import subprocess
import sys

program = sys.argv[1]
failures = 0
base = {k: v for k, v in os.environ.items()
        if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
for label, env in (("no DISPLAY", base), ("unreachable DISPLAY", dict(base, DISPLAY=":197"))):
    run = subprocess.run([program], env=env, capture_output=True, text=True, timeout=30)
    lines = run.stderr.strip().splitlines()
    good = (run.returncode == 1 and len(lines) == 1 and lines[0].startswith("velmora: ")
            and "display" in lines[0] and run.stdout == "")
    print(("ok    " if good else "FAIL  ") + "%s: exit %d, %r" % (label, run.returncode, run.stderr))
    failures += not good
print("%d failed" % failures)
sys.exit(1 if failures else 0)
