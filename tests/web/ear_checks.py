# SPDX-License-Identifier: Apache-2.0
"""The page by ear: a whole run driven by keyboard, read as a screen reader gets it, from the
browser's accessibility tree (Chromium with --force-renderer-accessibility), in Japanese and
English. Each command says once what the window says for it; the focused control and the
pictures tell what the window's tell; no sum is spoken with its sign apart from its digits; no
English name or description holds a Japanese caption; the table is a table with its headers."""
import json
import os
import re
import subprocess

JAPANESE = re.compile("[\u3040-\u30ff\u4e00-\u9fff]")
SIGN_APART = re.compile(r"[-\u2212]\s+\d")  # "-  8", which a voice reads as a dash and 8

# Every later text set into the status region, as a live region's reader hears it.
LISTEN = """
window.heard = [];
new MutationObserver(() => {
  const said = document.getElementById('status').textContent;
  if (said) window.heard.push(said);
}).observe(document.getElementById('status'), {childList: true, characterData: true, subtree: true});
"""

KEYS = {"Space": (" ", "Space", 32), "Enter": ("Enter", "Enter", 13),
        "PageDown": ("PageDown", "PageDown", 34), "Tab": ("Tab", "Tab", 9)}


def ax_nodes(page):
    """The accessibility tree's nodes a reader meets: role, name, description, focused."""
    nodes = page.driver.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]
    seen = []
    for node in nodes:
        if node.get("ignored"):
            continue
        value = lambda key: str((node.get(key) or {}).get("value", ""))
        properties = {p["name"]: p["value"].get("value") for p in node.get("properties", [])}
        seen.append({"id": node["nodeId"], "role": value("role"), "name": value("name"),
                     "description": value("description"), "children": node.get("childIds", []),
                     "focused": bool(properties.get("focused")) and value("role") != "RootWebArea"})
    return seen


def focused(nodes):
    found = [n for n in nodes if n["focused"]]
    return (found[0]["name"], found[0]["description"]) if found else ("", "")


def status_heard(nodes):
    """The status region's text as the tree holds it."""
    by_id = {n["id"]: n for n in nodes}
    region = [n for n in nodes if n["role"] == "status"]
    if not region:
        return None
    texts = []
    def walk(node):
        if node["role"] == "StaticText":
            texts.append(node["name"])
        for child in node["children"]:
            if child in by_id:
                walk(by_id[child])
    walk(region[0])
    return "".join(texts)


class Window:
    """The window's words for the same walk, from velmora_desktop_tip in the reader's locale."""

    def __init__(self, program, language):
        self.program = program
        self.env = dict(os.environ, QT_QPA_PLATFORM="offscreen",
                        LANG="ja_JP.UTF-8" if language == "ja" else "en_US.UTF-8",
                        LC_ALL="ja_JP.UTF-8" if language == "ja" else "en_US.UTF-8")

    def say(self, *lines):
        out = subprocess.run([self.program, "cz", "0", "-"], check=True, capture_output=True,
                             text=True, input="\n".join(lines) + "\n", env=self.env).stdout
        return [json.loads(line) for line in out.splitlines()]


def tab_to(page, wanted_name, limit=12):
    for _ in range(limit):
        if focused(ax_nodes(page))[0] == wanted_name:
            return True
        page.key(*KEYS["Tab"])
    return focused(ax_nodes(page))[0] == wanted_name


def check_by_ear(check, chrome, page_url, desktop_tip):
    from pagekit import Page
    # Japanese as a Japanese browser opens the page; English as the window's --language en, the
    # captions English too (with the window's Japanese captions, a name also tells the caption).
    for browser_language, language, fragment in (("ja", "ja", ""), ("en-US", "en", "#en")):
        driver = chrome(browser_language, accessibility=True)
        try:
            walk(check, Page(driver, page_url + fragment), Window(desktop_tip, language), language)
        finally:
            driver.quit()


def walk(check, page, window, language):
    page.js(LISTEN)
    # The window's words, step by step: (what is pressed, where, what the window says).
    said = window.say("click Command16", "click Command2", "click Command15", "click Command15",
                      "copied", "click Command1")
    # Before the run: the window's descriptions of what the buttons change, and its names.
    names = window.say("Command16", "Command2", "Command15", "Command1", "Picture1", "Picture2",
                       "Picture4")
    name_of = {k: v.split("\n", 1)[0] for k, v in
               zip(("Command16", "Command2", "Command15", "Command1"), names)}
    after_marking = window.say("click Command16", "Command16")[1].split("\n", 1)[1]
    # The pictures as the window describes them where the walk reads them.
    run_pictures = window.say("click Command16", "click Command2", "click Command15",
                              "click Command15", "Picture1", "Picture2", "Picture4")[4:]

    def press(key, what, expected):
        page.js("window.heard = []")
        page.key(*KEYS[key]) if key in KEYS else key()
        heard = page.js("return window.heard")
        check.equal(heard, [expected], "%s, %s: said once, as the window says it" % (
            language, what))
        check.equal(status_heard(ax_nodes(page)), expected,
                    "%s, %s: the status region in the tree" % (language, what))

    # The first button has the focus: Command16, which tells the marked state it will change.
    page_name = focused(ax_nodes(page))[0]
    press("Space", "the marked state's button", said[0])
    check.equal(focused(ax_nodes(page))[1], after_marking,
                "%s: Command16 tells the new choice, as the window's" % language)
    run_name = page.js("return document.getElementById('Command2').getAttribute('aria-label')")
    check.true(tab_to(page, run_name), "%s: Tab reaches the run button" % language)
    press("Enter", "the run", said[1])
    check.true(tab_to(page, page.js(
        "return document.getElementById('Command15').getAttribute('aria-label')")),
        "%s: Tab reaches the view button" % language)
    press("Space", "a view step", said[2])
    page.focus("Picture2")
    press("PageDown", "Page Down on the strip", said[3])
    page.js("document.getElementById('Text5').focus()")

    def control_c():
        from selenium.webdriver.common.action_chains import ActionChains
        from selenium.webdriver.common.keys import Keys
        ActionChains(page.driver).key_down(Keys.CONTROL).send_keys("c").key_up(
            Keys.CONTROL).perform()
        page.js("return new Promise((done) => setTimeout(done, 50))")
    press(control_c, "Ctrl+C", said[4])

    nodes = ax_nodes(page)
    # The pictures tell what the window's tell, after a run.
    pictures = {n["name"]: n["description"] for n in nodes if n["role"] == "image"}
    page_pictures = page.js("""return ['Picture1', 'Picture2', 'Picture4'].map((id) =>
        document.getElementById(id).getAttribute('aria-label'));""")
    window_names = [w.split("\n", 1)[0] for w in run_pictures]
    check.equal(page_pictures, window_names, "%s: the pictures' names are the window's" % language)
    for name, told in zip(window_names, run_pictures):
        check.equal(" ".join(pictures.get(name, "").split()), " ".join(told.split("\n", 1)[1].split()),
                    "%s: %s described as the window describes it" % (language, name))
    # The table: a caption, a row header per end state, its headers over each column.
    table = page.js("""const t = document.getElementById('readingTable');
        return t && [t.caption.textContent !== '',
                     [...t.querySelectorAll('tbody th[scope=row]')].map((h) => h.textContent),
                     t.querySelectorAll('thead th[scope=colgroup]').length,
                     [...t.querySelectorAll('tbody tr')].map((r) => r.cells.length)];""")
    check.equal(table, [True, ["00", "01", "10", "11"], 4, [20] * 4],
                "%s: the table for assistive technology, CZ" % language)
    # CX's in its sixteen groups, each headed by its input state and first branch.
    page.js("location.hash = arguments[0]", "#cx/m6/v1" + ("/en" if language == "en" else ""))
    page.js("return new Promise((done) => setTimeout(done, 100))")
    groups = page.js("""return [...document.querySelectorAll('#readingTable thead th[scope=colgroup]')]
        .map((h) => h.textContent);""")
    check.equal((len(groups), len(set(groups)), page.js(
        "return [...document.querySelectorAll('#readingTable tbody tr')].map((r) => r.cells.length)")),
        (16, 16, [68] * 4), "%s: the table for assistive technology, CX in 16 groups" % language)
    check.true(groups and groups[-1].count("11") == 2,
               "%s: the last CX group is input 11, branch 11: %r" % (language, groups[-1:]))
    # Back to the walk's run, at its view.
    page.js("location.hash = arguments[0]", "#cz/m1/v3" + ("/en" if language == "en" else ""))
    page.js("return new Promise((done) => setTimeout(done, 100))")
    page.js("window.heard = []")
    roles = {n["role"] for n in nodes}
    check.true({"table", "rowheader", "columnheader", "cell"} <= roles,
               "%s: the tree holds a table with its headers: %r" % (language, sorted(roles)))
    spoken = [n["name"] + " " + n["description"] for n in nodes]
    apart = [n["role"] + ": " + (n["name"] + " " + n["description"])[:80] for n in nodes
             if SIGN_APART.search(n["name"] + " " + n["description"])]
    check.equal(apart, [], "%s: no sign spoken apart from its digits" % language)
    check.true(any("\u22128" in s for s in spoken), "%s: the sum read as \u22128" % language)

    # The circuit's button, after the run: the choice it resets.
    check.true(tab_to(page, page.js(
        "return document.getElementById('Command1').getAttribute('aria-label')")),
        "%s: Tab reaches the circuit button" % language)
    press("Space", "the circuit's button", said[5])
    if language == "en":
        # No Japanese caption inside an English name or description: only a text wholly in
        # Japanese (the language switch, named in the language it switches to) may hold it.
        mixed = [s[:80] for n in nodes + ax_nodes(page) if n["role"] not in ("StaticText",
                                                                            "InlineTextBox")
                 for s in (n["name"], n["description"])
                 if JAPANESE.search(s) and re.search("[A-Za-z]{3,}", s)]
        check.equal(mixed, [], "en: no Japanese caption inside English names")
        check.equal(JAPANESE.search(page_name), None, "en: the first button named in English")
    else:
        check.equal(page_name, name_of["Command16"], "ja: the first button named as the window's")
