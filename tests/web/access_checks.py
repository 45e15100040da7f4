# SPDX-License-Identifier: Apache-2.0
"""The page for assistive technology: axe-core finds nothing critical or serious in Ready,
after a run and with the help open; the pictures carry the window's names and descriptions;
the table is read line by line in focus mode; tooltips show on keyboard focus; each command
says its result in the status region."""

AXE = """
const done = arguments[arguments.length - 1];
// The table's lines are named with their signs on their digits (−8) while their text shows the
// window's "-  8": a reader must not hear the sign apart, the eye must see the window's text, so
// those names cannot hold their text. Every other name must.
const apart = (v, n) => v.id === 'label-content-name-mismatch' &&
                        /^#Text5-line\d+$/.test(n.target.join(' '));
axe.run(document, {resultTypes: ['violations']}).then(
    (r) => done(r.violations.map((v) => ({...v, nodes: v.nodes.filter((n) => !apart(v, n))}))
                 .filter((v) => v.nodes.length > 0)
                 .filter((v) => v.impact === 'critical' || v.impact === 'serious')
                 .map((v) => [v.id, v.impact, v.nodes.map((n) => n.target.join(' ')).slice(0, 3)])),
    (e) => done([['axe failed', String(e)]]));
"""


def check_axe(check, page, axe_file):
    source = open(axe_file, encoding="utf-8").read()
    page.driver.set_script_timeout(60)
    for what, fragment, extra in (("Ready", "", None), ("after a CX run", "#cx/m6/v6", None),
                                  ("with the help open", "#cz/m0/v1",
                                   "document.getElementById('helpButton').click()"),
                                  ("embedded", "#cz/m2/v3/embed", None)):
        page.load(fragment)
        if extra:
            page.js(extra)
        page.js(source)
        check.equal(page.driver.execute_async_script(AXE), [],
                    "no critical or serious axe violation " + what)


def check_line_descriptions(check, page, desktop_tip):
    """Each line of the table is described word for word as the window describes it with the
    caret on that line, in both languages: one line made from the explanation itself, not from
    its tip, whose line breaks fall inside Japanese words."""
    import json
    import os
    import subprocess
    for language, locale in (("en", "en_US.UTF-8"), ("ja", "ja_JP.UTF-8")):
        page.load("#cx/m3/v6/" + language)
        described = page.js("return [...document.querySelectorAll('#Text5 .line')]"
                            ".map((line) => line.getAttribute('aria-description'))")
        window = [json.loads(t) for t in subprocess.run(
            [desktop_tip, "cx", "3", "5"], check=True, capture_output=True, text=True,
            input="".join("described %d\n" % n for n in range(4)),
            env=dict(os.environ, QT_QPA_PLATFORM="offscreen", LANG=locale,
                     LC_ALL=locale)).stdout.splitlines()]
        check.equal(described, window, "%s: the table's lines described as the window's" % language)


def check_reading(check, page, desktop_tip):
    import json
    import subprocess
    from selenium.webdriver.common.keys import Keys
    page.load("#cx/m3/v6")
    names = page.js("""return ['Picture1', 'Picture2', 'Picture4', 'Text5', 'Text6'].map((id) => {
        const e = document.getElementById(id);
        return [id, e.getAttribute('role') || e.tagName.toLowerCase(), e.getAttribute('aria-label'),
                e.getAttribute('aria-description') || ''];});""")
    for name, role, label, description in names:
        check.true(label and label != name, "%s has a name, not its control name: %r" % (
            name, label))
    # The marked state's and the view's descriptions are the window's, as their tooltips show.
    tips = subprocess.run([desktop_tip, "cx", "3", "5"], check=True, capture_output=True,
                          text=True, input="Picture1\nPicture4\n").stdout.splitlines()
    described = {n: d for n, _, _, d in names}
    for name, tip in zip(("Picture1", "Picture4"), (json.loads(t) for t in tips)):
        words = lambda value: " ".join(value.split())
        check.equal(words(described[name]), words(tip.split(": ", 1)[1]),
                    "%s described as the window describes it" % name)
    check.equal(page.js("return document.querySelectorAll('[role=application]').length"), 0,
                "no application role around readable content")
    check.equal(page.js("return [document.querySelector('main') !== null, "
                        "document.querySelector('h1').textContent]"), [True, "Velmora Ver1.0"],
                "a main landmark and a heading")
    # The table in focus mode: Down moves the active line, named by its explanation; its tip
    # shows beside it for a sighted keyboard user.
    page.js("document.getElementById('Text5').focus()")
    page.keys(Keys.ARROW_DOWN)
    seen = page.js("""const box = document.getElementById('Text5');
        const active = document.getElementById(box.getAttribute('aria-activedescendant'));
        const tip = document.getElementById('tip');
        return [box.getAttribute('role'), active.id, active.getAttribute('role'),
                active.getAttribute('aria-description'), tip.hidden ? '' : tip.textContent];""")
    line, described = (json.loads(t) for t in subprocess.run(
        [desktop_tip, "cx", "3", "5"], check=True, capture_output=True, text=True,
        input="line 1\ndescribed 1\n").stdout.splitlines())
    check.equal(seen[:3], ["listbox", "Text5-line1", "option"], "Down in the table: line 2")
    check.equal(seen[3], described, "the line described as the window describes it")
    check.equal(seen[4], line, "the line's tip shown on keyboard focus")
    # Tabbing onto a picture shows its tip.
    page.js("document.getElementById('Command1').focus()")
    page.keys(Keys.TAB)
    check.equal(page.js("const t = document.getElementById('tip');"
                        "return [document.activeElement.id, t.hidden ? '' : t.textContent]"),
                ["Picture4", json.loads(tips[1])], "Tab onto the view picture shows its tip")
    # Each command says its result in the status region.
    said = []
    for button in ("Command16", "Command2", "Command15", "Command1"):
        page.click(button)
        said.append(page.js("return document.getElementById('status').textContent"))
    check.true(all(said) and len(set(said)) == len(said),
               "each command says its own result: %r" % said)


JAPANESE_TEXTS = """
const texts = {};
const tip = document.getElementById('tip');
const tipOver = (element, x, y) => {
  const r = element.getBoundingClientRect();
  element.dispatchEvent(new PointerEvent('pointermove', {bubbles: true, pointerType: 'mouse',
                                                         clientX: r.left + x, clientY: r.top + y}));
  return tip.hidden ? '' : tip.textContent;
};
for (const id of ['copyTable', 'saveTable', 'copyStrip', 'saveStrip', 'copyLink', 'helpButton']) {
  texts[id] = document.getElementById(id).textContent;
}
texts.toolbar = document.getElementById('aids').getAttribute('aria-label');
texts.stripTip = tipOver(document.querySelector('#Picture2 canvas'), 33.5, 22.5);
texts.tableTip = (() => {
  const line = document.getElementById('Text5-line0').firstChild.firstChild;
  const range = document.createRange(); range.setStart(line, 2); range.setEnd(line, 3);
  const r = range.getBoundingClientRect(), box = document.getElementById('Text5').getBoundingClientRect();
  return tipOver(document.getElementById('Text5'), r.left - box.left + 1, r.top - box.top + 3);
})();
texts.markedTip = tipOver(document.getElementById('Picture1'), 10, 10);
texts.viewTip = tipOver(document.getElementById('Picture4'), 10, 10);
for (const id of ['Command1', 'Command16', 'Command15']) {
  document.getElementById(id).dispatchEvent(new PointerEvent('pointerenter', {pointerType: 'mouse'}));
  texts[id + 'Tip'] = tip.hidden ? '' : tip.textContent;
}
for (const id of ['Picture1', 'Picture2', 'Picture4', 'Text5', 'Text6']) {
  const e = document.getElementById(id);
  texts[id + 'Name'] = e.getAttribute('aria-label');
  if (id.startsWith('Picture')) texts[id + 'Description'] = e.getAttribute('aria-description');
}
document.getElementById('Command15').click();
texts.status = document.getElementById('status').textContent;
document.getElementById('helpButton').click();
texts.help = document.getElementById('helpText').textContent;
texts.helpClose = document.getElementById('helpClose').textContent;
document.getElementById('help').close();
return {texts, lang: document.documentElement.lang,
        switchTo: document.getElementById('language').textContent};
"""


def japanese(value):
    import re
    return bool(re.search("[\u3040-\u30ff\u4e00-\u9fff]", value or ""))


def check_marking(check, page):
    """Under the marking pseudo-translation every text the page shows but the captions (and
    the values filled into a text) is marked: none bypasses the translations."""
    import re
    page.load("#cx/m3/v2")
    page.js("VelmoraPage.useLanguage('x-marking'); return VelmoraPage.readingSettled()")
    texts = page.js(JAPANESE_TEXTS)["texts"]
    unmarked = {}
    for key, value in texts.items():
        rest = re.sub("\u27e6[^\u27e7]*\u27e7", "", value or "")
        # What may stand outside a phrase: numbers, states, signs, the circuit's name, a
        # Japanese caption quoted, file names, the help's key names and punctuation.
        rest = re.sub(r"velmora-[\w.-]+|CZ|CX|[\u3040-\u30ff\u4e00-\u9fff]+|Ctrl|Shift|Enter|"
                      r"Return|Tab|Space|PgDown|PgUp|Home|Left|Right|Esc|Menu", "", rest)
        if "\u27e6" not in (value or "") or re.search(r"[A-Za-z]{3,}", rest):
            unmarked[key] = (value or "")[:80]
    check.equal(unmarked, {}, "every text through the translations")


def check_reader_language(check, chrome, page_url):
    """Under a Japanese browser every text but the captions is Japanese; under an English one
    none is, but the captions and what names them."""
    from pagekit import Page
    for language, wanted in (("ja", True), ("en-US", False)):
        driver = chrome(language)
        try:
            page = Page(driver, page_url)
            page.load("#cx/m3/v2")
            seen = page.js(JAPANESE_TEXTS)
            check.equal(seen["lang"], language[:2], "the page's language under " + language)
            check.equal(seen["switchTo"], "English" if wanted else "\u65e5\u672c\u8a9e",
                        "the switch names the other language, under " + language)
            texts = seen["texts"]
            check.true(all(texts.values()), "every text shown under %s: %r" % (
                language, [k for k, v in texts.items() if not v]))
            if wanted:
                wrong = {k: v[:60] for k, v in texts.items() if not japanese(v)}
            else:
                # The buttons' and the table's English texts; a button's tip and name may quote
                # its Japanese caption.
                wrong = {k: v[:60] for k, v in texts.items()
                         if japanese(v) and not k.startswith("Command") and k != "help"}
            check.equal(wrong, {}, "texts in the reader's language under " + language)
        finally:
            driver.quit()


def check_help_language(check, page):
    """The help open while the language changes (a link, Back or Forward) is read in the new
    language, not left in the old one."""
    page.load("#cz/m0/ja")
    page.js("document.getElementById('helpButton').click()")
    before = page.js("return document.getElementById('helpText').textContent")
    page.js("location.hash = '#cz/m0/en'")
    page.js("return new Promise((done) => setTimeout(done, 100))")
    after = page.js("const h = document.getElementById('helpText');"
                    "return [h.textContent, h.lang, document.getElementById('help').open]")
    check.true(japanese(before) and not japanese(after[0].replace("\u65e5\u672c\u8a9e", "")),
               "the open help follows the language: %r" % after[0][:80])
    check.equal(after[1:], ["en", True], "the help stays open, in English")
