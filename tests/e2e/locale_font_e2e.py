#!/usr/bin/env python3
# SPDX-License-Identifier: Apache-2.0
"""The window's fixed layout whatever the desktop's language: after a CZ run and after a CX run,
the window under ja_JP.UTF-8 is pixel for pixel the window under C.UTF-8, with the fonts the
machine has and with VL Gothic as its only Japanese font. ja_JP.UTF-8 is compiled into a private
folder (LOCPATH) when the machine lacks it. With VELMORA_SHOTS=DIR the screenshots are kept."""
import os
import subprocess
import sys
import tempfile

from window_map import COMMAND1, COMMAND2, Checks
from xsession import XSession

check = Checks()
program = sys.argv[1]
JAPANESE = "ja_JP.UTF-8"


def japanese_locale(folder):
    """Environment that makes ja_JP.UTF-8 available to the C library."""
    have = subprocess.run(["locale", "-a"], capture_output=True, text=True).stdout.split()
    if any(name.lower().replace("-", "") == "ja_jp.utf8" for name in have):
        return {}
    path = os.path.join(folder, "locales")
    os.makedirs(path, exist_ok=True)
    made = subprocess.run(["localedef", "-i", "ja_JP", "-f", "UTF-8", os.path.join(path, JAPANESE)],
                          capture_output=True, text=True)
    if made.returncode not in (0, 1):  # 1: made, with warnings
        raise RuntimeError("localedef could not make %s: %s" % (JAPANESE, made.stderr))
    return {"LOCPATH": path}


def fontconfig(folder, name, dirs):
    path = os.path.join(folder, name)
    with open(path, "w") as conf:
        conf.write('<?xml version="1.0"?>\n<fontconfig>%s<cachedir>%s</cachedir></fontconfig>\n'
                   % ("".join("<dir>%s</dir>" % d for d in dirs), os.path.join(folder, "cache")))
    return path


def shots(session, locale, env, label):
    """The window after a CZ run and after a CX run."""
    window = session.launch(program, locale=locale, env=env)
    with open("/proc/%d/environ" % window.app.pid, "rb") as environ:
        seen = environ.read().split(b"\0")
    # Alike pixels prove nothing about a locale that never reached the program.
    check(("LC_ALL=" + locale).encode() in seen, "%s: the window runs under LC_ALL=%s" % (label, locale))
    taken = []
    start = window.steady_shot()
    window.click(*COMMAND2)
    taken.append(window.steady_shot(unlike=start))
    before = taken[-1]
    window.click(*COMMAND1)
    window.click(*COMMAND2)
    taken.append(window.steady_shot(unlike=before))
    keep = os.environ.get("VELMORA_SHOTS")
    for run, image in zip(("cz", "cx"), taken):
        if keep:
            with open(os.path.join(keep, "locale-%s-%s.ppm" % (label, run)), "wb") as out:
                out.write(b"P6\n%d %d\n255\n" % (image.width, image.height) + image.data)
    window.stop()
    return taken


def differing(a, b):
    """How many pixels differ and the box around them."""
    if (a.width, a.height) != (b.width, b.height):
        return -1, None
    count, box = 0, None
    for y in range(a.height):
        row = 3 * a.width * y
        if a.data[row:row + 3 * a.width] == b.data[row:row + 3 * a.width]:
            continue
        for x in range(a.width):
            if a.pixel(x, y) != b.pixel(x, y):
                count += 1
                box = (x, y, x, y) if box is None else (min(box[0], x), min(box[1], y),
                                                        max(box[2], x), max(box[3], y))
    return count, box


with tempfile.TemporaryDirectory() as folder:
    locale_env = japanese_locale(folder)
    setups = [("installed fonts", None),
              ("VL Gothic only", fontconfig(folder, "vlgothic.conf",
                                            ["/usr/share/fonts/truetype/dejavu",
                                             "/usr/share/fonts/truetype/vlgothic"]))]
    session = XSession()
    try:
        for setup, conf in setups:
            by_locale = {}
            for lang in ("C.UTF-8", JAPANESE):
                env = dict(locale_env, **({"FONTCONFIG_FILE": conf} if conf else {}))
                by_locale[lang] = shots(session, lang, env, "%s-%s" % (setup.split()[0], lang))
            for run, c_shot, ja_shot in zip(("CZ", "CX"), *by_locale.values()):
                count, box = differing(c_shot, ja_shot)
                check(count == 0, "%s, after a %s run: %s under %s as under C.UTF-8 (%d pixels "
                      "differ, in %s)" % (setup, run, "the window", JAPANESE, count, box))
    finally:
        session.close()
sys.exit(check.exit_code())
