#!/usr/bin/env python3
# SPDX-License-Identifier: Apache-2.0
"""With no font that has the Japanese glyphs the window still opens and keeps running, and
the program says which fonts to install: no fonts at all on the offscreen platform, and only
DejaVu in a real X server, also when DejaVu claims to write Japanese. The minimal platform draws
no text, whatever is installed, and the line says that instead."""
import os
import subprocess
import sys
import tempfile
import time

from xsession import XSession

LINE = "install fonts-noto-cjk"
MINIMAL = "velmora: the minimal platform draws no text\n"
program = sys.argv[1]


def check(label, env, line=LINE):
    """Runs the window until it prints the line, then checks that it is still running."""
    with tempfile.TemporaryFile("w+") as err:
        app = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL, stderr=err, text=True)
        deadline = time.time() + 60  # a sanitized program on a loaded machine starts slowly
        said = False
        while time.time() < deadline and app.poll() is None and not said:
            time.sleep(0.2)
            err.seek(0)
            said = line in err.read()
        time.sleep(1)  # the line comes after the first frame; the window must outlive it
        running = app.poll() is None
        if running:
            app.terminate()
        app.wait(timeout=10)
        err.seek(0)
        text = err.read()
    # Only the true line: no font to install where no text is drawn.
    good = said and running and (line == LINE or LINE not in text)
    print(("ok    " if good else "FAIL  ") + "%s: %s, %r" %
          (label, "running" if running else "ended with %d" % app.returncode, text))
    return good


with tempfile.TemporaryDirectory() as folder:
    def fontconfig(name, dirs, extra=""):
        path = os.path.join(folder, name)
        with open(path, "w") as conf:
            conf.write('<?xml version="1.0"?>\n<fontconfig>%s%s<cachedir>%s</cachedir></fontconfig>\n'
                       % ("".join("<dir>%s</dir>" % d for d in dirs), extra,
                          os.path.join(folder, "cache-" + name)))
        return path

    no_fonts = fontconfig("none.conf", [])
    dejavu = fontconfig("dejavu.conf", ["/usr/share/fonts/truetype/dejavu"])
    # A Latin font that says it writes Japanese: fontconfig offers it for Japanese, and it draws
    # empty boxes.
    claiming = fontconfig("claiming.conf", ["/usr/share/fonts/truetype/dejavu"],
                          '<match target="scan"><edit name="lang" mode="assign"><langset>'
                          '<string>en</string><string>ja</string></langset></edit></match>')
    base = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
    results = [
        check("no fonts, offscreen", dict(base, FONTCONFIG_FILE=no_fonts, QT_QPA_PLATFORM="offscreen")),
        check("no fonts, minimal", dict(base, FONTCONFIG_FILE=no_fonts, QT_QPA_PLATFORM="minimal"),
              MINIMAL),
        check("installed fonts, minimal", dict(base, QT_QPA_PLATFORM="minimal"), MINIMAL),
    ]
    session = XSession()
    try:
        results.append(check("only DejaVu, X server", dict(session.env, FONTCONFIG_FILE=dejavu)))
        listed = subprocess.run(["fc-list", ":lang=ja", "family"], capture_output=True, text=True,
                                env=dict(base, FONTCONFIG_FILE=claiming)).stdout
        results.append(check("DejaVu claiming Japanese, X server",
                             dict(session.env, FONTCONFIG_FILE=claiming)) and "DejaVu" in listed)
        if "DejaVu" not in listed:
            print("FAIL  the setup: fontconfig does not list DejaVu for Japanese: %r" % listed)
    finally:
        session.close()

failures = results.count(False)
print("%d failed" % failures)
sys.exit(1 if failures else 0)
