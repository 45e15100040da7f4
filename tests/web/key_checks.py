# SPDX-License-Identifier: Apache-2.0
"""The window's keys and commands on the page: the lesson keys by the window's rules, held keys
pressing once, the focus on the button turned on, Ctrl+C and the copy buttons in the window's
formats, F11, a disabled button clicked from script, and the strip's tooltip pixel by pixel."""
import json
import re
import subprocess
from html.parser import HTMLParser

KEYS = {"PageDown": ("PageDown", 34), "PageUp": ("PageUp", 33), "Home": ("Home", 36),
        "Right": ("ArrowRight", 39), "Left": ("ArrowLeft", 37), "Space": (" ", 32),
        "Enter": ("Enter", 13), "Down": ("ArrowDown", 40)}
CODES = {"PageDown": "PageDown", "PageUp": "PageUp", "Home": "Home", "Right": "ArrowRight",
         "Left": "ArrowLeft", "Space": "Space", "Enter": "Enter", "Down": "ArrowDown"}


def press(page, name, repeat=False):
    key, keycode = KEYS[name]
    page.key(key, CODES[name], keycode, repeat)


def check_lesson_keys(check, page):
    """Each key on each place, from a known view: the view it leaves, as the window's rules say."""
    page.load("#cx/m2")
    page.focus("Command16")
    for name in ("PageDown", "Right", "Home", "PageUp"):
        press(page, name)
    check.equal(page.view(), None, "the lesson keys do nothing in Ready, never run")
    # (focus, key, view before, view after), views counted from 0 of 16
    rows = [("Picture2", "PageDown", 3, 4), ("Picture2", "Right", 3, 4), ("Picture2", "Space", 3, 4),
            ("Picture2", "PageUp", 3, 2), ("Picture2", "Left", 3, 2), ("Picture2", "Home", 3, 0),
            ("Picture2", "PageUp", 0, 15), ("Picture2", "PageDown", 15, 0),
            ("Text5", "PageDown", 3, 4), ("Text5", "PageUp", 3, 2), ("Text5", "Right", 3, 3),
            ("Text5", "Left", 3, 3), ("Text5", "Home", 3, 3),
            ("Command16", "Right", 3, 4), ("Command16", "Home", 3, 0),
            ("Command15", "Space", 3, 4), ("Picture4", "Left", 3, 2)]
    for focus, name, before, after in rows:
        page.load("#cx/m2/v%d" % (before + 1))
        page.focus(focus)
        press(page, name)
        check.equal(page.view(), after, "%s on %s from view %d" % (name, focus, before + 1))
        check.equal(page.js("return location.hash"), "#cx/m2/v%d" % (after + 1),
                    "the address after %s on %s" % (name, focus))
    # A held key steps once: its auto-repeats step nothing; Return held on a button presses once.
    for focus, name in (("Picture2", "PageDown"), ("Picture2", "Right"), ("Command15", "Enter")):
        page.load("#cx/m0/v1")  # 16 views: held keys stepping at every repeat do not wrap round
        page.focus(focus)
        press(page, name)
        for _ in range(4):
            press(page, name, repeat=True)
        check.equal(page.view(), 1, "%s held on %s steps once" % (name, focus))
    page.load("#cz/m0")
    page.focus("Command16")
    press(page, "Enter")
    for _ in range(4):
        press(page, "Enter", repeat=True)
    check.equal(page.js("return VelmoraPage.state().markedState"), 1,
                "Return held on the marked-state button steps it once")
    # Each key step is a history entry: Back returns to the view before it.
    page.load("#cz/m0/v1")
    page.focus("Picture2")
    press(page, "PageDown")
    press(page, "PageDown")
    page.driver.back()
    check.equal(page.view(), 1, "Back after two key steps")


def check_focus(check, page):
    """Space on a button that turns itself off moves the focus to the button turned on."""
    rows = (("#cz/m0", "Command2", "Command15"), ("#cx/m3", "Command2", "Command15"),
            ("#cz/m0/v2", "Command16", "Command16"), ("#cx/m0/v2", "Command1", "Command1"))
    for fragment, button, focus in rows:
        page.load(fragment)
        page.focus(button)
        press(page, "Space")
        check.equal(page.observe()["focus"], focus, "focus after Space on %s at %s" % (
            button, fragment))
    # and the next Space presses the button that has the focus
    page.load("#cz/m0")
    page.focus("Command2")
    press(page, "Space")
    press(page, "Space")
    check.equal(page.view(), 1, "the second Space steps the view")


def check_disabled_clicks(check, page):
    """A click from script on a disabled button changes nothing, as a toolkit raises none."""
    for fragment, button in (("", "Command15"), ("#cz/m3/v2", "Command2"), ("#cx/m0", "Command15")):
        page.load(fragment)
        before = page.observe()
        page.js("VelmoraPage.click(arguments[0])", button)
        after = page.observe()
        check.equal((after["state"], after["text5"], page.js("return location.hash")),
                    (before["state"], before["text5"], fragment),
                    "%s clicked while disabled at %r" % (button, fragment))


RECORD_COPIES = """
window.copied = [];
const setData = DataTransfer.prototype.setData;
DataTransfer.prototype.setData = function (type, value) {
  window.copied.push([type, value]);
  return setData.call(this, type, value);
};
"""


class Cells(HTMLParser):
    def __init__(self):
        super().__init__()
        self.rows = []
        self.cell = None

    def handle_starttag(self, tag, attrs):
        if tag == "tr":
            self.rows.append([])
        elif tag in ("td", "th"):
            self.cell = ""

    def handle_endtag(self, tag):
        if tag in ("td", "th"):
            self.rows[-1].append(self.cell)
            self.cell = None

    def handle_data(self, data):
        if self.cell is not None:
            self.cell += data


def expected_rows(table, views):
    """The window's HTML table of a run: a header with a heading over each group of four
    worlds, then per end state its ket, a cell per sign and its sum."""
    header = ["End state"] + ["Worlds %d\u2013%d" % (4 * g + 1, 4 * g + 4)
                              for g in range(views)] + ["Sum"]
    rows = [header]
    for t, line in enumerate(l for l in table.split("\r\n") if l.strip()):
        words = line.split()
        signs = words[:4 * views]
        rows.append(["|%d%d\u27e9" % (t >> 1, t & 1)] + signs
                    + [str(int("".join(words[4 * views:])))])
    return rows


def check_copy(check, page, exporter):
    """Ctrl+C with nothing selected and the Copy table button write the table as the window
    does: text in LF, rows and columns as HTML; with a selection Ctrl+C leaves it to the
    browser. Ctrl+Shift+C and Copy picture write a PNG at twice the device ratio and the SVG."""
    from selenium.webdriver.common.action_chains import ActionChains
    from selenium.webdriver.common.keys import Keys
    for circuit, marked, views in (("cz", 1, 4), ("cx", 6, 16)):
        page.load("#%s/m%d/v1" % (circuit, marked))
        page.js(RECORD_COPIES)
        table = exporter.table(circuit, marked)
        for how in ("Ctrl+C", "button"):
            page.js("window.copied = []")
            if how == "Ctrl+C":
                ActionChains(page.driver).key_down(Keys.CONTROL).send_keys("c").key_up(
                    Keys.CONTROL).perform()
            else:
                page.click("copyTable")
            copied = dict(page.js("return window.copied"))
            check.equal(copied.get("text/plain"), table.replace("\r\n", "\n"),
                        "%s copies the table in LF, %s" % (how, circuit))
            cells = Cells()
            cells.feed(copied.get("text/html", ""))
            check.equal(cells.rows, expected_rows(table, views),
                        "%s copies the table's rows, %s" % (how, circuit))
    # With text selected in the table, Ctrl+C copies the selection: the page writes nothing.
    page.js("""const r = document.createRange();
               r.selectNodeContents(document.getElementById('Text5-line1'));
               getSelection().removeAllRanges(); getSelection().addRange(r); window.copied = [];""")
    ActionChains(page.driver).key_down(Keys.CONTROL).send_keys("c").key_up(Keys.CONTROL).perform()
    check.equal(page.js("return window.copied"), [], "Ctrl+C with a selection leaves it alone")

    # The picture: what the page hands the clipboard, recorded.
    page.load("#cx/m6/v3")
    page.js("""window.written = [];
        navigator.clipboard.write = async (items) => {
          for (const item of items) {
            const entry = {};
            for (const type of item.types) {
              const blob = await item.getType(type);
              if (type === 'image/png') {
                const bitmap = await createImageBitmap(blob);
                entry[type] = [bitmap.width, bitmap.height];
              } else {
                entry[type] = await blob.text();
              }
            }
            window.written.push(entry);
          }
        };""")
    page.js("getSelection().removeAllRanges()")
    page.focus("Picture2")
    ActionChains(page.driver).key_down(Keys.CONTROL).key_down(Keys.SHIFT).send_keys("c").key_up(
        Keys.SHIFT).key_up(Keys.CONTROL).perform()
    written = wait_for(page, "return window.written.length ? window.written : null", seconds=30)
    svg = exporter.strip("cx", 6, 2)
    width, height = (int(v) for v in re.search(r'width="(\d+)" height="(\d+)"', svg).groups())
    check.equal(written, [{"image/png": [2 * width, 2 * height], "image/svg+xml": svg}],
                "Ctrl+Shift+C copies the strip as PNG at 2x and as SVG")
    # A clipboard that refuses pictures: the PNG is downloaded instead, and the reader told.
    page.js("""navigator.clipboard.write = () => Promise.reject(new Error('refused'));
               window.downloaded = [];
               HTMLAnchorElement.prototype.click = function () { downloaded.push(this.download); };""")
    page.click("copyStrip")
    # The PNG is drawn and encoded first: seconds on a loaded machine.
    status = wait_for(page, "const s = document.getElementById('status').textContent;"
                            "return s.includes('downloaded') ? s : null", seconds=30)
    check.true(status and "velmora-cx-marked6-view2-strip.png" in status,
               "a refused picture copy downloads the PNG and says so")
    check.equal(page.js("return window.downloaded"), ["velmora-cx-marked6-view2-strip.png"],
                "the PNG handed to the downloads")


def wait_for(page, script, seconds=5):
    import time
    deadline = time.time() + seconds
    while time.time() < deadline:
        value = page.js(script)
        if value:
            return value
        time.sleep(0.05)
    return None


def check_fullscreen(check, page):
    from selenium.webdriver.common.action_chains import ActionChains
    from selenium.webdriver.common.keys import Keys
    page.load("#cz/m0/v1")
    page.focus("Picture2")
    ActionChains(page.driver).send_keys(Keys.F11).perform()
    full = wait_for(page, "return document.fullscreenElement && document.fullscreenElement.id")
    check.equal(full, "window", "F11 fills the screen with the window")
    ActionChains(page.driver).send_keys(Keys.ESCAPE).perform()
    check.equal(wait_for(page, "return document.fullscreenElement ? null : 'page'"), "page",
                "Escape gives the page back")


TIPS_ALONG = """
const [y, xs] = arguments;
const canvas = document.querySelector('#Picture2 canvas');
const box = canvas.getBoundingClientRect();
const tip = document.getElementById('tip');
return xs.map((x) => {
  canvas.dispatchEvent(new PointerEvent('pointermove', {bubbles: true, pointerType: 'mouse',
                                                     clientX: box.left + x + 0.5,
                                                     clientY: box.top + y + 0.5}));
  return tip.hidden ? '' : tip.textContent;
});
"""


def check_tip_sweep(check, page, desktop_tip):
    """Rows of the strip pixel by pixel: at each the window's tip for that pixel, or none."""
    from selenium.webdriver.common.action_chains import ActionChains
    for circuit, marked, view, rows in (("cz", 0, 0, (22, 36, 77)), ("cx", 3, 5, (22, 78, 260))):
        page.load("#%s/m%d/v%d" % (circuit, marked, view + 1))
        width = page.js("const canvas = document.querySelector('#Picture2 canvas');"
                        "return Math.round(canvas.width / Number(canvas.dataset.ratio))")
        for y in rows:
            # The window's pixels count from its frame's outer corner, one pixel out.
            points = "".join("%d %d\n" % (x + 1, y + 1) for x in range(width))
            tips = subprocess.run([desktop_tip, circuit, str(marked), str(view)], check=True,
                                  capture_output=True, text=True, input=points).stdout
            tips = [json.loads(t) for t in tips.splitlines()]
            shown = page.js(TIPS_ALONG, y, list(range(width)))
            wrong = [x for x in range(width) if shown[x] != tips[x]]
            check.true(sum(1 for t in tips if t) > 20, "the window has tips along row %d" % y)
            check.equal(wrong[:8], [], "the strip's tips along row %d, %s (%d pixels differ)" % (
                y, circuit, len(wrong)))
    # A tip shown over an arrow is gone once the view steps by a key.
    page.load("#cz/m0/v1")
    left, top = page.js("const r = document.querySelector('#Picture2 canvas').getBoundingClientRect();"
                        "return [r.left, r.top];")
    page.focus("Picture2")
    from selenium.webdriver.common.actions.action_builder import ActionBuilder
    action = ActionBuilder(page.driver, duration=0)
    action.pointer_action.move_to_location(int(left) + 33, int(top) + 22)
    action.perform()
    check.true(page.js("return !document.getElementById('tip').hidden"), "a tip over an arrow")
    press(page, "PageDown")
    check.equal(page.js("return document.getElementById('tip').hidden"), True,
                "the tip is gone after a view step")
    ActionChains(page.driver).move_by_offset(0, 0).perform()
