#!/usr/bin/env python3
# SPDX-License-Identifier: Apache-2.0
"""The page in headless Chromium, driven by WebDriver: every run's table and every view's strip
byte for byte velmora-export's, random clicks and keys step by step against the reference model
of the commands, every control's box at its twips / 15, the window's tooltip over the strip, the
English captions from the window's translation, Save as. Exits 77 when there is no browser."""
import argparse
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pagekit import BUTTONS, SELF_TEST_TEXT, TWIPS_PER_PIXEL, Checks, Exporter, Model, Page  # noqa: E402
import random  # noqa: E402
import access_checks  # noqa: E402
import ear_checks  # noqa: E402
import frame_checks  # noqa: E402
import help_checks  # noqa: E402
import key_checks  # noqa: E402
import link_checks  # noqa: E402
import step_checks  # noqa: E402


def check_runs(check, page, exporter):
    for circuit, views in (("cz", 4), ("cx", 16)):
        for marked in range(8):
            page.run(circuit, marked)
            seen = page.observe()
            check.equal(seen["text5"], exporter.table(circuit, marked),
                        "Text5 after the %s run, marked %d" % (circuit, marked))
            for view in range(views):
                svg = page.strip()
                expected = exporter.strip(circuit, marked, view)
                what = "%s marked %d view %d" % (circuit, marked, view)
                check.equal(svg, expected, "strip SVG, " + what)
                # The canvas shows the display list that document was made from.
                shown = page.js("""
                    const i = VelmoraPage.controls().findIndex((c) => c.name === 'Picture2');
                    const now = VelmoraPage.state().controls[i];
                    return [document.querySelector('#Picture2 canvas').dataset.key,
                            now.clears + '/' + now.ops];""")
                check.equal(shown[0], shown[1], "the strip drawn on the page, " + what)
                page.click("Command15")


def check_geometry(check, page):
    page.load()
    boxes = page.js("""
        const form = document.getElementById('Form1').getBoundingClientRect();
        return VelmoraPage.controls().map((c) => {
          const e = document.getElementById(c.name);
          const r = e.getBoundingClientRect();
          return {name: c.name, hidden: e.hidden, box: [r.left - form.left, r.top - form.top,
                  r.width, r.height]};
        });""")
    controls = {c["name"]: c for c in page.js("return VelmoraPage.controls()")}
    check.equal(len(boxes), 15, "controls on the page")
    for box in boxes:
        c = controls[box["name"]]
        if c["visible"]:
            expected = [c["left"] / TWIPS_PER_PIXEL, c["top"] / TWIPS_PER_PIXEL,
                        c["width"] / TWIPS_PER_PIXEL, c["height"] / TWIPS_PER_PIXEL]
            check.equal(box["box"], expected, "box of " + box["name"])
        else:
            check.equal((box["hidden"], box["box"][2:]), (True, [0, 0]),
                        "hidden " + box["name"] + " has no box")
    size = page.js("const r = document.getElementById('Form1').getBoundingClientRect();"
                   "return [r.width, r.height];")
    check.equal(size, [19350 / TWIPS_PER_PIXEL, 8760 / TWIPS_PER_PIXEL], "the window's size")


def check_tab_order(check, page):
    from selenium.webdriver.common.keys import Keys
    page.load()
    check.equal(page.observe()["focus"], "Command16", "focus at start")
    rows = (("Ready", ["Text5", "Command1", "Command2"]),
            ("Shown", ["Picture1", "Text5", "Command1", "Picture4", "Command15"]))
    for state, cycle in rows:
        if state == "Shown":
            page.click("Command2")
        page.js("document.getElementById('Command16').focus()")
        walked = []
        for _ in cycle:
            page.keys(Keys.TAB)
            walked.append(page.observe()["focus"])
        check.equal(walked, cycle, "Tab from Command16 in " + state)
    page.js("document.getElementById('Command16').focus()")
    page.shift_tab()
    check.equal(page.observe()["focus"], "Picture2", "Shift+Tab from Command16 in Shown")


def disagreement(seen, expected, exporter, strips):
    for b in BUTTONS:
        if seen["enabled"][b] != expected["enabled"][b]:
            return "%s %s" % (b, "disabled" if expected["enabled"][b] else "enabled")
    state = seen["state"]
    view = state["czViewIndex"] if state["circuitKind"] == 0 else state["cxViewIndex"]
    for name, actual, wanted in (("markedState", state["markedState"], expected["markedState"]),
                                 ("circuitKind", state["circuitKind"], expected["circuitKind"]),
                                 ("view", view, expected["view"]),
                                 ("a run on display", state["runOnDisplay"], expected["shown"]),
                                 ("Text1", seen["text1"], expected["text1"]),
                                 ("Text2", seen["text2"], expected["text2"]),
                                 ("Text6", seen["text6"], expected["text6"])):
        if actual != wanted:
            return "%s is %r, the model says %r" % (name, actual, wanted)
    circuit = "cz" if expected["circuitKind"] == 0 else "cx"
    text5 = {"Empty": "", "SelfTest": SELF_TEST_TEXT,
             "Table": None}[expected["text5"]]
    if text5 is None:
        text5 = exporter.table(circuit, expected["markedState"])
    if seen["text5"] != text5:
        return "Text5 is %r, expected %r" % (seen["text5"][:80], text5[:80])
    for picture in ("Picture1", "Picture4"):
        wanted = expected[picture.lower() + "Ops"]
        if seen["ops"][picture] != wanted or seen["elements"][picture] != wanted:
            return "%s holds %d operations (%d elements), the model says %d" % (
                picture, seen["ops"][picture], seen["elements"][picture], wanted)
    strip_ops = seen["ops"]["Picture2"]
    if not expected["shown"]:
        return "" if strip_ops == 1 else "Picture2 is not blank in Ready"
    key = (circuit, expected["markedState"], expected["view"])
    first = strips.setdefault(key, strip_ops)
    return "" if strip_ops == first else "Picture2 differs from its first drawing of %r" % (key,)


def check_random_steps(check, page, exporter, model_program, steps=3000, seed=2026):
    """Clicks with the mouse, Space, Return and Tab on the focused control, and the hidden
    button clicked in-process, each followed by the model and compared."""
    from selenium.webdriver.common.keys import Keys
    page.load()
    model = Model(model_program)
    strips = {}
    generator = random.Random(seed)
    kinds = ["Command16", "Command1", "Command2", "Command15", "Command9", "Space", "Return",
             "Tab", "ShiftTab"]
    weights = [3, 0.5, 3, 4, 0.3, 1, 0.5, 1, 0.5]
    seen = page.observe()
    what = disagreement(seen, model.now, exporter, strips)
    check.equal(what, "", "page and model at start")
    done = 0
    views = set()
    while done < steps and not what:
        kind = generator.choices(kinds, weights)[0]
        # The view button in runs, to reach the last CX views.
        repeat = generator.randint(1, 20) if kind == "Command15" else 1
        for _ in range(repeat):
            clicked = None
            if kind in ("Space", "Return") and not seen["focusInWindow"]:
                kind = "Tab"
            if kind == "Command9":
                page.js("VelmoraPage.click('Command9')")
                clicked = kind
            elif kind in BUTTONS:
                page.click(kind)
                clicked = kind
            elif kind in ("Space", "Return"):
                page.keys(Keys.SPACE if kind == "Space" else Keys.RETURN)
                clicked = seen["focus"] if seen["focus"] in BUTTONS else None
            elif kind == "Tab":
                page.keys(Keys.TAB)
            else:
                page.shift_tab()
            expected = model.step(clicked)
            seen = page.observe()
            done += 1
            what = disagreement(seen, expected, exporter, strips)
            if what:
                print("step %d (%s, seed %d): %s" % (done, kind, seed, what))
                break
            if expected["shown"]:
                views.add((expected["circuitKind"], expected["markedState"], expected["view"]))
    model.close()
    check.equal(what, "", "page and model after %d steps" % done)
    check.true(done >= 2000, "at least 2000 steps")
    # Every view is compared byte for byte in the runs above; the walk has to go far and wide.
    check.true(len(views) >= 100, "the walk reached %d views of the 160" % len(views))
    check.true({(c, v) for c, _, v in views} >= {(1, 15), (0, 3)}, "the last views of both")


def check_hover(check, page, desktop_tip):
    from selenium.webdriver.common.action_chains import ActionChains
    from selenium.webdriver.common.actions.action_builder import ActionBuilder
    runs = (("cz", 0, 0, [(3364, 333), (500, 333), (2832, 1166), (832, 500), (3000, 1800),
                          (6363, 1333)]),
            ("cx", 3, 5, [(4364, 333), (500, 333 + 2 * 1700), (3832, 1166), (3364, 1333)]))
    for circuit, marked, view, points in runs:
        page.run(circuit, marked)
        for _ in range(view):
            page.click("Command15")
        # The strip's pixels as the window has them: its frame, then the twips / 15.
        pixels = [(1 + int(x / TWIPS_PER_PIXEL), 1 + int(y / TWIPS_PER_PIXEL)) for x, y in points]
        tips = subprocess.run([desktop_tip, circuit, str(marked), str(view)], check=True,
                              capture_output=True, text=True,
                              input="".join("%d %d\n" % p for p in pixels)).stdout.splitlines()
        tips = [json.loads(t) for t in tips]
        check.true(tips[0].startswith("World "), "the window has a tooltip on an arrow")
        left, top = page.js("const r = document.getElementById('Picture2').getBoundingClientRect();"
                            "return [r.left, r.top];")
        for (x, y), tip in zip(pixels, tips):
            action = ActionBuilder(page.driver, duration=0)
            action.pointer_action.move_to_location(int(left) + x, int(top) + y)
            action.perform()
            shown = page.js("const t = document.getElementById('tip');"
                            "return t.hidden ? '' : t.textContent;")
            check.equal(shown, tip, "tooltip at %s %d,%d" % (circuit, x, y))
        # The table's lines, pointed at a few characters in.
        lines = subprocess.run([desktop_tip, circuit, str(marked), str(view)], check=True,
                               capture_output=True, text=True,
                               input="line 0\nline 3\n").stdout.splitlines()
        for line, tip in zip((0, 3), (json.loads(t) for t in lines)):
            x, y = page.js("""
                const line = document.getElementById('Text5-line' + arguments[0]).firstChild.firstChild;
                const range = document.createRange();
                range.setStart(line, 2);
                range.setEnd(line, 3);
                const r = range.getBoundingClientRect();
                return [Math.floor(r.left + r.width / 2), Math.floor(r.top + r.height / 2)];""",
                           line)
            action = ActionBuilder(page.driver, duration=0)
            action.pointer_action.move_to_location(x, y)
            action.perform()
            shown = page.js("const t = document.getElementById('tip');"
                            "return t.hidden ? '' : t.textContent;")
            check.true(tip.startswith("End state"), "the window's tip on table line %d" % line)
            check.equal(shown, tip, "tooltip on table line %d, %s" % (line, circuit))
        # The marked state's and the view's pictures.
        tips = subprocess.run([desktop_tip, circuit, str(marked), str(view)], check=True,
                              capture_output=True, text=True,
                              input="Picture1\nPicture4\n").stdout.splitlines()
        for name, tip in zip(("Picture1", "Picture4"), (json.loads(t) for t in tips)):
            page.click(name)  # a picture takes no click; the pointer rests on its middle
            shown = page.js("const t = document.getElementById('tip');"
                            "return t.hidden ? '' : t.textContent;")
            check.true(tip and not tip.endswith("Empty."), "the window's tip on " + name)
            check.equal(shown, tip, "tooltip on %s, %s" % (name, circuit))
        ActionChains(page.driver).move_by_offset(0, 0).perform()


def check_language(check, page, translations):
    """The language switch: named in the language it switches to, it puts the whole page in
    that language, captions included, keeps the run and names the language in the link."""
    page.load("#cx/m3/v4")
    english = {}
    for context in ET.parse(translations).getroot().iter("context"):
        if context.findtext("name") != "Form1":
            continue
        for message in context.iter("message"):
            english[message.findtext("source")] = message.findtext("translation")
    names = ("Command1", "Command16", "Command15", "Command2")
    captions = lambda: [page.element(n).text for n in names]
    japanese = captions()
    check.true(all(j in english for j in japanese), "the Japanese captions have translations")
    run = lambda: page.js("const s = VelmoraPage.state();"
                          "return [s.circuitKind, s.markedState, s.cxViewIndex, s.runOnDisplay]")
    check.equal((page.element("language").text, page.js("return document.documentElement.lang")),
                ("日本語", "en"), "an English reader's page, and its switch")
    page.click("language")
    check.equal(captions(), japanese, "Japanese captions under Japanese")
    check.equal((page.js("return document.documentElement.lang"), page.element("language").text,
                 page.js("return location.hash")), ("ja", "English", "#cx/m3/v4/ja"),
                "the whole page in Japanese")
    page.click("language")
    check.equal(captions(), [english.get(j) for j in japanese], "English captions")
    check.equal([page.element(n).get_attribute("lang") for n in names], ["en"] * 4,
                "the captions' language")
    check.equal((page.js("return document.documentElement.lang"), page.js("return location.hash")),
                ("en", "#cx/m3/v4/en"), "the whole page in English")
    check.equal(run(), [1, 3, 3, True], "the switches kept the run")
    from selenium.webdriver.common.keys import Keys
    help_open = lambda: page.js("return document.getElementById('help').open")
    page.keys(Keys.F1)
    check.equal(help_open(), True, "F1 opens the help")
    page.keys(Keys.ESCAPE)
    check.equal(help_open(), False, "Escape closes the help")


def check_save(check, page, exporter, downloads):
    page.run("cx", 5)
    page.click("Command15")
    page.click("saveStrip")
    page.click("saveTable")
    for name, expected in (("velmora-cx-marked5-view1-strip.svg", exporter.strip("cx", 5, 1)),
                           ("velmora-cx-marked5-table.txt", exporter.table("cx", 5))):
        path = os.path.join(downloads, name)
        # The browser may show the name before its bytes are in: wait for both, generously, as a
        # loaded machine (a fresh machine building three roots at once) is slow.
        deadline = time.time() + 30
        text = None
        while time.time() < deadline:
            if os.path.exists(path) and not os.path.exists(path + ".crdownload"):
                text = open(path, encoding="utf-8", newline="").read()
                if text:
                    break
            time.sleep(0.1)
        check.equal(text, expected, "saved " + name)


def main():
    parser = argparse.ArgumentParser()
    for option in ("--page", "--export", "--model", "--desktop-tip", "--translations", "--axe"):
        parser.add_argument(option, required=True)
    parser.add_argument("--only", help="run only the checks of this name")
    args = parser.parse_args()
    chromium = shutil.which("chromium")
    chromedriver = shutil.which("chromedriver")
    if not chromium or not chromedriver:
        print("web.page: skipped: no chromium or chromedriver (scripts/deps.sh test installs them)")
        return 77
    from selenium import webdriver
    from selenium.webdriver.chrome.service import Service

    downloads = tempfile.mkdtemp(prefix="velmora-page-")

    def chrome(language, accessibility=False):
        """Headless Chromium whose reader reads language first (navigator.languages), with its
        accessibility tree built for a screen reader when asked."""
        options = webdriver.ChromeOptions()
        options.binary_location = chromium
        for argument in ("--headless=new", "--no-sandbox", "--disable-gpu",
                         "--disable-dev-shm-usage", "--window-size=1400,900",
                         "--force-device-scale-factor=1",
                         # a thousand links opened one after another in the fragments check
                         "--disable-ipc-flooding-protection", "--accept-lang=" + language):
            options.add_argument(argument)
        if accessibility:
            options.add_argument("--force-renderer-accessibility")
        options.add_experimental_option("prefs", {"download.default_directory": downloads,
                                                  "download.prompt_for_download": False,
                                                  "intl.accept_languages": language})
        return webdriver.Chrome(service=Service(executable_path=chromedriver), options=options)

    driver = chrome("en-US")
    check = Checks()
    site = frame_checks.Site(args.page)
    try:
        page = Page(driver, "file://" + os.path.abspath(args.page))
        exporter = Exporter(args.export)
        for name, run in (("geometry", lambda: check_geometry(check, page)),
                          ("links", lambda: link_checks.check_links(check, page, exporter)),
                          ("history", lambda: link_checks.check_history(check, page, args.model)),
                          ("fragments",
                           lambda: link_checks.check_fragments(check, page, exporter)),
                          ("bad link", lambda: link_checks.check_bad_link_keeps(check, page)),
                          ("quick steps", lambda: step_checks.check_quick_steps(check, page)),
                          ("kept", lambda: step_checks.check_kept(check, page)),
                          ("lesson keys", lambda: key_checks.check_lesson_keys(check, page)),
                          ("focus", lambda: key_checks.check_focus(check, page)),
                          ("disabled clicks", lambda: key_checks.check_disabled_clicks(check, page)),
                          ("copy", lambda: key_checks.check_copy(check, page, exporter)),
                          ("fullscreen", lambda: key_checks.check_fullscreen(check, page)),
                          ("tip sweep",
                           lambda: key_checks.check_tip_sweep(check, page, args.desktop_tip)),
                          ("embedded", lambda: frame_checks.check_embedded(check, page, site)),
                          ("phone", lambda: frame_checks.check_phone(check, page)),
                          ("notice", lambda: frame_checks.check_notice(check, page, args.page)),
                          ("print", lambda: frame_checks.check_print(check, page, exporter)),
                          ("axe", lambda: access_checks.check_axe(check, page, args.axe)),
                          ("reader's language", lambda: access_checks.check_reader_language(
                              check, chrome, "file://" + os.path.abspath(args.page))),
                          ("marking", lambda: access_checks.check_marking(check, page)),
                          ("help language", lambda: access_checks.check_help_language(check, page)),
                          ("help fits", lambda: help_checks.check_help_fits(check, page)),
                          ("table cue", lambda: help_checks.check_table_cue(check, page)),
                          ("help keys", lambda: help_checks.check_help_keys(check, page)),
                          ("status language",
                           lambda: help_checks.check_status_language(check, page)),
                          ("by ear", lambda: ear_checks.check_by_ear(
                              check, chrome, "file://" + os.path.abspath(args.page),
                              args.desktop_tip)),
                          ("reading",
                           lambda: access_checks.check_reading(check, page, args.desktop_tip)),
                          ("line descriptions", lambda: access_checks.check_line_descriptions(
                              check, page, args.desktop_tip)),
                          ("tab order", lambda: check_tab_order(check, page)),
                          ("runs", lambda: check_runs(check, page, exporter)),
                          ("hover", lambda: check_hover(check, page, args.desktop_tip)),
                          ("language", lambda: check_language(check, page, args.translations)),
                          ("save", lambda: check_save(check, page, exporter, downloads)),
                          ("random steps",
                           lambda: check_random_steps(check, page, exporter, args.model))):
            if args.only and args.only != name:
                continue
            started = time.time()
            run()
            print("%s: %.1f s" % (name, time.time() - started), flush=True)
    finally:
        driver.quit()
        site.close()
        shutil.rmtree(downloads, ignore_errors=True)
    print("%d passed, %d failed" % (check.passed, check.failed))
    return 1 if check.failed else 0


if __name__ == "__main__":
    sys.exit(main())
