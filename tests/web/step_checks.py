# SPDX-License-Identifier: Apache-2.0
"""What a step leaves standing: the reader's table and the text's lines are made once for a
circuit and a language; a later run writes only the texts that changed and reads as the same
table made anew, a view step writes nothing there; the table is read only while a run is on
display. The address names the state at once after quick steps, one history entry each, and a
reload right after them gives that state."""
import time

# Every change to the reader's table and the text's lines from now on, and the elements added to
# the table or taken from it; whether the table and the lines are still the elements they were.
# The text's lines leave it in Ready and come back after.
WATCH = """
window.watched = {elements: 0, changes: 0};
const kept = () => [document.getElementById('readingTable'), document.getElementById('Text5-line3')];
window.keptElements = kept();
const count = (records) => {
  for (const r of records) {
    watched.changes += 1;
    if (!r.target.closest('#readingTable')) continue;
    for (const n of [...r.addedNodes, ...r.removedNodes]) {
      if (n.nodeType === Node.ELEMENT_NODE) watched.elements += 1;
    }
  }
};
const observer = new MutationObserver(count);
for (const id of ['readingTable', 'Text5']) {
  observer.observe(document.getElementById(id),
                   {childList: true, subtree: true, characterData: true, attributes: true});
}
window.takeWatched = () => {
  count(observer.takeRecords());
  const seen = {...watched, same: kept().every((element, n) => element === keptElements[n])};
  watched.elements = watched.changes = 0;
  return seen;
};
"""


# How often each of the module's functions is called from now on.
ASKED = """
window.asked = {};
const call = Module.ccall;
Module.ccall = (name, ...rest) => {
  asked[name] = (asked[name] || 0) + 1;
  return call(name, ...rest);
};
"""


# The table and the lines as markup, which a table made anew for the same state must equal; the
# attributes sorted by name, whose order is the order they were first written in.
MARKUP = """
const markup = (node) => {
  if (node.nodeType !== Node.ELEMENT_NODE) return node.textContent;
  const attributes = [...node.attributes].map((a) => `${a.name}="${a.value}"`).sort().join(' ');
  return `<${node.localName} ${attributes}>${[...node.childNodes].map(markup).join('')}</>`;
};
return ['readingTable', 'Text5'].map((id) => markup(document.getElementById(id)));
"""


# A CX run clicked in one task: what its task wrote into the reader's table, and whether the
# table then says it is busy; then the same once the table is filled, after the run's frame.
DEFERRED = """
const table = document.getElementById('readingTable');
const written = (records) => records.filter((r) => r.attributeName !== 'aria-busy').length;
const seen = [];
const observer = new MutationObserver((records) => seen.push(...records));
observer.observe(table, {childList: true, subtree: true, characterData: true, attributes: true});
document.getElementById('Command2').click();
const inTheClick = [written(observer.takeRecords()), table.getAttribute('aria-busy')];
return VelmoraPage.readingSettled().then(() => {
  seen.push(...observer.takeRecords());
  const after = [written(seen) > 0, table.getAttribute('aria-busy')];
  observer.disconnect();
  return [inTheClick, after];
});
"""


def tables_read(page, count):
    """How many tables the accessibility tree gives a reader, once it gives count of them or five
    seconds have passed: the tree follows the page after a moment."""
    deadline = time.time() + 5
    while True:
        nodes = page.driver.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]
        seen = len([n for n in nodes if not n.get("ignored")
                    and (n.get("role") or {}).get("value") == "table"])
        if seen == count or time.time() > deadline:
            return seen
        time.sleep(0.1)


def in_new_tab(page, run):
    """run in a tab of its own: a tab's history holds 50 entries at most, which earlier checks
    filled, and the accessibility tree, once asked for, is kept up for the tab."""
    first_tab = page.driver.current_window_handle
    page.driver.switch_to.new_window("tab")
    try:
        run()
    finally:
        page.driver.close()
        page.driver.switch_to.window(first_tab)


def check_kept(check, page):
    in_new_tab(page, lambda: kept(check, page))


def kept(check, page):
    page.load("#cx/m0/v1")
    page.js(WATCH)
    # Another marked state's run: its texts, in the table and lines made for the first.
    page.click("Command16")
    page.click("Command16")
    check.equal(tables_read(page, 0), 0, "no table read in Ready")
    page.js("window.takeWatched()")
    page.js(ASKED)
    page.click("Command2")
    check.equal(page.js("return asked.velmora_explain_table_lines"), 1,
                "a CX run asks the module for the four lines' tips once")
    seen = page.js("return takeWatched()")
    check.true(seen["same"] and seen["elements"] == 0 and seen["changes"] > 0,
               "a second CX run refills the reader's table and the lines: %r" % seen)
    check.equal(tables_read(page, 1), 1, "the table read with a run on display")
    for _ in range(3):
        page.click("Command15")
    seen = page.js("return takeWatched()")
    check.equal(seen, {"elements": 0, "changes": 0, "same": True},
                "view steps leave the reader's table and the lines as they were")
    refilled = page.js(MARKUP)
    page.load("#cx/m2/v4")
    check.equal(refilled, page.js(MARKUP), "the refilled table and lines equal those made anew")
    # The run's frame holds no work on the reader's table: it is filled in a task after it.
    page.click("Command16")
    check.equal(page.js(DEFERRED), [[0, "true"], [True, None]],
                "a run's task leaves the reader's table busy; it is filled after the frame")
    # A language of its own or another circuit: a table made for it.
    page.js(WATCH)
    page.js("VelmoraPage.useLanguage('ja'); return VelmoraPage.readingSettled()")
    check.equal(page.js("return takeWatched().same"), False, "a table made for another language")
    page.load("#cz/m0/v1")
    page.js(WATCH)
    for button in ("Command1", "Command2"):
        page.click(button)
    check.equal(page.js("return [takeWatched().same, document.getElementById('readingTable')"
                        ".tBodies[0].rows[0].cells.length]"), [False, 68],
                "a table made for CX after CZ")


# Five view steps in one script call, as fast as a held key gives them, then the address.
QUICK = """
const before = history.length;
for (let i = 0; i < 5; ++i) document.getElementById('Command15').click();
return [location.hash, history.length - before];
"""


def check_quick_steps(check, page):
    in_new_tab(page, lambda: quick_steps(check, page))


def quick_steps(check, page):
    page.load("#cx/m2/v1")
    check.equal(page.js(QUICK), ["#cx/m2/v6", 5], "the address and history at once after steps")
    page.driver.refresh()
    page.wait_ready()
    check.equal(page.view(), 5, "a reload right after quick steps")
    page.driver.back()
    check.equal(page.view(), 4, "Back after quick steps: the step before")
