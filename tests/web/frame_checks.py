# SPDX-License-Identifier: Apache-2.0
"""The page where it lives: in a course page's frame far down (the host never scrolls), at the
frame's width, embedded without its toolbar, in a sandbox without downloads; on a phone; under
a Content-Security-Policy that stops the WebAssembly; and printed as the handout's content."""
import base64
import functools
import http.server
import os
import shutil
import subprocess
import tempfile
import threading
import time

HOST = """<!DOCTYPE html><html lang="en"><head><meta charset="utf-8"><title>Lesson</title></head>
<body style="margin:0"><h1>A lesson</h1><div style="height:1600px">Read this first.</div>
<iframe id="velmora" src="%s" width="%d" height="700" %s allow="fullscreen"></iframe>
<div style="height:1600px"></div></body></html>"""


class Quiet(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


class Site:
    """The page and its host pages served from this machine's loopback, for the frames."""

    def __init__(self, page):
        self.folder = tempfile.mkdtemp(prefix="velmora-site-")
        shutil.copy(page, os.path.join(self.folder, "velmora.html"))
        handler = functools.partial(Quiet, directory=self.folder)
        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        threading.Thread(target=self.server.serve_forever, daemon=True).start()
        self.base = "http://127.0.0.1:%d/" % self.server.server_address[1]

    def host(self, name, src, width, sandbox=""):
        with open(os.path.join(self.folder, name), "w", encoding="utf-8") as out:
            out.write(HOST % (src, width, sandbox))
        return self.base + name

    def close(self):
        self.server.shutdown()
        shutil.rmtree(self.folder, ignore_errors=True)


def wait(page, script, seconds=20):
    deadline = time.time() + seconds
    while time.time() < deadline:
        value = page.js(script)
        if value:
            return value
        time.sleep(0.05)
    return None


READY = "return document.body && document.body.dataset.ready === 'true'"

FRAME_LAYOUT = """
const win = document.getElementById('window').getBoundingClientRect();
return {frameWidth: document.documentElement.clientWidth,
        scrollWidth: document.documentElement.scrollWidth, windowWidth: win.width,
        toolbar: getComputedStyle(document.getElementById('aids')).display};
"""


def in_frame(page, script):
    """A script run inside the host page's frame, once the page there has started."""
    driver = page.driver
    driver.switch_to.frame(driver.find_element("id", "velmora"))
    try:
        if not wait(page, READY):
            return None
        return page.js(script)
    finally:
        driver.switch_to.default_content()


def check_embedded(check, page, site):
    driver = page.driver
    for width, fragment in ((1310, "#cx/m6/v6"), (800, "#cz/m1/v2/embed"), (480, "#embed")):
        driver.get(site.host("host%d.html" % width, "velmora.html" + fragment, width))
        seen = in_frame(page, FRAME_LAYOUT)
        what = "%d px frame, %s" % (width, fragment)
        check.true(seen, "the page starts in a frame, " + what)
        if not seen:
            continue
        check.equal(page.js("return window.scrollY"), 0, "the host page stays at its top, " + what)
        check.true(seen["scrollWidth"] <= seen["frameWidth"], "no sideways scroll, " + what)
        check.true(seen["windowWidth"] <= seen["frameWidth"], "the window fits the frame, " + what)
        check.equal(seen["toolbar"], "none" if "embed" in fragment else "flex",
                    "the toolbar in the frame, " + what)
    # A frame sandboxed without downloads: Save says it was not saved.
    for sandbox in ('sandbox="allow-scripts"', 'sandbox="allow-scripts allow-same-origin"'):
        driver.get(site.host("sandbox.html", "velmora.html#cz/m0/v1", 1310, sandbox))
        said = in_frame(page, """document.getElementById('saveTable').click();
                                 return document.getElementById('status').textContent;""")
        check.true(said and "not saved" in said, "Save in a sandbox without downloads says it "
                   "was not saved (%s): %r" % (sandbox, said))
    driver.get(site.host("open.html", "velmora.html#cz/m0/v1", 1310))
    said = in_frame(page, """document.getElementById('saveTable').click();
                             return document.getElementById('status').textContent;""")
    check.equal(said, "velmora-cz-marked0-table.txt saved", "Save in a frame without a sandbox")


# The controls whose focus shows a tip, and a focused one's tip: its lines as written, and the
# lines the browser lays it out in.
TIPPED = ("Command1", "Command15", "Command16", "Text5", "Picture1", "Picture4")
TIP_LINES = """const control = document.getElementById(arguments[0]);
control.blur();
control.focus();
const tip = document.getElementById('tip');
const range = document.createRange();
range.selectNodeContents(tip);
const tops = new Set([...range.getClientRects()].map((box) => Math.round(box.top)));
return [arguments[0], tip.hidden ? 0 : tip.textContent.split('\\n').length, tops.size];"""


def check_phone(check, page):
    """390 x 844 with touch: no sideways scroll, every button at least 24 px tall, the reader's
    table taking no room, the strip's tip on a tap and gone on the next, within the screen, and
    every tip in its own lines at the phone's width."""
    driver = page.driver
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
        "width": 390, "height": 844, "deviceScaleFactor": 3, "mobile": True})
    driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": True,
                                                                  "maxTouchPoints": 5})
    try:
        for fragment in ("", "#cx/m6/v6", "#cz/m0/v1/embed"):
            page.load(fragment)
            seen = page.js("""return {inner: innerWidth,
                scroll: document.documentElement.scrollWidth,
                small: [...document.querySelectorAll('button')].filter((b) => b.offsetParent)
                    .map((b) => [b.id || b.textContent, b.getBoundingClientRect().height])
                    .filter(([, h]) => h < 24)};""")
            check.true(seen["scroll"] <= seen["inner"], "no sideways scroll on a phone %r: %r" % (
                fragment, seen))
            check.equal(seen["small"], [], "buttons at least 24 px tall on a phone, %r" % fragment)
        # The reader's table, hidden from the eye, takes no room in the narrow layout.
        room = page.js("""const height = () => document.getElementById('Form1').offsetHeight;
            const table = document.getElementById('readingTable');
            const shown = height();
            table.style.display = 'none';
            const without = height();
            table.style.display = '';
            return [shown, without];""")
        check.equal(room[0], room[1], "the window's height on a phone, and without the reader's table")
        page.load("#cz/m0/v1")
        x, y = page.js("""const canvas = document.querySelector('#Picture2 canvas');
            const r = canvas.getBoundingClientRect();
            const s = r.width / (canvas.width / Number(canvas.dataset.ratio));
            return [r.left + 33.5 * s, r.top + 22.5 * s];""")
        tap = lambda px, py: [driver.execute_cdp_cmd("Input.dispatchTouchEvent", {
            "type": kind, "touchPoints": [{"x": px, "y": py}] if kind == "touchStart" else []})
            for kind in ("touchStart", "touchEnd")]
        tap(x, y)
        shown = wait(page, "const t = document.getElementById('tip');"
                           "return t.hidden ? null : t.textContent;", 3)
        check.true(shown and shown.startswith("World 1"), "a tap on an arrow shows its tip: %r" % (
            shown,))
        placed = page.js("""const r = document.getElementById('tip').getBoundingClientRect();
            return [r.left >= 0 && r.right <= innerWidth && r.top >= 0 && r.bottom <= innerHeight,
                    [r.left, r.right, r.top, r.bottom, innerWidth, innerHeight]];""")
        check.true(placed[0], "the tip within a phone's screen: %r" % (placed[1],))
        tap(x, y)
        time.sleep(0.2)
        check.equal(page.js("return document.getElementById('tip').hidden"), True,
                    "the next tap hides the tip")
        # A line of the table, as the help says: a tap shows its tip too.
        x, y = page.js("""const r = document.getElementById('Text5-line0').getBoundingClientRect();
            return [r.left + 10, r.top + r.height / 2];""")
        tap(x, y)
        shown = wait(page, "const t = document.getElementById('tip');"
                           "return t.hidden ? null : t.textContent;", 3)
        check.true(shown and shown.startswith("End state 00"),
                   "a tap on a line of the table shows its tip: %r" % (shown,))
        tap(x, y)
        # Every tip shown, in its own lines at the phone's width: none broken again by the browser.
        for language in ("en", "ja"):
            page.load("#cx/m6/v6/" + language)
            rebroken = [seen for seen in (page.js(TIP_LINES, name) for name in TIPPED)
                        if seen[1] == 0 or seen[1] != seen[2]]
            check.equal(rebroken, [], "%s: the tips' lines on a phone as written" % language)
    finally:
        driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": False})
        driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})


def check_notice(check, page, page_file):
    """Under a policy that forbids compiling WebAssembly the reader sees the notice, in both
    languages; where the page starts it is gone."""
    page.load()
    check.equal(page.js("return getComputedStyle(document.getElementById('notice')).display"),
                "none", "no notice once the window is ready")
    check.true(page.js("return document.querySelector('meta[name=description]').content"),
               "a meta description")
    check.true(page.js("return document.querySelector('link[rel=icon]').href")
               .startswith("data:image/svg+xml,"), "a favicon")
    folder = tempfile.mkdtemp(prefix="velmora-csp-")
    try:
        html = open(page_file, encoding="utf-8").read()
        policy = ('<meta http-equiv="Content-Security-Policy" content="default-src \'none\'; '
                  'script-src \'unsafe-inline\'; style-src \'unsafe-inline\'; img-src data:">')
        strict = os.path.join(folder, "strict.html")
        with open(strict, "w", encoding="utf-8") as out:
            out.write(html.replace("<head>", "<head>" + policy, 1))
        page.driver.get("file://" + strict)
        time.sleep(2.5)
        seen = page.js("""const n = document.getElementById('notice');
            return {ready: document.body.dataset.ready || '', shown: getComputedStyle(n).opacity,
                    langs: [...n.querySelectorAll('p')].map((p) => p.lang)};""")
        check.equal(seen, {"ready": "", "shown": "1", "langs": ["ja", "en"]},
                    "the notice under a policy without wasm-unsafe-eval")
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def check_print(check, page, exporter):
    """Printed: page one the table with its sums, amplitudes and probabilities; then every
    view's strip, the exporter's picture, two to a page, none cut."""
    for circuit, marked, views in (("cz", 1, 4), ("cx", 6, 16)):
        page.load("#%s/m%d/v3" % (circuit, marked))
        pdf = base64.b64decode(page.driver.print_page())
        printed = page.js("return VelmoraPage.printedStrips()")
        expected = [exporter.strip(circuit, marked, v) for v in range(views)]
        check.equal(printed, expected, "every view's strip printed, %s" % circuit)
        check.equal(page.js("return document.querySelectorAll('#print figure svg').length"),
                    views, "a figure for each view, %s" % circuit)
        check.equal(page.js("return VelmoraPage.state()." + (
            "czViewIndex" if circuit == "cz" else "cxViewIndex")), 2,
            "the view on display kept after printing")
        with tempfile.NamedTemporaryFile(suffix=".pdf") as file:
            file.write(pdf)
            file.flush()
            pages = int(next(line.split()[1] for line in subprocess.run(
                ["pdfinfo", file.name], capture_output=True, text=True).stdout.splitlines()
                if line.startswith("Pages:")))
            text = subprocess.run(["pdftotext", "-layout", file.name, "-"], capture_output=True,
                                  text=True).stdout
        check.equal(pages, 1 + views // 2, "a page for the table, then two strips a page, %s" %
                    circuit)
        first = text.split("\f")[0]
        for word in ("Sum", "Amplitude", "Probability"):
            check.true(word in first, "%s on page one, %s" % (word, circuit))
        sums = [line.split()[-4:] for line in first.splitlines()
                if line.split()[:1] in (["00"], ["01"], ["10"], ["11"]) and len(line.split()) == 4]
        check.equal(len(sums), 4, "the sums table whole on page one, %s" % circuit)
