#!/usr/bin/python3
# SPDX-License-Identifier: Apache-2.0
"""The page in headless Chromium, timed inside the page: each figure is performance.now() around a
click and the layout it forces, taken within one script call, so that no WebDriver round trip is
in it. Beside each, in the same run and the same page, the floor: a click whose handler only writes
one text box. Unthrottled at 1400 x 900, ratio 1, and as Chromium's mid-range phone: 4x CPU
throttling, 412 x 823, ratio 2.625. The CX run and the view step twice: framed, rendered frames
awaited before each timed click, as a user's clicks come (the figures held to one 60 Hz frame),
and back to back, the clicks in a loop with no frame between them. The framed CX run's work left
to after its frame, the reader's table, is timed on its own. Also the load to Ready
(navigation start to the page's "velmora-ready" mark) beside a page that only sets that mark,
and the page's size raw and gzipped beside the same page without its WebAssembly module.
    bench/page_bench.py PAGE [SAMPLES]          (SAMPLES per figure, default 60)"""
import gzip
import json
import os
import re
import statistics
import sys
import tempfile

from selenium import webdriver
from selenium.webdriver.chrome.service import Service

# Each gives a list of milliseconds. The run and the view step are the user's clicks on the
# page's own buttons; between two CX runs, untimed, Command16 gives Ready at the next marked state,
# so that each run shows other numbers than the one before, as a lesson's next run does.
# Framed, two rendered frames are awaited before each timed click, as a user's clicks come: the
# work the previous click left to its frame (its style, layout and paint) and to after it (the
# reader's table) is done there, not counted in the next; back to back, clicks follow each other with no frame between them.
TIMED = r"""
const [what, samples, framed, done] = arguments;
const press = (name) => document.getElementById(name).click();
const layout = () => document.body.getBoundingClientRect().height;
// A task after the next frame is on the screen.
const frame = () => new Promise((rendered) => requestAnimationFrame(() => setTimeout(rendered, 0)));
// Two frames: the one the last click's work went into, then the one after the work it left to
// after its frame (the reader's table), with that work laid out.
const settled = async () => { await frame(); await frame(); };
const time = async (action) => {
  if (framed) await settled();
  const start = performance.now();
  action();
  layout();
  return performance.now() - start;
};
// A framed CX run's work left to after its frame: from a task queued before the page queues its
// own (this frame callback comes first) to the reader's table filled and laid out.
const afterFrame = [];
const run = async () => {
  if (!framed) return time(() => press('Command2'));
  await settled();
  let start = 0;
  requestAnimationFrame(() => setTimeout(() => { start = performance.now(); }, 0));
  const begun = performance.now();
  press('Command2');
  layout();
  const taken = performance.now() - begun;
  await VelmoraPage.readingSettled();
  layout();
  afterFrame.push(performance.now() - start);
  return taken;
};
const state = () => VelmoraPage.state();
(async () => {
  const times = [];
  if (what === 'floor') {
    const button = document.createElement('button');
    const box = document.getElementById('Text1');
    let n = 0;
    button.addEventListener('click', () => { box.value = String(++n % 16); box.scrollWidth; });
    document.body.appendChild(button);
    // Twenty clicks a sample: one is below the browser's clock.
    for (let i = 0; i < samples; ++i) {
      const start = performance.now();
      for (let j = 0; j < 20; ++j) { button.click(); layout(); }
      times.push((performance.now() - start) / 20);
    }
    button.remove();
  } else {
    if (state().circuitKind !== 1) press('Command1');
    if (what === 'run') {
      for (let i = 0; i < samples; ++i) {
        if (state().runOnDisplay) press('Command16');
        times.push(await run());
      }
    } else {
      if (!state().runOnDisplay) press('Command2');
      for (let i = 0; i < samples; ++i) times.push(await time(() => press('Command15')));
    }
  }
  done(framed && what === 'run' ? {times, afterFrame} : {times});
})();
"""

# Figure -> (what TIMED times, framed), in the order measured.
FIGURES = {
    "floor": ("floor", False),
    "run": ("run", False),
    "view": ("view", False),
    "run, framed": ("run", True),
    "view, framed": ("view", True),
}

READY = """
const mark = performance.getEntriesByName('velmora-ready')[0];
return mark ? mark.startTime : null;
"""

PHONE = {"width": 412, "height": 823, "deviceScaleFactor": 2.625, "mobile": True}


# The floor of the load: a page that only marks itself ready.
BLANK = b"""<!DOCTYPE html><html lang="en"><head><meta charset="utf-8"><title>floor</title></head>
<body><script>performance.mark('velmora-ready');</script></body></html>
"""


def load(driver, page):
    driver.get("file://" + os.path.abspath(page))
    while True:
        ready = driver.execute_script(READY)
        if ready is not None:
            return ready


def figures(driver, page, blank, samples):
    loads = max(5, samples // 6)
    ready, bare = [], []
    for _ in range(loads):
        ready.append(load(driver, page))
        bare.append(load(driver, blank))
    # Each kind in its own fresh page: a later kind starts from the same state as an earlier one.
    timed = {}
    for figure in (*FIGURES, "floor"):
        load(driver, page)
        what, framed = FIGURES[figure]
        got = driver.execute_async_script(TIMED, what, samples, framed)
        timed.setdefault(figure, []).extend(got["times"])
        if "afterFrame" in got:
            timed.setdefault("reader's table, after the frame", []).extend(got["afterFrame"])
    return (ready, bare), timed


def main():
    page = sys.argv[1]
    samples = int(sys.argv[2]) if len(sys.argv) > 2 else 60
    raw = open(page, "rb").read()
    # The module is the one long string literal handed to wasmBinary (web/PackWasm.py).
    shell = re.sub(rb'Module\.wasmBinary=.*?\}\)\("(?:[^"\\]|\\.)*"\);', b"", raw, count=1,
                   flags=re.S)
    if shell == raw:
        sys.exit("page_bench.py: no WebAssembly module found in %s" % page)
    print("page: %d bytes, %d gzipped (-9); without its module %d bytes, %d gzipped" %
          (len(raw), len(gzip.compress(raw, 9)), len(shell), len(gzip.compress(shell, 9))))
    blank_file = tempfile.NamedTemporaryFile(suffix=".html")
    blank_file.write(BLANK)
    blank_file.flush()
    blank = blank_file.name

    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for argument in ("--headless=new", "--disable-gpu", "--window-size=1400,900",
                     "--disable-background-networking", "--disable-component-update",
                     "--no-first-run", "--disable-sync"):
        options.add_argument(argument)
    if hasattr(os, "geteuid") and os.geteuid() == 0:
        options.add_argument("--no-sandbox")
    driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
    results = {}
    try:
        driver.set_script_timeout(120)
        results["unthrottled, ratio 1"] = figures(driver, page, blank, samples)
        driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", PHONE)
        driver.execute_cdp_cmd("Emulation.setCPUThrottlingRate", {"rate": 4})
        results["4x throttling, 412 x 823, ratio 2.625"] = figures(driver, page, blank, samples)
    finally:
        driver.quit()

    print("median (fastest) in ms, %d samples each; floor: a click that writes one text box;" %
          samples)
    print("the CX run and the view step after a rendered frame, and back to back without one")
    for setting, ((ready, bare), timed) in results.items():
        floor = statistics.median(timed["floor"])
        print("\n%s" % setting)
        print("  load to Ready        %7.1f  (%.1f)  a page that only marks itself ready %.1f (%.1f)" %
              (statistics.median(ready), min(ready), statistics.median(bare), min(bare)))
        print("  floor                %7.3f  (%.3f)" % (floor, min(timed["floor"])))
        for what, name in (("run, framed", "CX run"), ("view, framed", "view step"),
                           ("run", "CX run, back to back"),
                           ("view", "view step, b. to b."),
                           ("reader's table, after the frame", "run's table, after")):
            median = statistics.median(timed[what])
            ratio = "%5.1fx the floor" % (median / floor) if floor > 0 else "floor below the clock"
            print("  %-20s %7.2f  (%.2f)  %s, %s one 60 Hz frame" %
                  (name, median, min(timed[what]), ratio,
                   "within" if median <= 1000 / 60 else "over"))
    out = os.environ.get("VELMORA_PAGE_BENCH_JSON")
    if out:
        with open(out, "w") as f:
            json.dump({k: {"ready": r, "blank": b, **t} for k, ((r, b), t) in results.items()}, f)


if __name__ == "__main__":
    main()
