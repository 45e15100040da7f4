#!/usr/bin/env python3
# SPDX-License-Identifier: Apache-2.0
"""The window's start and end as processes: a scale factor that is not a number from 0.5 to 12
is dropped with a warning, the toolkit's own start warnings still reach standard error, SIGTERM,
SIGINT and SIGHUP end the window cleanly, the save dialog's history is kept nowhere after the
run, whether or not TMPDIR can hold the run's settings folder, a killed run's folder goes at the
next start, and without a session bus none is started."""
import os
import signal
import subprocess
import sys
import tempfile
import time

from window_map import COMMAND2, Checks
from xsession import XSession

check = Checks()
program = sys.argv[1]


def wait_for(condition, timeout):
    deadline = time.time() + timeout
    while time.time() < deadline:
        if condition():
            return True
        time.sleep(0.1)
    return False


def entries(where):
    return [os.path.join(root, name) for root, folders, files in os.walk(where)
            for name in folders + files]


def offscreen_starts(folder):
    """Offscreen, without XDG_RUNTIME_DIR, so that Qt warns while it starts."""
    base = {k: v for k, v in os.environ.items()
            if k not in ("DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "QT_SCALE_FACTOR",
                         "QT_SCREEN_SCALE_FACTORS")}
    base.update(QT_QPA_PLATFORM="offscreen", TMPDIR=folder)
    held = "QStandardPaths: XDG_RUNTIME_DIR not set"
    cases = (
        ("QT_SCALE_FACTOR=-1", dict(base, QT_SCALE_FACTOR="-1"), signal.SIGTERM,
         "velmora: QT_SCALE_FACTOR '-1' is not a number from 0.5 to 12; ignored"),
        ("QT_SCALE_FACTOR=abc", dict(base, QT_SCALE_FACTOR="abc"), signal.SIGINT,
         "velmora: QT_SCALE_FACTOR 'abc' is not a number from 0.5 to 12; ignored"),
        ("QT_SCREEN_SCALE_FACTORS=a=2;b=0", dict(base, QT_SCREEN_SCALE_FACTORS="a=2;b=0"),
         signal.SIGTERM,
         "velmora: QT_SCREEN_SCALE_FACTORS 'a=2;b=0' holds '0', which is not a number from "
         "0.5 to 12; ignored"),
        ("QT_SCREEN_SCALE_FACTORS=100", dict(base, QT_SCREEN_SCALE_FACTORS="100"),
         signal.SIGHUP,
         "velmora: QT_SCREEN_SCALE_FACTORS '100' holds '100', which is not a number from "
         "0.5 to 12; ignored"),
    ) + tuple(
        # A typo for 1.000 once filled the memory; the smallest ones made a window of a few pixels.
        ("QT_SCALE_FACTOR=" + factor, dict(base, QT_SCALE_FACTOR=factor), signal.SIGHUP,
         "velmora: QT_SCALE_FACTOR '%s' is not a number from 0.5 to 12; ignored" % factor)
        for factor in ("1000", "100", "1e308", "1e10", "0.01", "0.49")
    ) + (
        ("good factors", dict(base, QT_SCALE_FACTOR="1.5", QT_SCREEN_SCALE_FACTORS="2"),
         signal.SIGTERM, None),
    )
    for label, env, number, warning in cases:
        with tempfile.TemporaryFile("w+") as err:
            app = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL, stderr=err,
                                   text=True)

            def said():
                err.seek(0)
                return held in err.read()
            started = wait_for(said, 60)
            time.sleep(0.5)
            alive = app.poll() is None
            app.send_signal(number)
            try:
                status = app.wait(timeout=30)
            except subprocess.TimeoutExpired:
                app.kill()
                status = app.wait()
            err.seek(0)
            text = err.read()
        check(started and alive, "%s: the window starts and runs (%r)" % (label, text))
        check((warning in text) if warning else ("velmora:" not in text),
              "%s: %s" % (label, "warns %r" % warning if warning else "no warning"))
        check(held in text, "%s: Qt's own start warning is printed" % label)
        check(status == 128 + number,
              "%s: %s ends it with status %d (%d)"
              % (label, signal.Signals(number).name, 128 + number, status))
    left = [path for path in entries(folder) if "velmora" in path]
    check(not left, "nothing of the window is left in TMPDIR (%s)" % left)


def save_dialog_keeps_nothing(label, tmpdir, home, end_with_dialog_open, as_nobody=False,
                              end=signal.SIGTERM):
    """Opens and closes the save dialog (Ctrl+S after a run), then ends the window with `end`.
    As nobody, for whom a folder may be unwritable; root writes anywhere."""
    session = XSession()
    command = program
    if as_nobody and os.geteuid() == 0:
        command = ["setpriv", "--reuid=65534", "--regid=65534", "--clear-groups", program]
    try:
        window = session.launch(command, timeout=60,
                                env={"TMPDIR": tmpdir, "HOME": home, "XDG_CONFIG_HOME": None})
        window.click(*COMMAND2)
        session.run("xdotool", "key", "--window", window.wid, "ctrl+s")
        opened = wait_for(lambda: session.run("xdotool", "search", "--onlyvisible", "--name",
                                              "^Save picture as$", check=False).stdout.strip(),
                          30)
        check(opened, label + ": the save dialog opens")
        if not end_with_dialog_open:
            session.run("xdotool", "key", "Escape")
            wait_for(lambda: not session.run("xdotool", "search", "--onlyvisible", "--name",
                                             "^Save picture as$", check=False).stdout.strip(), 30)
            time.sleep(0.5)
        status = window.stop(end)
        check(status == 128 + end, "%s: %s ends the window (%s)"
              % (label, signal.Signals(end).name, status))
    finally:
        session.close()
    # The run's folder, and Qt's settings file anywhere in the home folder.
    # A TMPDIR that does not exist once put the run's folder in /.
    kept = [path for path in entries(tmpdir) + entries(home) + os.listdir("/")
            if "velmora" in path or "QtProject" in path]
    check(not kept, label + ": no settings are kept (%s)" % kept)


def open_save_dialog(session, window):
    window.click(*COMMAND2)
    session.run("xdotool", "key", "--window", window.wid, "ctrl+s")
    return wait_for(lambda: session.run("xdotool", "search", "--onlyvisible", "--name",
                                        "^Save picture as$", check=False).stdout.strip(), 30)


def killed_runs_folder_goes_at_next_start(tmpdir, home):
    """A run killed with its save dialog open leaves its settings folder; the next start
    removes it, and keeps the folder of a run still open."""
    session = XSession()
    env = {"TMPDIR": tmpdir, "HOME": home, "XDG_CONFIG_HOME": None}
    try:
        window = session.launch(program, timeout=60, env=env)
        check(open_save_dialog(session, window), "killed run: the save dialog opens")
        window.stop(signal.SIGKILL)
        left = [name for name in os.listdir(tmpdir) if name.startswith("velmora-")]
        check(len(left) == 1, "killed run: SIGKILL leaves its folder (%s)" % left)
        living = session.launch(program, timeout=60, env=env)
        check(open_save_dialog(session, living), "living run: the save dialog opens")
        session.run("xdotool", "key", "Escape")
        session.launch(program, timeout=60, env=env)
        now = wait_for(lambda: len([n for n in os.listdir(tmpdir)
                                    if n.startswith("velmora-")]) == 1, 30)
        kept = [name for name in os.listdir(tmpdir) if name.startswith("velmora-")]
        check(now and left[0] not in kept,
              "the next start removes the killed run's folder and keeps the living one's (%s)"
              % kept)
    finally:
        session.close()


def no_session_bus_starts_none(folder):
    """Without a session bus the window starts none: no dbus-launch, nothing in HOME."""
    home = os.path.join(folder, "bus-home")
    shims = os.path.join(folder, "bus-shims")
    os.mkdir(home)
    os.mkdir(shims)
    started = os.path.join(folder, "dbus-launch-started")
    # The D-Bus library looks for dbus-launch on PATH too.
    shim = os.path.join(shims, "dbus-launch")
    with open(shim, "w") as out:
        out.write("#!/bin/sh\necho \"$@\" >> '%s'\nexit 1\n" % started)
    os.chmod(shim, 0o755)
    session = XSession()
    env = {name: None for name in ("DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR",
                                   "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME")}
    env.update(HOME=home, PATH=shims + os.pathsep + session.env.get("PATH", ""))
    try:
        window = session.launch(program, timeout=60, env=env)
        window.click(*COMMAND2)
        time.sleep(1)
    finally:
        session.close()
    check(not os.path.exists(started), "no session bus: dbus-launch is not started")
    check(not entries(home), "no session bus: nothing is written into HOME (%s)" % entries(home))


def main():
    with tempfile.TemporaryDirectory() as folder:
        offscreen = os.path.join(folder, "offscreen-tmp")
        os.mkdir(offscreen)
        offscreen_starts(offscreen)
        home = os.path.join(folder, "home")
        writable = os.path.join(folder, "tmp")
        os.mkdir(writable)
        os.mkdir(home)
        save_dialog_keeps_nothing("dialog closed", writable, home, False)
        save_dialog_keeps_nothing("dialog open", writable, home, True)
        save_dialog_keeps_nothing("dialog open, terminal closed", writable, home, True,
                                  end=signal.SIGHUP)
        killed = os.path.join(folder, "killed-tmp")
        os.mkdir(killed)
        killed_runs_folder_goes_at_next_start(killed, home)
        no_session_bus_starts_none(folder)
        # As nobody: a home it may write to, a TMPDIR it may not, and one that cannot exist (a
        # regular file's child).
        os.chmod(folder, 0o755)
        os.chmod(home, 0o777)
        read_only = os.path.join(folder, "read-only")
        os.mkdir(read_only, 0o555)
        plain = os.path.join(folder, "plain")
        open(plain, "w").close()
        save_dialog_keeps_nothing("read-only TMPDIR", read_only, home, False, as_nobody=True)
        save_dialog_keeps_nothing("TMPDIR that cannot exist", os.path.join(plain, "tmp"), home,
                                  False, as_nobody=True)
    return check.exit_code()


if __name__ == "__main__":
    sys.exit(main())
