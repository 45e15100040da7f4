# SPDX-License-Identifier: Apache-2.0
"""A private X server, the program's window in it, real pointer events and screenshots."""
import os
import subprocess
import time

# How long a window may take to appear. A sanitized build on a loaded machine takes many times a
# release build's second; a deadline only bounds a program that never shows its window, so it is
# generous, and the checks that follow wait for what they look at rather than for a fixed time.
WINDOW_DEADLINE = float(os.environ.get("VELMORA_E2E_WINDOW_DEADLINE", "90"))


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


class XSession:
    """Starts Xvfb on a display it picks itself, so that sessions can run side by side."""

    def __init__(self, size="1600x900"):
        read_end, write_end = os.pipe()
        self.server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", size + "x24", "-nolisten", "tcp"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as pipe:
            number = pipe.readline().strip()
        if not number:
            raise RuntimeError("Xvfb did not start")
        self.env = dict(os.environ, DISPLAY=":" + number)
        self.env.pop("QT_QPA_PLATFORM", None)
        self.env.pop("WAYLAND_DISPLAY", None)
        self.apps = []

    def run(self, *args, check=True):
        return subprocess.run(args, env=self.env, check=check, capture_output=True, text=True)

    def launch(self, program, caption, timeout=None, env=None, args=()):
        timeout = WINDOW_DEADLINE if timeout is None else max(timeout, WINDOW_DEADLINE)
        command = [program] if isinstance(program, str) else list(program)
        deadline = time.time() + timeout
        for attempt in (1, 2):
            app = subprocess.Popen([*command, *args], env=env or self.env,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
            self.apps.append(app)
            while time.time() < deadline:
                found = self.run("xdotool", "search", "--onlyvisible", "--name",
                                 "^" + caption + "$", check=False).stdout.split()
                if found:
                    time.sleep(0.5)
                    return Window(self, found[0])
                if app.poll() is not None:
                    break
                time.sleep(0.1)
            else:
                raise RuntimeError("no window titled %r within %d s" % (caption, timeout))
            said = app.stderr.read()
            self.apps.remove(app)
            # A loaded machine has once refused the connection to a running server; a program
            # that ends early for any other reason, or a server that is gone, fails the test.
            refused = "could not connect to display" in said and self.server.poll() is None
            if attempt == 2 or not refused:
                raise RuntimeError("the program ended early (%s): %s" % (app.returncode, said))
            print("note: the display refused the program once; starting it again: " + said.strip(),
                  flush=True)

    def close(self):
        for app in self.apps:
            app.terminate()
            app.wait(timeout=10)
        self.server.terminate()
        self.server.wait(timeout=10)


class Window:
    def __init__(self, session, wid):
        self.session, self.wid = session, wid

    def geometry(self):
        out = self.session.run("xdotool", "getwindowgeometry", "--shell", self.wid).stdout
        values = dict(line.split("=", 1) for line in out.split())
        return int(values["X"]), int(values["Y"]), int(values["WIDTH"]), int(values["HEIGHT"])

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

    def shot(self):
        left, top, width, height = self.geometry()
        png = subprocess.run(["import", "-window", "root", "-crop",
                              "%dx%d+%d+%d" % (width, height, left, top), "png:-"],
                             env=self.session.env, check=True, capture_output=True).stdout
        ppm = subprocess.run(["convert", "png:-", "ppm:-"], input=png, check=True,
                             capture_output=True).stdout
        return read_ppm(ppm)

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
