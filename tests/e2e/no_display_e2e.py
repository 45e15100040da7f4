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

# The same lines in the reader's language: the first of LC_ALL, LC_MESSAGES and LANG that is set,
# --language forcing. Each case: its arguments and environment, then the English and the Japanese.
# A cause in the toolkit's own words (eglfs's) stays as the toolkit gives it.
locale_free = {k: v for k, v in base.items() if k not in ("LC_ALL", "LC_MESSAGES", "LANG")}
readers = (
    ("LANG=ja_JP.UTF-8", dict(LANG="ja_JP.UTF-8"), [], "ja"),
    ("LC_ALL=C over LANG=ja_JP.UTF-8", dict(LC_ALL="C", LANG="ja_JP.UTF-8"), [], "en"),
    ("LC_ALL=C, --language ja", dict(LC_ALL="C"), ["--language", "ja"], "ja"),
    ("LANG=ja_JP.UTF-8, --language en", dict(LANG="ja_JP.UTF-8"), ["--language", "en"], "en"),
)
worded = (
    ("no DISPLAY", [], {}, None,
     {"en": "velmora: no display to open the window on (DISPLAY is not set)",
      "ja": "velmora: ウィンドウを開くディスプレイがありません（DISPLAY が設定されていません）"}),
    ("unreachable DISPLAY", [], dict(DISPLAY=unreachable), None,
     {"en": "velmora: cannot open the window on display %s: could not connect to display %s"
            % (unreachable, unreachable),
      "ja": "velmora: ディスプレイ %s にウィンドウを開けません：ディスプレイ %s に接続できません"
            % (unreachable, unreachable)}),
    ("no DISPLAY named to xcb", [], dict(QT_QPA_PLATFORM="xcb"), None,
     {"en": "velmora: no display to open the window on (DISPLAY is not set)",
      "ja": "velmora: ウィンドウを開くディスプレイがありません（DISPLAY が設定されていません）"}),
    ("eglfs without a graphics device", [], dict(QT_QPA_PLATFORM="eglfs"), None,
     {"en": "velmora: cannot open the window on the eglfs platform: Could not find DRM device!",
      "ja": "velmora: eglfs プラットフォームでウィンドウを開けません：Could not find DRM device!"}),
    ("--help to a full standard output", ["--help"], {}, "/dev/full",
     {"en": "velmora: cannot write to standard output: No space left on device",
      "ja": "velmora: 標準出力に書き込めません：ディスクに空きがありません"}),
)
for label, arguments, more, output, expected in worded:
    for reader, locale, forced, language in readers:
        env = dict(locale_free, **locale, **more)
        with open(output or os.devnull, "w") as out:
            run = subprocess.run([program] + arguments + forced, env=env, stdout=out,
                                 stderr=subprocess.PIPE, text=True, timeout=30)
        good = run.returncode == 1 and run.stderr == expected[language] + "\n"
        print(("ok    " if good else "FAIL  ") + "%s, %s: exit %d, %r"
              % (label, reader, run.returncode, run.stderr))
        failures += not good
# A scale factor that is dropped is said once the window has started: on the minimal platform,
# which says in its turn that it draws no text.
for reader, locale, forced, language in readers:
    env = dict(locale_free, **locale, QT_QPA_PLATFORM="minimal", QT_SCALE_FACTOR="100")
    process = subprocess.Popen([program] + forced, env=env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.PIPE, text=True)
    try:
        _, errors = process.communicate(timeout=5)
    except subprocess.TimeoutExpired:
        process.kill()
        _, errors = process.communicate()
    said = [line for line in errors.splitlines() if line.startswith("velmora: ")]
    wanted = {"en": ["velmora: QT_SCALE_FACTOR '100' is not a number from 0.5 to 12; ignored",
                     "velmora: the minimal platform draws no text"],
              "ja": ["velmora: QT_SCALE_FACTOR の値 '100' は 0.5 から 12 までの数ではないので、無視します",
                     "velmora: minimal プラットフォームでは文字が描かれません"]}[language]
    good = said == wanted
    print(("ok    " if good else "FAIL  ") + "a dropped scale factor, %s: %r" % (reader, said))
    failures += not good
print("%d failed" % failures)
sys.exit(1 if failures else 0)
