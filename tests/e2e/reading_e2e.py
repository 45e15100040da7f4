#!/usr/bin/env python3
# SPDX-License-Identifier: Apache-2.0
"""Reading aids in a real X server: the captions' language whatever the locale, a tooltip window
over a strip arrow, and the help page opened with F1 and closed with Escape; on a Japanese
desktop, the tooltip, the help and the save dialog in Japanese. With
VELMORA_SHOTS=DIR the screenshots are kept there as PNG files."""
import os
import subprocess
import sys
import tempfile
import time

from window_map import CAPTION, COMMAND2, PICTURE2, Checks
from xsession import WINDOW_DEADLINE, Window, XSession, read_ppm, wait_for

check = Checks()
# The four buttons' column, in window pixels.
BUTTONS = (680, 96, 845, 260)
HELP_CAPTION = "Velmora Help"
JAPANESE_HELP_CAPTION = "Velmora ヘルプ"
JAPANESE_SAVE_CAPTION = "図に名前を付けて保存"


def launch(session, program, args=(), lang=None, tries=2):
    """The program started and its window on screen. A start whose window does not come is
    reported with what the program said and tried once more: on a loaded machine a window has
    been seen to miss the deadline, and a slow start must make the test slow, not red."""
    env = dict(session.env)
    if lang is not None:
        env.update(LANG=lang, LC_ALL=lang, LANGUAGE="")
    what = "%s %s (LANG=%s)" % (program, " ".join(args), lang)
    for attempt in range(1, tries + 1):
        with tempfile.TemporaryFile(mode="w+") as err:
            app = subprocess.Popen([program, *args], env=env, stdout=subprocess.DEVNULL,
                                   stderr=err)
            found = wait_for_window(session, CAPTION, app=app)
            if found:
                window = Window(session, found)
                window.steady_shot()  # drawn, not only mapped
                return app, window
            status = app.poll()
            if status is None:
                app.terminate()
                app.wait(timeout=10)
            err.seek(0)
            said = err.read()[-2000:]
        problem = "no window for %s, try %d of %d: %s; it wrote %r" % (
            what, attempt, tries, "still running" if status is None else "ended with %d" % status,
            said)
        if attempt == tries:
            raise RuntimeError(problem)
        print("note: " + problem, flush=True)


def wait_for_window(session, caption, timeout=WINDOW_DEADLINE, app=None):
    """The window's id once it is on screen; None at the deadline (at once for timeout 0), or as
    soon as app, when given, has ended."""
    deadline = time.time() + timeout
    while True:
        found = session.run("xdotool", "search", "--onlyvisible", "--name", "^" + caption + "$",
                            check=False).stdout.split()
        if found:
            return found[0]
        if time.time() >= deadline or (app is not None and app.poll() is not None):
            return None
        time.sleep(0.1)


def window_named(session, title, timeout=WINDOW_DEADLINE):
    """A window of the program whose _NET_WM_NAME is title, as UTF-8: xdotool's --name reads
    WM_NAME, where Qt writes a title that is not Latin-1 in another encoding."""
    deadline = time.time() + timeout
    while True:
        for wid in session.run("xdotool", "search", "--onlyvisible", "--class", "velmora",
                               check=False).stdout.split():
            prop = session.run("xprop", "-id", wid, "_NET_WM_NAME", check=False).stdout
            if prop.strip().endswith('"%s"' % title):
                return wid
        if time.time() >= deadline:
            return None
        time.sleep(0.2)


def stop(app):
    app.terminate()
    app.wait(timeout=10)


def screen(session, left, top, width, height, name=None):
    png = subprocess.run(["import", "-window", "root", "-crop",
                          "%dx%d+%d+%d" % (width, height, left, top), "png:-"],
                         env=session.env, check=True, capture_output=True).stdout
    shots = os.environ.get("VELMORA_SHOTS")
    if name and shots:
        with open(os.path.join(shots, name), "wb") as out:
            out.write(png)
    ppm = subprocess.run(["convert", "png:-", "ppm:-"], input=png, check=True,
                         capture_output=True).stdout
    return read_ppm(ppm)


def buttons_of(window):
    return window.steady_shot().region(*BUTTONS)


def geometry(session, wid):
    return Window(session, wid).geometry()


def check_captions(session, program):
    # The same locale with and without --language ja: the CJK face that the captions are drawn
    # in may follow the locale, the language may not.
    for lang in ("C", "en_US.UTF-8", "ja_JP.UTF-8"):
        shots = {}
        for label, args in (("default", []), ("ja", ["--language", "ja"]),
                            ("en", ["--language", "en"])):
            app, window = launch(session, program, args, lang=lang)
            shots[label] = buttons_of(window)
            stop(app)
        check(shots["default"] == shots["ja"], "LANG=%s starts with the Japanese captions" % lang)
        check(shots["en"] != shots["ja"], "LANG=%s: --language en changes the captions" % lang)
    bad = subprocess.run([program, "--language", "fr"], env=session.env, capture_output=True,
                         text=True, timeout=30)
    check(bad.returncode == 2 and "'fr'" in bad.stderr,
          "an unknown language is refused (exit %d, %r)" % (bad.returncode, bad.stderr))


def tooltip_over_arrow(session, window):
    """Runs CZ and rests the pointer on world 0's first qubit after CZ (a bold blue down arrow
    at X 3364, upper row); returns the tooltip window and the pointer's place."""
    left, top, _, _ = window.geometry()
    before = window.steady_shot()
    window.click(*COMMAND2)
    window.steady_shot(unlike=before)
    x = left + PICTURE2[0] + 1 + 3364 // 15
    y = top + PICTURE2[1] + 1 + 333 // 15
    tip = None
    deadline = time.time() + 30
    while tip is None and time.time() < deadline:
        # A tooltip comes when the pointer rests; on a busy machine, ask again after a while.
        session.run("xdotool", "mousemove", str(x), str(y - 1))
        time.sleep(0.1)
        session.run("xdotool", "mousemove", str(x), str(y))
        rest = time.time() + 3
        while tip is None and time.time() < rest:
            time.sleep(0.2)
            for wid in session.run("xdotool", "search", "--onlyvisible", "--class", "velmora",
                                   check=False).stdout.split():
                if wid != window.wid:
                    tip = wid
    return tip, x, y


def check_tooltip_and_help(session, program):
    app, window = launch(session, program)
    left, top, _, _ = window.geometry()
    tip, x, y = tooltip_over_arrow(session, window)
    check(tip is not None, "a tooltip window appears over a strip arrow")
    if tip is not None:
        tx, ty, tw, th = geometry(session, tip)
        check(tw <= 640, "the tooltip wraps (%d pixels wide)" % tw)
        check(abs(tx - x) < 300 and abs(ty - y) < 100, "the tooltip is next to the pointer")
        right = max(left + 640, tx + tw) + 8
        bottom = max(top + 330, ty + th) + 8
        screen(session, left, top, right - left, bottom - top, "strip-tooltip.png")

    # Real key presses go to the window with the focus; a click on the background gives it.
    window.click(1000, 500, changes=False)
    session.run("xdotool", "key", "F1")
    help_id = wait_for_window(session, HELP_CAPTION)
    check(help_id is not None, "F1 opens the help window")
    if help_id is not None:
        def blue_in_help():
            hx, hy, hw, hh = geometry(session, help_id)
            image = screen(session, hx, hy, hw, hh, "help.png")
            pixels = [image.pixel(px, py) for py in range(0, image.height, 2)
                      for px in range(0, image.width, 2)]
            return sum(1 for p in pixels if p[2] > 150 and p[0] < 60 and p[1] < 60)
        blue = wait_for(lambda: blue_in_help() > 10, step=0.5) and blue_in_help()
        check(bool(blue), "the help shows pictures with blue arrows (%d pixels)" % blue)
        session.run("xdotool", "windowfocus", "--sync", help_id, check=False)
        session.run("xdotool", "key", "Escape")
        gone = wait_for(lambda: wait_for_window(session, HELP_CAPTION, timeout=0) is None)
        check(bool(gone), "Escape closes the help window")
    stop(app)

    if os.environ.get("VELMORA_SHOTS"):
        for args, name in ((["--language", "en"], "window-english.png"), ([], "window-japanese.png")):
            app, window = launch(session, program, args)
            before = window.steady_shot()
            window.click(*COMMAND2)
            window.steady_shot(unlike=before)
            l, t, w, h = window.geometry()
            screen(session, l, t, w, h, name)
            stop(app)


def tooltip_pixels(session, program, args):
    app, window = launch(session, program, args, lang="ja_JP.UTF-8")
    tip, _, _ = tooltip_over_arrow(session, window)
    pixels = None
    if tip is not None:
        time.sleep(0.5)
        pixels = screen(session, *geometry(session, tip), name=None).data
    return app, window, tip, pixels


def check_japanese_desktop(session, program):
    """On a Japanese desktop the tooltips, the help and Qt's dialogs are Japanese."""
    app, _, _, english = tooltip_pixels(session, program, ["--language", "en"])
    stop(app)
    app, window, tip, japanese = tooltip_pixels(session, program, [])
    check(japanese is not None, "LANG=ja_JP.UTF-8: a tooltip window appears over a strip arrow")
    check(japanese is not None and english is not None and japanese != english,
          "LANG=ja_JP.UTF-8: the tooltip is not the English one")
    left, top, _, _ = window.geometry()
    if tip is not None:
        tx, ty, tw, th = geometry(session, tip)
        screen(session, left, top, max(left + 640, tx + tw) + 8 - left,
               max(top + 330, ty + th) + 8 - top, "strip-tooltip-ja.png")
    window.click(1000, 500, changes=False)
    session.run("xdotool", "key", "F1")
    help_id = window_named(session, JAPANESE_HELP_CAPTION)
    check(help_id is not None, "LANG=ja_JP.UTF-8: F1 opens the help titled in Japanese")
    if help_id is not None:
        time.sleep(1)
        screen(session, *geometry(session, help_id), name="help-ja.png")
        session.run("xdotool", "windowfocus", "--sync", help_id, check=False)
        session.run("xdotool", "key", "Escape")
        wait_for(lambda: window_named(session, JAPANESE_HELP_CAPTION, timeout=0) is None)
    # Ctrl+S saves the strip's picture: Qt's file dialog, titled and labelled in Japanese.
    window.click(1000, 500, changes=False)
    session.run("xdotool", "key", "ctrl+s")
    dialog = window_named(session, JAPANESE_SAVE_CAPTION)
    check(dialog is not None, "LANG=ja_JP.UTF-8: the save dialog is titled in Japanese")
    if dialog is not None:
        time.sleep(1)
        screen(session, *geometry(session, dialog), name="save-dialog-ja.png")
        session.run("xdotool", "windowfocus", "--sync", dialog, check=False)
        session.run("xdotool", "key", "Escape")
    stop(app)


def main(program):
    session = XSession()
    try:
        check_captions(session, program)
        check_tooltip_and_help(session, program)
        check_japanese_desktop(session, program)
    finally:
        session.close()
    return check.exit_code()


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
