# SPDX-License-Identifier: Apache-2.0
"""A private X server, the program's window in it, real pointer events and screenshots: the one
way every end-to-end test starts a server, a window manager and the program."""
import os
import shutil
import signal
import subprocess
import tempfile
import time

from window_map import CAPTION

# How long a window may take to appear. A sanitized build on a loaded machine takes many times a
# release build's second; a deadline only bounds a program that never shows its window, so it is
# generous, and the checks that follow wait for what they look at rather than for a fixed time.
WINDOW_DEADLINE = float(os.environ.get("VELMORA_E2E_WINDOW_DEADLINE", "90"))
# The displays the sessions take, FIRST-LAST. Xvfb's -displayfd takes the lowest free one, where
# the other servers of a shared machine are; this range is above them.
DISPLAYS = os.environ.get("VELMORA_E2E_DISPLAYS", "300-599")
# How long a server or a window manager may take to answer.
SERVER_DEADLINE = 30


def wait_for(condition, timeout=30, step=0.1):
    """Polls until condition() gives something true, which it returns; None at the deadline."""
    deadline = time.time() + timeout
    while True:
        found = condition()
        if found or time.time() >= deadline:
            return found or None
        time.sleep(step)


class Image:
    def __init__(self, width, height, data):
        self.width, self.height, self.data = width, height, data

    def pixel(self, x, y):
        i = 3 * (y * self.width + x)
        return tuple(self.data[i:i + 3])

    def region(self, left, top, right, bottom):
        """Pixels of the inclusive rectangle, row by row."""
        return [self.pixel(x, y) for y in range(top, bottom + 1) for x in range(left, right + 1)]


def read_ppm(raw):
    # Binary PPM: magic, width, height, maxval, then RGB bytes.
    fields, pos = [], 0
    while len(fields) < 4:
        while raw[pos:pos + 1].isspace():
            pos += 1
        start = pos
        while not raw[pos:pos + 1].isspace():
            pos += 1
        fields.append(raw[start:pos])
    assert fields[0] == b"P6", "expected a binary PPM"
    return Image(int(fields[1]), int(fields[2]), raw[pos + 1:])


def read_png(png):
    ppm = subprocess.run(["convert", "png:-", "ppm:-"], input=png, check=True,
                         capture_output=True).stdout
    return read_ppm(ppm)


def keep_shot(name, png):
    """With VELMORA_SHOTS=DIR, a screenshot worth looking at is kept there as name."""
    folder = os.environ.get("VELMORA_SHOTS")
    if name and folder:
        with open(os.path.join(folder, name), "wb") as out:
            out.write(png)


def display_range():
    first, last = (int(v) for v in DISPLAYS.split("-"))
    return range(first, last + 1)


def display_taken(number):
    """A lock file or a socket: another server has the display, or had it and left it."""
    return (os.path.exists("/tmp/.X%d-lock" % number)
            or os.path.exists("/tmp/.X11-unix/X%d" % number))


def lock_holder(number):
    try:
        with open("/tmp/.X%d-lock" % number) as lock:
            return int(lock.read().strip())
    except (OSError, ValueError):
        return None


class XSession:
    """Xvfb on the first display of the range that is free, optionally a window manager on it,
    and the programs started there. Sessions run side by side: two that pick the same display
    at once both start a server, the one that loses the lock file goes on to the next."""

    def __init__(self, size="1600x900", window_manager=None):
        self.apps = []
        self.folder = None
        self.server, self.display = self._start_server(size)
        self.env = dict(os.environ, DISPLAY=self.display)
        for name in ("QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "QT_SCALE_FACTOR",
                     "QT_SCREEN_SCALE_FACTORS"):
            self.env.pop(name, None)
        try:
            if window_manager:
                self._start_window_manager(window_manager)
        except BaseException:
            self.close()
            raise

    def _start_server(self, size):
        lost = []
        for number in display_range():
            if display_taken(number):
                continue
            with tempfile.TemporaryFile("w+") as err:
                server = subprocess.Popen(
                    ["Xvfb", ":%d" % number, "-screen", "0", size + "x24", "-nolisten", "tcp"],
                    stdout=subprocess.DEVNULL, stderr=err)
                display = ":%d" % number
                ours = wait_for(lambda: server.poll() is not None or (
                    lock_holder(number) == server.pid and self._answers(display)),
                    timeout=SERVER_DEADLINE, step=0.05)
                if ours and server.poll() is None:
                    return server, display
                if server.poll() is None:
                    server.kill()
                    server.wait()
                    raise RuntimeError("Xvfb on %s did not answer within %d s" %
                                       (display, SERVER_DEADLINE))
                err.seek(0)
                # Another server took the display between the look and the start.
                lost.append("%s (%s)" % (display, err.read().strip().splitlines()[-1:]))
        raise RuntimeError("no free display in %s; lost %s" % (DISPLAYS, ", ".join(lost)))

    @staticmethod
    def _answers(display):
        return subprocess.run(["xdpyinfo", "-display", display], stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL).returncode == 0

    def _start_window_manager(self, name):
        """A window manager with settings of its own, in a folder that goes with the session."""
        self.folder = tempfile.mkdtemp(prefix="velmora-e2e-wm-")
        home = self.folder
        env = dict(self.env, HOME=home, XDG_CONFIG_HOME=home, XDG_CACHE_HOME=home)
        command = {"openbox": ["openbox", "--sm-disable"]}.get(name, [name])
        log = os.path.join(home, "window-manager.log")
        for attempt in (1, 2):
            with open(log, "w") as out:
                manager = subprocess.Popen(command, env=env, stdout=out, stderr=out)
            self.apps.append(manager)
            if not wait_for(lambda: "window id" in self.run("xprop", "-root",
                                                            "_NET_SUPPORTING_WM_CHECK",
                                                            check=False).stdout
                            or manager.poll() is not None, timeout=SERVER_DEADLINE):
                raise RuntimeError("%s did not start within %d s" % (name, SERVER_DEADLINE))
            if manager.poll() is None:
                return
            with open(log, errors="replace") as said:
                reason = said.read().strip().splitlines()[-1:]
            # Seen once on a loaded machine, with the display's server up: started again once,
            # saying why.
            print("%s ended at once (%d, %s)%s" % (name, manager.returncode, reason,
                                                  "; starting it again" if attempt == 1 else ""))
            time.sleep(1)
        raise RuntimeError("%s ended at once twice" % name)

    def run(self, *args, check=True):
        return subprocess.run(args, env=self.env, check=check, capture_output=True, text=True)

    def windows(self, title, pid=None):
        """Visible windows titled title (read as UTF-8: Qt writes a title that is not Latin-1
        in WM_NAME in another encoding), of the process pid when given."""
        found = []
        for wid in self.run("xdotool", "search", "--onlyvisible", "--class", "velmora",
                            check=False).stdout.split():
            props = self.run("xprop", "-id", wid, "_NET_WM_PID", "_NET_WM_NAME",
                             check=False).stdout.splitlines()
            if ('_NET_WM_NAME(UTF8_STRING) = "%s"' % title in props
                    and (pid is None or "_NET_WM_PID(CARDINAL) = %d" % pid in props)):
                found.append(wid)
        return found

    def window_titled(self, title, timeout=WINDOW_DEADLINE):
        """A window of the program titled title once it is on screen; None at the deadline (at
        once for timeout 0)."""
        found = wait_for(lambda: self.windows(title), timeout=timeout, step=0.2)
        return Window(self, found[0]) if found else None

    def launch(self, program, caption=CAPTION, args=(), locale=None, language=None, zoom=None,
               scale=None, env=None, timeout=None, tries=2):
        """The program started and its window drawn on the screen.

        locale is the desktop's (LANG and LC_ALL), language the program's --language, zoom its
        --zoom, scale QT_SCALE_FACTOR; env changes the session's environment (None removes a
        variable). A window that does
        not come in time is reported with what the program said and tried once more: on a loaded
        machine a window has been seen to miss the deadline, and a slow start must make the test
        slow, not red. So is a connection the running server refused. A program that ends early
        for any other reason fails the test."""
        timeout = WINDOW_DEADLINE if timeout is None else max(timeout, WINDOW_DEADLINE)
        command = [program] if isinstance(program, str) else list(program)
        command += ["--language", language] if language else []
        command += ["--zoom", str(zoom)] if zoom else []
        command += list(args)
        run_env = dict(self.env)
        for name, value in (env or {}).items():
            if value is None:
                run_env.pop(name, None)
            else:
                run_env[name] = value
        if locale:
            run_env.update(LANG=locale, LC_ALL=locale, LANGUAGE="")
        if scale:
            run_env["QT_SCALE_FACTOR"] = str(scale)
        what = " ".join(command[1:] + (["LANG=" + locale] if locale else [])
                        + (["QT_SCALE_FACTOR=%s" % scale] if scale else []))
        for attempt in range(1, tries + 1):
            err = tempfile.TemporaryFile("w+")
            app = subprocess.Popen(command, env=run_env, stdout=subprocess.DEVNULL, stderr=err,
                                   text=True)
            found = wait_for(lambda: self.windows(caption, app.pid) or app.poll() is not None,
                             timeout=timeout, step=0.1)
            if found and app.poll() is None:
                self.apps.append(app)
                window = Window(self, found[0], app)
                window.steady_shot()  # drawn, not only mapped
                return window
            status = app.poll()
            if status is None:
                app.terminate()
                app.wait(timeout=10)
            err.seek(0)
            said = err.read()[-2000:]
            err.close()
            refused = "could not connect to display" in said and self.server.poll() is None
            problem = "no window %r for %s [%s], try %d of %d: %s; it wrote %r" % (
                caption, os.path.basename(command[0]), what, attempt, tries,
                "still running after %d s" % timeout if status is None else
                "ended with %d" % status, said)
            if attempt == tries or (status is not None and not refused):
                raise RuntimeError(problem)
            print("note: " + problem, flush=True)

    def screen(self, left, top, width, height, name=None):
        """The screen's pixels in a rectangle; with name, kept as a PNG (keep_shot)."""
        png = subprocess.run(["import", "-window", "root", "-crop",
                              "%dx%d+%d+%d" % (width, height, left, top), "png:-"],
                             env=self.env, check=True, capture_output=True).stdout
        keep_shot(name, png)
        return read_png(png)

    def close(self):
        for app in reversed(self.apps):
            if app.poll() is None:
                app.terminate()
                try:
                    app.wait(timeout=10)
                except subprocess.TimeoutExpired:
                    app.kill()
                    app.wait()
        self.apps = []
        if self.server.poll() is None:
            self.server.terminate()
            self.server.wait(timeout=10)
        if self.folder:
            shutil.rmtree(self.folder, ignore_errors=True)


class Window:
    def __init__(self, session, wid, app=None):
        self.session, self.wid, self.app = session, wid, app

    def geometry(self):
        """The client area on the screen: under a window manager, inside its frame."""
        out = self.session.run("xwininfo", "-id", self.wid).stdout
        values = dict(line.strip().split(": ", 1) for line in out.splitlines() if ": " in line)
        return tuple(int(values[name]) for name in
                     ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"))

    def settled_geometry(self, unlike=None, timeout=10):
        """The geometry once it has stopped changing (and, given unlike, differs from it)."""
        last = self.geometry()
        deadline = time.time() + timeout
        while time.time() < deadline:
            time.sleep(0.3)
            now = self.geometry()
            if now == last and now != unlike:
                return now
            last = now
        return last

    def click(self, x, y, settle=0.3, changes=True):
        """A left click at window pixel (x, y). A click that changes the window (every button
        the tests press does) returns once the window shows the change and has stopped
        changing, however long a loaded machine takes; `settle` is the least wait after it."""
        before = self.shot() if changes else None
        left, top, width, height = self.geometry()
        # --sync would wait for a move that never comes when the pointer is already there.
        self.session.run("xdotool", "mousemove", str(left + x), str(top + y), "sleep", "0.05",
                         "click", "1")
        time.sleep(settle)
        if changes:
            # Off the button, into the window's empty corner: a tooltip that comes while the
            # change is awaited would be in the screenshots that follow.
            self.session.run("xdotool", "mousemove", str(left + width - 3), str(top + height - 3))
            self.steady_shot(timeout=WINDOW_DEADLINE / 2, unlike=before)

    def key(self, keys, settle=0.6):
        """Keys (xdotool's names) pressed with the focus on this window."""
        self.session.run("xdotool", "windowfocus", "--sync", self.wid, check=False)
        self.session.run("xdotool", "key", keys)
        time.sleep(settle)

    def shot(self, name=None):
        return self.session.screen(*self.geometry(), name=name)

    def steady_shot(self, timeout=30, pause=0.3, unlike=None):
        """A screenshot once the window has stopped changing (two in a row alike) and, given
        `unlike`, no longer shows that earlier screenshot."""
        last = self.shot()
        deadline = time.time() + timeout
        while time.time() < deadline:
            time.sleep(pause)
            now = self.shot()
            if now.data == last.data and (unlike is None or now.data != unlike.data):
                return now
            last = now
        return last

    def stop(self, end=signal.SIGTERM, timeout=30):
        """Ends the program with the signal end and waits until its window is gone, so that the
        next launch cannot find it; its exit status (None when it had to be killed)."""
        app = self.app
        self.session.apps.remove(app)
        app.send_signal(end)
        try:
            status = app.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            app.kill()
            app.wait()
            status = None
        wait_for(lambda: self.wid not in self.session.run(
            "xdotool", "search", "--onlyvisible", "--class", "velmora", check=False).stdout.split())
        return status
