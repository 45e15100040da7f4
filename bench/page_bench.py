#!/usr/bin/python3
# SPDX-License-Identifier: Apache-2.0
"""The page in headless Chromium beside a page that only shows the same static SVG: its size raw
and gzipped, the time from navigation to the first contentful paint, and a CX run (Command1,
then Command2) until the frame after it is painted, against the same SVG put into a page.
    bench/page_bench.py PAGE VELMORA_EXPORT [REPETITIONS]"""
import gzip
import os
import statistics
import subprocess
import sys
import tempfile

from selenium import webdriver
from selenium.webdriver.chrome.service import Service

PAINTED = """
const done = arguments[arguments.length - 1];
requestAnimationFrame(() => requestAnimationFrame(() => done(performance.now())));
"""
FIRST_PAINT = """
const paint = performance.getEntriesByType('paint')
    .find((e) => e.name === 'first-contentful-paint');
return paint ? paint.startTime : null;
"""


def first_paint(driver):
    while True:
        paint = driver.execute_script(FIRST_PAINT)
        if paint is not None:
            return paint


def median_of(samples):
    return statistics.median(samples), min(samples)


def main():
    page, export = sys.argv[1], sys.argv[2]
    repetitions = int(sys.argv[3]) if len(sys.argv) > 3 else 20
    raw = open(page, "rb").read()
    print("page: %d bytes, %d gzipped (-9)" % (len(raw), len(gzip.compress(raw, 9))))

    svg = subprocess.run([export, "picture", "strip", "--circuit", "cx", "--marked", "0",
                          "--view", "0", "--format", "svg", "--output", "-"], check=True,
                         capture_output=True, text=True).stdout
    body = svg.split("\n", 1)[1]
    folder = tempfile.mkdtemp(prefix="velmora-page-bench-")
    static = os.path.join(folder, "static.html")
    with open(static, "w", encoding="utf-8") as out:
        out.write("<!DOCTYPE html><html><head><meta charset='utf-8'><title>strip</title></head>"
                  "<body><div id='strip'>%s</div><template id='again'>%s</template></body></html>"
                  % (body, body))

    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for argument in ("--headless=new", "--no-sandbox", "--disable-gpu", "--window-size=1400,900"):
        options.add_argument(argument)
    driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
    try:
        driver.set_script_timeout(30)
        paints = {"page": [], "static": []}
        windows = []
        runs = {"page": [], "static": []}
        for _ in range(repetitions):
            driver.get("file://" + os.path.abspath(page))
            while driver.execute_script("return document.body.dataset.ready") != "true":
                pass
            # The window's controls are built once the module has started: the frame after that.
            windows.append(driver.execute_async_script(PAINTED))
            paints["page"].append(first_paint(driver))
            start = driver.execute_script(
                "const t = performance.now(); VelmoraPage.click('Command1');"
                "VelmoraPage.click('Command2'); return t;")
            runs["page"].append(driver.execute_async_script(PAINTED) - start)

            driver.get("file://" + static)
            paints["static"].append(first_paint(driver))
            start = driver.execute_script(
                "const t = performance.now(); const strip = document.getElementById('strip');"
                "strip.replaceChildren(document.getElementById('again').content.cloneNode(true));"
                "return t;")
            runs["static"].append(driver.execute_async_script(PAINTED) - start)
    finally:
        driver.quit()
    median, best = median_of(windows)
    print("the window built and painted, page: median %.1f ms, best %.1f ms" % (median, best))
    for what, samples in (("first contentful paint", paints), ("CX run to its painted frame", runs)):
        for name in ("page", "static"):
            median, best = median_of(samples[name])
            print("%s, %s: median %.1f ms, best %.1f ms" % (what, name, median, best))


if __name__ == "__main__":
    main()
