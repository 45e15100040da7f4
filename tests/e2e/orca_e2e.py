#!/usr/bin/env python3
# SPDX-License-Identifier: Apache-2.0
"""A blind student's whole CZ run, by keyboard, with Orca itself: each command in Japanese and in
English, checked on what Orca's debug log says it speaks ("SPEECH OUTPUT:" lines). Runs inside
its own D-Bus session, with its own accessibility bus, speech server and HOME. Orca will not start
while another Orca runs, so one test holds both languages under a lock of the whole machine.

With --transcript FILE, what Orca spoke at each step is written there as Markdown."""
import fcntl
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

PROGRAM = sys.argv[1]
TRANSCRIPT = sys.argv[sys.argv.index("--transcript") + 1] if "--transcript" in sys.argv else None
LOCK = "/tmp/velmora-orca-e2e.lock"
# How long Orca may take to speak after a key; a loaded machine is slow, not wrong.
SPEECH_DEADLINE = float(os.environ.get("VELMORA_E2E_SPEECH_DEADLINE", "20"))



def end_speech_server(home):
    """Orca's speech server outlives the session bus: the one that runs with this HOME ends."""
    for pid in filter(str.isdigit, os.listdir("/proc")):
        try:
            with open("/proc/%s/environ" % pid, "rb") as environ:
                if ("HOME=" + home).encode() in environ.read().split(b"\0"):
                    os.kill(int(pid), 15)
        except OSError:
            pass


if os.environ.get("VELMORA_ORCA_SESSION") != "1":
    home = tempfile.mkdtemp(prefix="velmora-orca-")
    env = dict(os.environ, VELMORA_ORCA_SESSION="1", HOME=home,
               XDG_CONFIG_HOME=os.path.join(home, ".config"),
               XDG_DATA_HOME=os.path.join(home, ".local", "share"),
               XDG_CACHE_HOME=os.path.join(home, ".cache"),
               XDG_RUNTIME_DIR=os.path.join(home, "run"))
    os.makedirs(env["XDG_RUNTIME_DIR"], mode=0o700)
    # No sound card here: libao's null driver, else espeak-ng blocks.
    with open(os.path.join(home, ".libao"), "w") as out:
        out.write("default_driver=null\n")
    os.makedirs(os.path.join(env["XDG_CONFIG_HOME"], "speech-dispatcher"))
    with open(os.path.join(env["XDG_CONFIG_HOME"], "speech-dispatcher", "speechd.conf"), "w") as out:
        out.write('AudioOutputMethod "libao"\n'
                  'AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"\n'
                  'DefaultModule espeak-ng\n')
    with open(LOCK, "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        try:
            status = subprocess.run(["dbus-run-session", "--", sys.executable, *sys.argv],
                                    env=env).returncode
        finally:
            end_speech_server(home)
            shutil.rmtree(home, ignore_errors=True)
    sys.exit(status)

from window_map import Checks  # noqa: E402
from xsession import XSession, wait_for  # noqa: E402

check = Checks()
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*)' ?\{'established'")


LINE_BUFFERED_ORCA = """
import builtins, runpy, sys
log = sys.argv[1]
opened = builtins.open
builtins.open = lambda f, m="r", *a, **k: (opened(f, m, 1, *a, **k) if f == log and m == "w"
                                           else opened(f, m, *a, **k))
sys.argv = ["/usr/bin/orca", "--debug-file", log]
runpy.run_path("/usr/bin/orca", run_name="__main__")
"""


class Orca:
    """Orca with a debug log of its own, read line by line as it speaks."""

    def __init__(self, session):
        self.log = os.path.join(session.folder, "orca.log")
        open(self.log, "w").close()
        self.env = dict(session.env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        self.bus = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                                    env=self.env, stdout=subprocess.DEVNULL,
                                    stderr=subprocess.DEVNULL)
        session.apps.append(self.bus)
        subprocess.run(["gsettings", "set", "org.gnome.desktop.a11y.applications",
                        "screen-reader-enabled", "true"], env=self.env, check=False,
                       stderr=subprocess.DEVNULL)
        time.sleep(1)
        # Never --replace: it would end every Orca of this user. Orca writes its debug file in
        # blocks; opened line-buffered, each line is there as it is spoken.
        self.process = subprocess.Popen([sys.executable, "-c", LINE_BUFFERED_ORCA, self.log],
                                        env=self.env,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        session.apps.append(self.process)
        if not wait_for(lambda: "SPEECH OUTPUT" in self.text() or self.process.poll() is not None,
                        timeout=60):
            raise RuntimeError("Orca said nothing within 60 s")
        if self.process.poll() is not None:
            raise RuntimeError("Orca ended with %d" % self.process.returncode)
        self.mark()

    def text(self):
        with open(self.log, encoding="utf-8", errors="replace") as log:
            return log.read()

    def mark(self):
        self.seen = len(self.text())

    def spoken(self):
        """What Orca spoke since the last mark, one entry a line."""
        return [m.group(1) for m in SPOKEN.finditer(self.text()[self.seen:])]

    def after(self, window, keys, wanted, settle=1.5):
        """Presses keys and gives what Orca speaks, once it has said something that contains
        wanted (or at the deadline), and then fell silent."""
        self.mark()
        if keys.startswith("!"):
            window.session.run("xdotool", "key", keys[1:], check=False)
            time.sleep(0.2)
        else:
            window.key(keys, settle=0.2)
        wait_for(lambda: any(wanted in line for line in self.spoken()), timeout=SPEECH_DEADLINE)
        time.sleep(settle)
        said = self.spoken()
        self.mark()
        return said


def heard(said):
    """What Orca spoke, each utterance quoted, for the transcript."""
    return " ".join("«%s»" % line.strip() for line in said) if said else "(silence)"


def has_japanese(text):
    return any(0x3040 <= ord(c) <= 0x30FF or 0x4E00 <= ord(c) <= 0x9FFF for c in text)


# Each step: what the student does, the keys, and per language what Orca must say (a part of a
# line); a Tab moves on to the next control in the window's order. Keys after "!" go to the window
# that has the focus (the help), the others to the main window.
OPENING = {"ja": "いま、印を付けた状態は 00、1 番目の量子ビットにマイナス。",
           "en": "Now marked state 00, minus on the first qubit."}
STEPS = [
    ("Menu: the window's menu, from the marked-state button", "Menu",
     {"ja": "ヘルプ", "en": "Help"}),
    ("Escape: the menu closes, and the button says itself again", "!Escape",
     {"ja": "マイナスにするビットを選択 push button", "en": "Select bit to negate push button"}),
    ("Space: the next marked state", "space",
     {"ja": "印を付けた状態は 00、2 番目の量子ビットにマイナス。", "en": "Marked state 00, minus on the second qubit."}),
    # Before any run the marked-state picture is a stop, and its menu chooses the marked state.
    ("Tab onto the marked-state picture, which describes it", "Tab",
     {"ja": "マイナスの符号は下の矢印にあります。",
      "en": "the minus sign is on the lower arrow."}),
    ("Menu: the picture's menu, its first marked state", "Menu",
     {"ja": "00、1 番目の量子ビットにマイナス", "en": "00, minus on the first qubit"}),
    ("Down: the marked state on display", "Down",
     {"ja": "00、2 番目の量子ビットにマイナス", "en": "00, minus on the second qubit"}),
    ("Down: the next one", "Down",
     {"ja": "01、1 番目の量子ビットにマイナス", "en": "01, minus on the first qubit"}),
    ("Return: chosen, as one press of the marked-state button says", "Return",
     {"ja": "印を付けた状態は 01、1 番目の量子ビットにマイナス。", "en": "Marked state 01, minus on the first qubit."}),
    ("Tab onto the circuit button", "Tab",
     {"ja": "いまは CZ 回路", "en": "Now the CZ circuit."}),
    ("Space: the CX circuit", "space",
     {"ja": "CX 回路、世界は 64 個。印を付けた状態は最初に戻り、00", "en": "CX circuit, 64 worlds, marked state back to 00"}),
    ("Space: the CZ circuit again", "space",
     {"ja": "CZ 回路、世界は 16 個", "en": "CZ circuit, 16 worlds"}),
    ("Tab onto the execute button", "Tab", {"ja": "実行", "en": "Execute"}),
    ("Space: the run", "space",
     {"ja": "00 の和は −8、ほかは 0。表示は 4 つのうち 1 つ目、入力状態 00。", "en": "The sum for 00 is −8, the others 0. View 1 of 4, input state 00."}),
    ("Space: the next view", "space",
     {"ja": "表示は 4 つのうち 2 つ目、入力状態 01。", "en": "View 2 of 4, input state 01."}),
    ("Ctrl+C: copy the table", "ctrl+c", {"ja": "表をコピーしました", "en": "Table copied."}),
    ("Ctrl+Shift+C: copy the strip", "ctrl+shift+c",
     {"ja": "をコピーしました", "en": "World strip copied."}),
    ("Shift+Tab: back onto the view picture, which says the view again", "shift+Tab",
     {"ja": "CZ の表示、4 つのうち 2 つ目。入力状態 01 の世界。",
      "en": "CZ view 2 of 4, the worlds of input state 01."}),
    ("Shift+Tab: the circuit button", "shift+Tab", {"ja": "いまは CZ 回路。", "en": "Now the CZ circuit."}),
    ("Shift+Tab: into the table, on its first line, read as a table", "shift+Tab",
     {"ja": "終状態 00、和 −8", "en": "End state 00, sum −8"}),
    ("Ctrl+Right: the next number, with its column header", "ctrl+Right",
     {"ja": "入力状態 00、世界 2", "en": "Input state 00, World 2"}),
    ("Ctrl+Right: the number after it", "ctrl+Right",
     {"ja": "入力状態 00、世界 3", "en": "Input state 00, World 3"}),
    ("Down: the next line of the table, with its header", "Down",
     {"ja": "終状態 01、和 0、振幅 0、確率 0。", "en": "End state 01, sum 0, amplitude 0, probability 0."}),
    ("F1: the help", "F1", {"ja": "Velmora の読み方", "en": "Reading Velmora"}),
    ("H in the help: its next heading", "!h", {"ja": "世界、見出し。", "en": "A world, heading."}),
    ("Down: the section's first line, as the help shows it", "!Down",
     {"ja": "大きな図の各パネルが 1 つの世界です。", "en": "Each panel of the large picture is one world"}),
    ("Shift+H: back to the section's own heading", "!shift+h",
     {"ja": "世界、見出し。", "en": "A world, heading."}),
    ("Escape: the help closes, back in the table", "!Escape", {"ja": "状態の表", "en": "State table"}),
    ("Menu: the table's menu, its first item", "Menu", {"ja": "表をコピー", "en": "Copy table"}),
    ("Escape: the menu closes, and the table says itself again", "!Escape",
     {"ja": "状態の表", "en": "State table"}),
]


def walk(session, orca, language, transcript, last_try=True):
    locale = "ja_JP.UTF-8" if language == "ja" else "C.UTF-8"
    window = session.launch(PROGRAM, locale=locale, language=language,
                            env={"QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
                                 "QT_ACCESSIBILITY": "1"})
    # The window opens with the focus on the marked-state button, which says the current choice.
    wait_for(lambda: any(OPENING[language] in line for line in orca.spoken()),
             timeout=SPEECH_DEADLINE)
    time.sleep(2)
    said = orca.spoken()
    if not last_try and not any(OPENING[language] in line for line in said):
        # On a loaded machine Orca may miss a window that the window manager activates while the
        # one before is going: started again once, with the reason.
        print("retry %s: Orca said nothing of the new window (heard %r); starting it again" %
              (language, said))
        window.stop()
        orca.mark()
        return False
    check(any(OPENING[language] in line for line in said),
          "%s, the window opens: Orca says %r (heard %r)" % (language, OPENING[language], said))
    transcript.append("\n## %s\n" % ("Japanese (LANG=ja_JP.UTF-8)" if language == "ja"
                                      else "English (--language en)"))
    transcript.append("1. The window opens. " + heard(said))
    orca.mark()
    for what, keys, wanted in STEPS:
        said = orca.after(window, keys, wanted[language])
        transcript.append("1. %s. %s" % (what, heard(said)))
        check(any(wanted[language] in line for line in said),
              "%s, %s: Orca says %r (heard %r)" % (language, what, wanted[language], said))
        check(not any(re.search(r"-\s+\d", line) for line in said),
              "%s, %s: no sum spoken with blanks after its sign" % (language, what))
        if language == "en":
            check(not any(has_japanese(line) for line in said),
                  "%s, %s: nothing Japanese in what the English window says" % (language, what))
    window.stop()
    return True


session = XSession(size="1600x900", window_manager="openbox")
transcript = []
try:
    orca = Orca(session)
    for language in ("ja", "en"):
        walk(session, orca, language, transcript, last_try=False) or walk(
            session, orca, language, transcript)
finally:
    session.close()
if TRANSCRIPT:
    with open(TRANSCRIPT, "w", encoding="utf-8") as out:
        out.write("# A CZ run by ear\n\n"
                  "What a blind student hears from Orca 43 (espeak-ng) in a whole CZ run by keyboard, "
                  "step by step, as Orca's debug log records it (its `SPEECH OUTPUT:` lines, each "
                  "utterance in «»; \"tab\", \"space\" and the like are Orca echoing the key). "
                  "Made by `tests/e2e/orca_e2e.py build-default/app/velmora --transcript "
                  "docs/screen-reader-cz-run.md`; `ctest -R e2e.orca` checks the same walk.\n"
                  + "\n".join(transcript) + "\n")
sys.exit(check.exit_code())
