# SPDX-License-Identifier: Apache-2.0
"""The page's links: every run opened by its link equals velmora-export's, Back and Forward step
through the history a lesson left as the model says, and random fragments give the start state
or the exact run they name, never an exception."""
import json
import random

CIRCUITS = ("cz", "cx")
VIEWS = (4, 16)

READ = """
const state = VelmoraPage.state();
const svg = (name) => VelmoraPage.pictureSvg(name);
return {state, text5: document.getElementById('Text5').textContent,
        strip: svg('Picture2'), marked: svg('Picture1'), view: svg('Picture4'),
        status: document.getElementById('status').textContent, hash: location.hash,
        embed: document.body.classList.contains('embed'), lang: document.documentElement.lang};
"""


def view_of(state):
    if not state["runOnDisplay"]:
        return None
    return state["czViewIndex"] if state["circuitKind"] == 0 else state["cxViewIndex"]


def check_opened(check, seen, exporter, circuit, marked, view, what):
    """The page shows the run of circuit, marked and view (None: Ready, nothing run)."""
    state = seen["state"]
    check.equal((state["circuitKind"], state["markedState"], view_of(state)),
                (circuit, marked, view), "state opened by " + what)
    name = CIRCUITS[circuit]
    check.equal(seen["marked"], exporter.picture("marked", name, marked), "marked picture, " + what)
    if view is None:
        check.equal(seen["text5"], "", "no table in Ready, " + what)
        return
    check.equal(seen["text5"], exporter.table(name, marked), "table, " + what)
    check.equal(seen["strip"], exporter.strip(name, marked, view), "strip, " + what)
    check.equal(seen["view"], exporter.picture("view", name, marked, view), "view picture, " + what)


def check_links(check, page, exporter):
    """Each of the 16 runs opened by a link, at a sample of its views and in Ready."""
    for circuit, views in enumerate(VIEWS):
        for marked in range(8):
            for view in sorted({None, (3 * marked + circuit) % views, views - 1}, key=str):
                fragment = "#%s/m%d%s" % (CIRCUITS[circuit], marked,
                                          "" if view is None else "/v%d" % (view + 1))
                page.load(fragment)
                seen = page.js(READ)
                check_opened(check, seen, exporter, circuit, marked, view, fragment)
                check.equal((seen["hash"], seen["status"]), (fragment, ""),
                            "the link kept, no note, " + fragment)


# What each command does to the history: a run and a view step push an entry, the others
# replace the current one.
PUSHES = ("Command2", "Command15")


def check_history(check, page, model_program, walk=None):
    """A lesson clicked through, then Back to its start and Forward to its end: at each entry
    the page is the model's state of that entry; the address names it."""
    walk = walk or ["Command16", "Command2", "Command15", "Command15", "Command16", "Command16",
                    "Command2", "Command15", "Command1", "Command16", "Command2", "Command15",
                    "Command15", "Command15", "Command1", "Command2", "Command15"]
    # A tab of its own: a tab's history holds 50 entries at most, and earlier checks filled it.
    first_tab = page.driver.current_window_handle
    page.driver.switch_to.new_window("tab")
    try:
        walk_history(check, page, model_program, walk)
    finally:
        page.driver.close()
        page.driver.switch_to.window(first_tab)


def walk_history(check, page, model_program, walk):
    from pagekit import Model
    page.load()
    first = page.js("return history.length")
    model = Model(model_program)
    expected = lambda m: (m["circuitKind"], m["markedState"], m["view"] if m["shown"] else None)
    entries = [expected(model.now)]
    for button in walk:
        before = expected(model.now)
        now = expected(model.step(button))
        page.click(button)
        if now != before:
            if button in PUSHES:
                entries.append(now)
            else:
                entries[-1] = now
    model.close()
    seen = lambda: (lambda s: (s["circuitKind"], s["markedState"], view_of(s)))(
        page.js("return VelmoraPage.state()"))
    check.equal(seen(), entries[-1], "the lesson's end")
    check.equal(page.js("return history.length") - first, len(entries) - 1,
                "one history entry for the start and each run and view step")
    for n in range(len(entries) - 2, -1, -1):
        page.driver.back()
        check.equal(seen(), entries[n], "Back to entry %d" % n)
    for n in range(1, len(entries)):
        page.driver.forward()
        check.equal(seen(), entries[n], "Forward to entry %d" % n)
    check.equal(page.js("return location.hash"), "#cz/m0/v2", "the address at the lesson's end")


def fragments(generator, count):
    """Random fragments and the state each names: (circuit, marked, view, language, embed) or
    None for one that names no state."""
    def valid():
        circuit = generator.randrange(2)
        marked = generator.randrange(8)
        view = generator.choice([None, generator.randrange(VIEWS[circuit])])
        language = generator.choice([None, "ja", "en"])
        embed = generator.random() < 0.2
        parts = []
        # The circuit and the marked state may be left out where they are the start's.
        if circuit or generator.random() < 0.7:
            parts.append(CIRCUITS[circuit])
        if marked or generator.random() < 0.7:
            parts.append("m%d" % marked)
        if view is not None:
            parts.append("v%d" % (view + 1))
        if language:
            parts.append(language)
        if embed:
            parts.append("embed")
        text = "/".join(parts)
        if generator.random() < 0.2:
            text = text.upper()
        if generator.random() < 0.1 and text:
            text = "%%%02X" % ord(text[0]) + text[1:]
        return text, (circuit, marked, view, language, embed)

    def invalid():
        circuit = generator.randrange(2)
        good = [CIRCUITS[circuit], "m%d" % generator.randrange(8)]
        kind = generator.randrange(8)
        if kind == 0:  # out of range
            bad = generator.choice(["m8", "m9", "m10", "m-1", "v0", "v%d" % (VIEWS[circuit] + 1),
                                    "v%d" % generator.randrange(17, 10 ** 6), "v" + "9" * 40])
            parts = good + [bad] if bad[0] == "v" else [good[0], bad]
        elif kind == 1:  # out of order
            parts = [good[1], good[0]]
        elif kind == 2:  # a part twice
            parts = good + [good[generator.randrange(2)]]
        elif kind == 3:  # an unknown part
            parts = good + ["".join(generator.choice("abxyz!*()~-_.") for _ in range(4)) + "!"]
        elif kind == 4:  # huge
            parts = good + ["v1" * generator.randrange(40, 5000)]
        elif kind == 5:  # a broken escape
            parts = good + [generator.choice(["%", "%E0%A4%A", "%zz", "%C0"])]
        elif kind == 6:  # an empty part
            parts = good + [""]
        else:  # garbage that no part spells
            return "".join(chr(generator.randrange(33, 127)) for _ in range(generator.randrange(
                1, 30))) + "*", None
        return "/".join(parts), None

    return [valid() if generator.random() < 0.5 else invalid() for _ in range(count)]


WALK_FRAGMENTS = """
const [fragments, done] = [arguments[0], arguments[arguments.length - 1]];
const errors = [];
window.addEventListener('error', (e) => errors.push(String(e.message)));
window.addEventListener('unhandledrejection', (e) => errors.push(String(e.reason)));
// The address changed, and the page has taken the change (or none came within a moment).
const go = (fragment) => new Promise((resolve) => {
  const timer = setTimeout(resolve, 100);
  window.addEventListener('hashchange', () => { clearTimeout(timer); setTimeout(resolve, 0); },
                          {once: true});
  location.hash = fragment;
});
(async () => {
  const seen = [];
  for (const fragment of fragments) {
    // From a state of its own each time, so that every fragment is a change of address.
    await go('#cz/m7/v4');
    document.getElementById('status').textContent = '';
    await go(fragment);
    const state = VelmoraPage.state();
    seen.push({state: [state.circuitKind, state.markedState, state.runOnDisplay ?
                       (state.circuitKind === 0 ? state.czViewIndex : state.cxViewIndex) : null],
               text5: document.getElementById('Text5').textContent,
               // The note, not the announcement of a run or view opened by the address.
               note: document.getElementById('status').textContent.includes('names no state'),
               embed: document.body.classList.contains('embed'),
               lang: document.documentElement.lang, hash: location.hash});
  }
  done({seen, errors});
})().catch((e) => done({seen: [], errors: [String(e)]}));
"""


# A link that names no state, after one read in a language or embedded: the start, with the
# reader's language and frame kept and the note in that language.
KEPT_BY_A_BAD_LINK = (
    ("#cz/m0/ja", ("ja", False, "#cz/m0/ja", "\u30ea\u30f3\u30af #nonsense")),
    ("#cx/m3/v2/en/embed", ("en", True, "#cz/m0/en/embed", "The link #nonsense")),
    ("#cx/m5/v9", ("en", False, "#cz/m0", "The link #nonsense")),
)


def check_bad_link_keeps(check, page):
    for before, expected in KEPT_BY_A_BAD_LINK:
        page.load(before)
        seen = page.js("""return new Promise((done) => {
            window.addEventListener('hashchange', () => setTimeout(() => done([
                document.documentElement.lang, document.body.classList.contains('embed'),
                location.hash, document.getElementById('status').textContent]), 0),
              {once: true});
            location.hash = '#nonsense';
        });""")
        check.equal(seen[:3], list(expected[:3]), "a bad link after %s: language, frame, link" % before)
        check.true(seen[3].startswith(expected[3]), "its note in that language, after %s: %r" % (
            before, seen[3]))


def check_fragments(check, page, exporter, count=1000, seed=26):
    generator = random.Random(seed)
    cases = fragments(generator, count)
    page.load()
    page.driver.set_script_timeout(300)
    result = page.driver.execute_async_script(WALK_FRAGMENTS, [f for f, _ in cases])
    check.equal(result["errors"], [], "no exception from %d fragments" % count)
    check.equal(len(result["seen"]), count, "every fragment opened")
    wrong = []
    for (fragment, named), seen in zip(cases, result["seen"]):
        if named is None:
            expected = ([0, 0, None], "", True, "#cz/m0")
            actual = (seen["state"], seen["text5"], seen["note"], seen["hash"])
        else:
            circuit, marked, view, language, embed = named
            table = exporter.table(CIRCUITS[circuit], marked) if view is not None else ""
            expected = ([circuit, marked, view], table, False, embed, language or "en")
            actual = (seen["state"], seen["text5"], seen["note"], seen["embed"], seen["lang"])
        if actual != expected:
            wrong.append((fragment[:60], json.dumps(actual)[:200], json.dumps(expected)[:200]))
    check.equal(wrong[:5], [], "fragments giving the start or their exact run (%d wrong)" % len(
        wrong))
