#!/usr/bin/env python3
# SPDX-License-Identifier: Apache-2.0
"""Reading aids in a real X server: the captions' language whatever the locale, a tooltip window
over a strip arrow, and the help page opened with F1 and closed with Escape; on a Japanese
desktop, the tooltip, the help and the save dialog in Japanese. With
VELMORA_SHOTS=DIR the screenshots are kept there as PNG files."""
import os
import subprocess
import sys
import time

from window_map import COMMAND2, PICTURE2, Checks, inside
from xsession import Window, XSession, wait_for

check = Checks()
# The four buttons' column, in window pixels.
BUTTONS = (680, 96, 845, 260)
HELP_CAPTION = "Velmora Help"
JAPANESE_HELP_CAPTION = "Velmora ヘルプ"
JAPANESE_SAVE_CAPTION = "図に名前を付けて保存"


def buttons_of(window):
    return window.steady_shot().region(*BUTTONS)


def check_captions(session, program):
    # The same locale with and without --language ja: the CJK face that the captions are drawn
    # in may follow the locale, the language may not.
    for locale in ("C", "en_US.UTF-8", "ja_JP.UTF-8"):
        shots = {}
        for language in (None, "ja", "en"):
            window = session.launch(program, locale=locale, language=language)
            shots[language] = buttons_of(window)
            window.stop()
        check(shots[None] == shots["ja"], "LANG=%s starts with the Japanese captions" % locale)
        check(shots["en"] != shots["ja"], "LANG=%s: --language en changes the captions" % locale)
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
    x, y = (a + b for a, b in zip((left, top), inside(PICTURE2, 3364, 333)))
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
                    tip = Window(session, wid)
    return tip, x, y


def check_tooltip_and_help(session, program):
    window = session.launch(program)
    left, top, _, _ = window.geometry()
    tip, x, y = tooltip_over_arrow(session, window)
    check(tip is not None, "a tooltip window appears over a strip arrow")
    if tip is not None:
        tx, ty, tw, th = tip.geometry()
        check(tw <= 640, "the tooltip wraps (%d pixels wide)" % tw)
        check(abs(tx - x) < 300 and abs(ty - y) < 100, "the tooltip is next to the pointer")
        right = max(left + 640, tx + tw) + 8
        bottom = max(top + 330, ty + th) + 8
        session.screen(left, top, right - left, bottom - top, "strip-tooltip.png")

    # Real key presses go to the window with the focus; a click on the background gives it.
    window.click(1000, 500, changes=False)
    session.run("xdotool", "key", "F1")
    help_window = session.window_titled(HELP_CAPTION)
    check(help_window is not None, "F1 opens the help window")
    if help_window is not None:
        def blue_in_help():
            image = help_window.shot("help.png")
            pixels = [image.pixel(px, py) for py in range(0, image.height, 2)
                      for px in range(0, image.width, 2)]
            return sum(1 for p in pixels if p[2] > 150 and p[0] < 60 and p[1] < 60)
        blue = wait_for(lambda: blue_in_help() > 10, step=0.5) and blue_in_help()
        check(bool(blue), "the help shows pictures with blue arrows (%d pixels)" % blue)
        help_window.key("Escape", settle=0)
        gone = wait_for(lambda: session.window_titled(HELP_CAPTION, timeout=0) is None)
        check(bool(gone), "Escape closes the help window")
    window.stop()

    if os.environ.get("VELMORA_SHOTS"):
        for language, name in (("en", "window-english.png"), (None, "window-japanese.png")):
            window = session.launch(program, language=language)
            before = window.steady_shot()
            window.click(*COMMAND2)
            window.steady_shot(unlike=before)
            window.shot(name)
            window.stop()


def tooltip_pixels(session, program, language):
    window = session.launch(program, locale="ja_JP.UTF-8", language=language)
    tip, _, _ = tooltip_over_arrow(session, window)
    pixels = None
    if tip is not None:
        time.sleep(0.5)
        pixels = tip.shot().data
    return window, tip, pixels


def check_japanese_desktop(session, program):
    """On a Japanese desktop the tooltips, the help and Qt's dialogs are Japanese."""
    window, _, english = tooltip_pixels(session, program, "en")
    window.stop()
    window, tip, japanese = tooltip_pixels(session, program, None)
    check(japanese is not None, "LANG=ja_JP.UTF-8: a tooltip window appears over a strip arrow")
    check(japanese is not None and english is not None and japanese != english,
          "LANG=ja_JP.UTF-8: the tooltip is not the English one")
    left, top, _, _ = window.geometry()
    if tip is not None:
        tx, ty, tw, th = tip.geometry()
        session.screen(left, top, max(left + 640, tx + tw) + 8 - left,
                       max(top + 330, ty + th) + 8 - top, "strip-tooltip-ja.png")
    window.click(1000, 500, changes=False)
    session.run("xdotool", "key", "F1")
    help_window = session.window_titled(JAPANESE_HELP_CAPTION)
    check(help_window is not None, "LANG=ja_JP.UTF-8: F1 opens the help titled in Japanese")
    if help_window is not None:
        time.sleep(1)
        help_window.shot("help-ja.png")
        help_window.key("Escape", settle=0)
        wait_for(lambda: session.window_titled(JAPANESE_HELP_CAPTION, timeout=0) is None)
    # Ctrl+S saves the strip's picture: Qt's file dialog, titled and labelled in Japanese.
    window.click(1000, 500, changes=False)
    session.run("xdotool", "key", "ctrl+s")
    dialog = session.window_titled(JAPANESE_SAVE_CAPTION)
    check(dialog is not None, "LANG=ja_JP.UTF-8: the save dialog is titled in Japanese")
    if dialog is not None:
        time.sleep(1)
        dialog.shot("save-dialog-ja.png")
        dialog.key("Escape", settle=0)
    window.stop()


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
