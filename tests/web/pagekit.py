# SPDX-License-Identifier: Apache-2.0
"""What the page's browser checks share: the tally of checks, velmora-export's outputs, the
reference model of the commands and the page driven by WebDriver."""
import json
import subprocess
import time

TWIPS_PER_PIXEL = 15
BUTTONS = ("Command1", "Command2", "Command9", "Command15", "Command16")
SELF_TEST_TEXT = "1  -1   1   1  -1  -1   18"


class Checks:
    def __init__(self):
        self.passed = 0
        self.failed = 0

    def equal(self, actual, expected, what):
        if actual == expected:
            self.passed += 1
            return True
        self.failed += 1
        shown = lambda v: repr(v) if len(repr(v)) < 400 else repr(v)[:400] + "..."
        print("FAIL %s: %s, expected %s" % (what, shown(actual), shown(expected)), flush=True)
        return False

    def true(self, value, what):
        return self.equal(bool(value), True, what)


class Exporter:
    """velmora-export's outputs, each asked for once."""

    def __init__(self, program):
        self.program = program
        self.cache = {}

    def run(self, *args):
        if args not in self.cache:
            out = subprocess.run([self.program, *args], check=True, capture_output=True).stdout
            self.cache[args] = out.decode("utf-8")
        return self.cache[args]

    def table(self, circuit, marked):
        return self.run("table", "--circuit", circuit, "--marked", str(marked))

    def strip(self, circuit, marked, view):
        return self.picture("strip", circuit, marked, view)

    def picture(self, kind, circuit, marked, view=0):
        return self.run("picture", kind, "--circuit", circuit, "--marked", str(marked),
                        "--view", str(view), "--format", "svg", "--output", "-")


class Model:
    """The reference model of the commands, one step a click."""

    def __init__(self, program):
        self.process = subprocess.Popen([program], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        text=True)
        self.now = json.loads(self.process.stdout.readline())

    def step(self, button):
        self.process.stdin.write((button or "-") + "\n")
        self.process.stdin.flush()
        self.now = json.loads(self.process.stdout.readline())
        return self.now

    def close(self):
        self.process.stdin.close()
        self.process.wait()


OBSERVE = """
const value = (id) => document.getElementById(id).value;
// The operations of the display list that a picture's canvas shows.
const elements = (id) => { const canvas = document.querySelector('#' + id + ' canvas');
                           return canvas ? Number(canvas.dataset.key.split('/')[1]) : -1; };
const state = VelmoraPage.state();
const ops = {};
for (const [i, c] of VelmoraPage.controls().entries()) {
  if (c.kind === 'PictureBox') ops[c.name] = state.controls[i].ops;
}
const focus = document.activeElement;
return {
  enabled: Object.fromEntries(arguments[0].map((id) => [id, !document.getElementById(id).disabled])),
  text1: value('Text1'), text2: value('Text2'), text6: value('Text6'),
  text5: document.getElementById('Text5').textContent,
  state, ops,
  elements: {Picture1: elements('Picture1'), Picture4: elements('Picture4')},
  focus: focus ? focus.id : '',
  focusInWindow: !!(focus && document.getElementById('Form1').contains(focus)),
};
"""


class Page:
    def __init__(self, driver, url):
        self.driver = driver
        self.url = url
        self.load()

    def load(self, fragment=""):
        """A fresh page, opened at a link's fragment."""
        self.elements = {}
        self.centres = {}
        # A new address differing only in its fragment would not load the page again.
        self.driver.get("about:blank")
        self.driver.get(self.url + fragment)
        self.wait_ready()
        self.settled()

    def wait_ready(self):
        """Until the page loaded anew (a load, a reload) has started."""
        self.elements = {}
        self.centres = {}
        deadline = time.time() + 30
        while self.js("return document.body.dataset.ready") != "true":
            if time.time() > deadline:
                raise RuntimeError("the page did not start")
            time.sleep(0.05)

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def settled(self):
        """Until the work a step leaves to the frame after it (the reader's table) is done."""
        self.js("return VelmoraPage.readingSettled()")

    def element(self, name):
        from selenium.webdriver.common.by import By
        # Elements live as long as the page; each load builds them anew.
        if name not in self.elements:
            self.elements[name] = self.driver.find_element(By.ID, name)
        return self.elements[name]

    def click(self, name):
        """A pointer click at the middle of the control, as a user makes it."""
        from selenium.webdriver.common.actions.action_builder import ActionBuilder
        if name not in self.centres:
            self.centres[name] = self.js(
                "const r = document.getElementById(arguments[0]).getBoundingClientRect();"
                "return [Math.floor(r.left + r.width / 2), Math.floor(r.top + r.height / 2)];",
                name)
        action = ActionBuilder(self.driver, duration=0)
        action.pointer_action.move_to_location(*self.centres[name])
        action.pointer_action.click()
        action.perform()
        self.settled()

    def keys(self, *keys):
        from selenium.webdriver.common.action_chains import ActionChains
        ActionChains(self.driver).send_keys(*keys).perform()
        self.settled()

    def shift_tab(self):
        from selenium.webdriver.common.action_chains import ActionChains
        from selenium.webdriver.common.keys import Keys
        ActionChains(self.driver).key_down(Keys.SHIFT).send_keys(Keys.TAB).key_up(
            Keys.SHIFT).perform()

    def key(self, key, code, keycode, repeat=False):
        """A key pressed and let go as the keyboard sends it, auto-repeated when asked."""
        down = {"type": "rawKeyDown", "key": key, "code": code,
                "windowsVirtualKeyCode": keycode, "autoRepeat": repeat}
        if key in ("Enter", " "):
            down.update(type="keyDown", text="\r" if key == "Enter" else " ")
        self.driver.execute_cdp_cmd("Input.dispatchKeyEvent", down)
        self.driver.execute_cdp_cmd("Input.dispatchKeyEvent", {
            "type": "keyUp", "key": key, "code": code, "windowsVirtualKeyCode": keycode})
        self.settled()

    def focus(self, name):
        self.js("document.getElementById(arguments[0]).focus()", name)

    def view(self):
        state = self.js("return VelmoraPage.state()")
        if not state["runOnDisplay"]:
            return None
        return state["czViewIndex"] if state["circuitKind"] == 0 else state["cxViewIndex"]

    def observe(self):
        return self.js(OBSERVE, list(BUTTONS))

    def strip(self):
        return self.js("return VelmoraPage.pictureSvg('Picture2')")

    def run(self, circuit, marked):
        """A fresh page, the circuit and marked state chosen and run with the mouse."""
        self.load()
        if circuit == "cx":
            self.click("Command1")
        for _ in range(marked):
            self.click("Command16")
        self.click("Command2")


