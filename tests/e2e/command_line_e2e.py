#!/usr/bin/env python3
# SPDX-License-Identifier: Apache-2.0
"""--help, --version and a bad option answer at once, with and without a display, on the right
stream and with the right exit status; the toolkit's own -display still opens the window.
    command_line_e2e.py VELMORA VELMORA_EXPORT VERSION"""
import os
import subprocess
import sys

from xsession import XSession

velmora, export, version = sys.argv[1:4]
failures = 0


def check(label, good, detail):
    global failures
    print(("ok    " if good else "FAIL  ") + label + ("" if good else ": " + detail))
    failures += not good


def one_line(text, prefix, *parts):
    lines = text.splitlines()
    return len(lines) == 1 and lines[0].startswith(prefix) and all(p in lines[0] for p in parts)


export_help = subprocess.run([export, "--help"], capture_output=True, text=True).stdout
# (arguments, exit status, standard output's test, standard error's test)
cases = [
    ([velmora, "--version"], 0, lambda out: out == "velmora %s\n" % version, ""),
    ([velmora, "-v"], 0, lambda out: out == "velmora %s\n" % version, ""),
    ([velmora, "--help"], 0,
     lambda out: out.startswith("Usage: velmora ") and "--version" in out and "-display" in out, ""),
    ([velmora, "-platform", "offscreen", "--help"], 0, lambda out: out.startswith("Usage: "), ""),
    ([export, "--version"], 0, lambda out: out == "velmora-export %s\n" % version, ""),
    ([export, "-h"], 0, lambda out: out == export_help and "--marked" in out, ""),
    ([velmora, "--bogus"], 2, lambda out: out == "",
     lambda err: one_line(err, "velmora: ", "'--bogus'")),
    ([velmora, "stray"], 2, lambda out: out == "", lambda err: one_line(err, "velmora: ", "'stray'")),
    ([velmora, "-display"], 2, lambda out: out == "",
     lambda err: one_line(err, "velmora: ", "-display")),
]

no_display = {k: v for k, v in os.environ.items()
              if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
session = XSession()
try:
    for where, env in (("no display", no_display), ("a display", session.env)):
        for arguments, status, out_ok, err_ok in cases:
            label = "%s with %s" % (" ".join([os.path.basename(arguments[0])] + arguments[1:]),
                                    where)
            try:
                run = subprocess.run(arguments, env=env, capture_output=True, text=True, timeout=20)
            except subprocess.TimeoutExpired:
                check(label, False, "still running after 20 s: it opened a window")
                continue
            good_err = run.stderr == "" if err_ok == "" else err_ok(run.stderr)
            check(label, run.returncode == status and out_ok(run.stdout) and good_err,
                  "exit %d, stdout %r, stderr %r" % (run.returncode, run.stdout[:200], run.stderr))

    # -display names the X server on the command line alone.
    try:
        session.launch(velmora, args=["-display", session.display], tries=1,
                       env={"DISPLAY": None, "WAYLAND_DISPLAY": None, "QT_QPA_PLATFORM": None})
        opened, why = True, ""
    except RuntimeError as error:
        opened, why = False, str(error)
    check("velmora -display DISPLAY opens the window there", opened, why)
finally:
    session.close()
print("%d failed" % failures)
sys.exit(1 if failures else 0)
