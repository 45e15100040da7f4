# SPDX-License-Identifier: Apache-2.0
"""The help where the page is read: on a phone and on the desktop it fits the screen in both
languages, its pictures scaled down and its wide table scrolling inside itself; and the status
line follows a switch of the language."""
import time

from access_checks import japanese

# What of the open help is wider than its dialog or the screen.
OVERFLOW = """
const dialog = document.getElementById('help');
const box = dialog.getBoundingClientRect();
const wide = [];
if (dialog.scrollWidth > dialog.clientWidth) wide.push(['dialog', dialog.scrollWidth, dialog.clientWidth]);
if (box.left < 0 || box.right > innerWidth) wide.push(['screen', box.left, box.right, innerWidth]);
for (const e of dialog.querySelectorAll('#helpText *')) {
  const r = e.getBoundingClientRect();
  if (r.width > 0 && (r.left < box.left - 0.5 || r.right > box.right + 0.5) &&
      !e.closest('pre *')) {
    wide.push([e.tagName, Math.round(r.width), Math.round(box.width)]);
  }
}
const pictures = [...dialog.querySelectorAll('img')].map((i) => [
    i.getBoundingClientRect().width, i.getBoundingClientRect().height,
    i.getAttribute('width'), i.getAttribute('height')]);
return {wide, pictures, width: box.width, inner: innerWidth,
        top: [document.activeElement.id, dialog.scrollTop]};
"""


def check_help_fits(check, page):
    """A phone's 412 px and the desktop's 1400 px: the help's dialog within the screen, nothing
    in it wider than it, its pictures in their own proportions."""
    driver = page.driver
    for width, height, scale in ((412, 823, 2.625), (1400, 900, 1)):
        driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": width, "height": height, "deviceScaleFactor": scale,
            "mobile": width < 600})
        try:
            for language in ("ja", "en"):
                page.load("#cz/m0/" + language)
                page.js("document.getElementById('helpButton').click()")
                seen = page.js(OVERFLOW)
                what = "the help at %d px in %s" % (width, language)
                check.equal(seen["wide"], [], what + ": nothing wider than the dialog")
                check.true(seen["pictures"], what + ": has its pictures")
                check.equal(seen["top"], ["helpTitle", 0], what + ": opened at its title")
                kept = [abs(w / h / (int(aw) / int(ah)) - 1) < 0.02
                        for w, h, aw, ah in seen["pictures"]]
                check.true(all(kept), what + ": pictures keep their proportions %r" % (
                    seen["pictures"],))
                if width > 720:
                    check.true(seen["width"] <= 760, what + ": a readable measure, %r" % (
                        seen["width"],))
        finally:
            driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})


def check_status_language(check, page):
    """A run said in Japanese, then the switch to English: the status line holds no Japanese
    under the English captions; and back."""
    page.load("#cz/m0/ja")
    page.click("Command2")
    status = lambda: page.js("return document.getElementById('status').textContent")
    check.true(japanese(status()), "the run is said in Japanese: %r" % status())
    page.click("language")
    check.equal((page.js("return document.documentElement.lang"), japanese(status())),
                ("en", False), "the status line after the switch to English: %r" % status())
    page.click("Command15")
    check.true(status() and not japanese(status()), "a step is said in English: %r" % status())
    page.click("language")
    check.true(not status() or japanese(status()),
               "the status line after the switch to Japanese: %r" % status())


# The darkest pixel of each of the table's edges on the screen, its text hidden: the cue that
# more of the table lies beyond that edge.
EDGES = """
const done = arguments[arguments.length - 1];
const box = document.getElementById('Text5');
const r = box.getBoundingClientRect();
const image = new Image();
image.onload = () => {
  const canvas = document.createElement('canvas');
  canvas.width = image.width;
  canvas.height = image.height;
  const context = canvas.getContext('2d');
  context.drawImage(image, 0, 0);
  const darkest = (left) => {
    // The upper half: a scrollbar shown for a moment lies at the bottom.
    const pixels = context.getImageData(left, Math.ceil(r.top) + 2, 6, Math.floor(r.height / 2)).data;
    let least = 255;
    for (let i = 0; i < pixels.length; i += 4) least = Math.min(least, pixels[i], pixels[i + 1], pixels[i + 2]);
    return least;
  };
  done([darkest(Math.ceil(r.left) + 2), darkest(Math.floor(r.right) - 8)]);
};
image.src = 'data:image/png;base64,' + arguments[0];
"""


def check_table_cue(check, page):
    """On a phone the run's table is wider than its box: its right edge shows that more lies
    there, and once scrolled to the sums, its left edge."""
    driver = page.driver
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
        "width": 412, "height": 823, "deviceScaleFactor": 1, "mobile": True})
    try:
        for fragment in ("#cz/m0/v1", "#cx/m3/v1"):
            page.load(fragment)
            wide = page.js("const t = document.getElementById('Text5');"
                           "t.style.color = 'transparent';"
                           "return [t.scrollWidth, t.clientWidth];")
            check.true(wide[0] > wide[1], "the table is wider than its box on a phone %r" % wide)
            edges = []
            for scroll in (0, wide[0]):
                page.js("document.getElementById('Text5').scrollLeft = arguments[0]", scroll)
                edges.append(driver.execute_async_script(EDGES, driver.get_screenshot_as_base64()))
            (start_left, start_right), (end_left, end_right) = edges
            check.true(start_right < 200 and start_left > 240,
                       "%s: a cue on the right edge only, at the start: %r" % (fragment, edges))
            check.true(end_left < 200 and end_right > 240,
                       "%s: a cue on the left edge only, at the sums: %r" % (fragment, edges))
    finally:
        driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})


# What each key the page's help may name does, from a fragment and a focus: what the page shows
# after it. Ctrl+P is the browser's print, whose content the page writes before it prints.
VIEW = ("const s = VelmoraPage.state();"
        "return s.runOnDisplay ? (s.circuitKind ? s.cxViewIndex : s.czViewIndex) : null")
OPEN = "return document.getElementById('help').open"
DONE_BY_KEYS = {
    "F1": [("#cz/m0/v1", "Command16", OPEN, True)],
    "Esc": [("#cz/m0/v1", "help", OPEN, False)],
    "Tab": [("#cz/m0/v1", "Command16", "return document.activeElement.id", "Picture1")],
    "Shift+Tab": [("#cz/m0/v1", "Command16", "return document.activeElement.id", "Picture2")],
    "Space": [("#cz/m0", "Command16", "return VelmoraPage.state().markedState", 1),
              ("#cz/m0/v1", "Picture2", VIEW, 1)],
    "Return": [("#cz/m0", "Command16", "return VelmoraPage.state().markedState", 1)],
    "Enter": [("#cz/m0", "Command16", "return VelmoraPage.state().markedState", 1)],
    "Ctrl+C": [("#cz/m0/v1", "Command16",
                "return window.copied.some(([type]) => type === 'text/plain')", True)],
    "Ctrl+Shift+C": [("#cz/m0/v1", "Command16",
                      "return document.getElementById('status').textContent !== ''", True)],
    "Ctrl+P": [("#cz/m0/v1", "Command16",
                "return document.querySelectorAll('#print table').length > 0", True)],
    "F11": [("#cz/m0/v1", "Picture2",
             "return document.fullscreenElement ? document.fullscreenElement.id : ''", "window")],
    "PgDown": [("#cz/m0/v1", "Picture2", VIEW, 1)],
    "Right": [("#cz/m0/v1", "Picture2", VIEW, 1)],
    "PgUp": [("#cz/m0/v3", "Picture2", VIEW, 1)],
    "Left": [("#cz/m0/v3", "Picture2", VIEW, 1)],
    "Home": [("#cz/m0/v3", "Picture2", VIEW, 0)],
}


def press_named(page, name):
    """A key as the key list names it, pressed as the keyboard sends it."""
    from selenium.webdriver.common.action_chains import ActionChains
    from selenium.webdriver.common.keys import Keys
    if name == "Ctrl+P":
        # The browser's print dialog would stop the test; the page's part comes before it.
        page.js("window.dispatchEvent(new Event('beforeprint'))")
        return
    special = {"Esc": Keys.ESCAPE, "Tab": Keys.TAB, "Space": Keys.SPACE, "Return": Keys.RETURN,
               "Enter": Keys.ENTER, "PgDown": Keys.PAGE_DOWN, "PgUp": Keys.PAGE_UP,
               "Right": Keys.ARROW_RIGHT, "Left": Keys.ARROW_LEFT, "Home": Keys.HOME,
               "F1": Keys.F1, "F11": Keys.F11}
    *held, key = name.split("+")
    chain = ActionChains(page.driver)
    modifiers = [{"Ctrl": Keys.CONTROL, "Shift": Keys.SHIFT}[m] for m in held]
    for modifier in modifiers:
        chain.key_down(modifier)
    chain.send_keys(special.get(key, key.lower()))
    for modifier in reversed(modifiers):
        chain.key_up(modifier)
    chain.perform()


def check_help_keys(check, page):
    """Each key the page's help names, in its key list or its text, does there what the line
    says; the help names none of the window's own (its menus, zoom, Ctrl+Q)."""
    from key_checks import RECORD_COPIES
    for language in ("en", "ja"):
        page.load("#cz/m0/" + language)
        page.js("document.getElementById('helpButton').click()")
        help_text = page.js("return document.getElementById('helpText').textContent")
        rows = page.js("""return [...document.querySelectorAll('#helpText table tr')]
            .filter((r) => r.cells.length === 2 && r.cells[0].querySelector('b'))
            .map((r) => r.cells[0].textContent);""")
        named = [key for row in rows for key in row.split(", ")]
        for key in ("Ctrl+Q", "Ctrl+S", "Shift+F10", "Menu", "Ctrl+0", "Ctrl+-"):
            check.true(key not in named, "the page's keys in %s have no %s" % (language, key))
        for words in ("Shift+F10", "--zoom", "QT_SCALE_FACTOR", "--language", "300 %"):
            check.true(words not in help_text, "the page's help in %s names no %s" % (
                language, words))
    check.true("F1" in named and "Esc" in named, "the page's key list: %r" % named)
    for name in named:
        scenarios = DONE_BY_KEYS.get(name)
        check.true(scenarios, "the page's help names %s, which the page answers" % name)
        for fragment, focus, seen, expected in scenarios or []:
            page.load(fragment)
            page.js(RECORD_COPIES)
            if focus == "help":
                page.js("document.getElementById('helpButton').click()")
            else:
                page.focus(focus)
            press_named(page, name)
            # Fullscreen and a copy of the picture settle a moment after the key.
            deadline = time.time() + 3
            while page.js(seen) != expected and time.time() < deadline:
                time.sleep(0.05)
            check.equal(page.js(seen), expected, "%s from %s on %s" % (name, fragment, focus))
            page.js("if (document.fullscreenElement) document.exitFullscreen()")
