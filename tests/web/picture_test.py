#!/usr/bin/env python3
# SPDX-License-Identifier: Apache-2.0
"""The page's pictures in headless Chromium at device ratios 1, 1.25, 1.5 and 2: what the screen
shows of the strip, the marked state and the view picture against velmora-export's PNG at the
same scale, pixel for pixel; the strip copied as PNG at twice the ratio as the exporter's; the
canvases drawn again at a new ratio; a view step draws only the
pictures that changed and builds no SVG; a scaled window's pictures drawn at its scale,
and a phone's strip at the phone's width, which is made only when asked. Exits 77 when there is
no browser."""
import argparse
import base64
import os
import shutil
import subprocess
import sys
import tempfile
import time

RATIOS = (1, 1.25, 1.5, 2)
# At most this share of a picture's pixels may differ from the exporter's.
LIMIT = 0.005
PICTURES = (("Picture2", "strip"), ("Picture1", "marked"), ("Picture4", "view"))
# Runs and views looked at on the screen: both circuits, every marked state's arrows, first,
# middle and last views.
SAMPLES = (("cz", 0, 0), ("cz", 5, 3), ("cx", 3, 0), ("cx", 6, 7), ("cx", 1, 15))


class Checks:
    def __init__(self):
        self.passed = 0
        self.failed = 0

    def true(self, value, what):
        if value:
            self.passed += 1
        else:
            self.failed += 1
            print("FAIL " + what, flush=True)
        return bool(value)


class Pixels:
    """Pictures in files, compared by the pixel helper."""

    def __init__(self, helper, folder):
        self.helper = helper
        self.folder = folder
        self.files = 0

    def file(self, data):
        self.files += 1
        path = os.path.join(self.folder, "%d.png" % self.files)
        with open(path, "wb") as out:
            out.write(data)
        return path

    def differing(self, expected, shown, left=0, top=0):
        """(pixels of the expected picture that differ from the shown one's at left, top; all
        of its pixels)."""
        out = subprocess.run([self.helper, expected, shown, str(left), str(top)], check=True,
                             capture_output=True, text=True).stdout.split()
        return int(out[0]), int(out[1])


class Exporter:
    def __init__(self, program, pixels):
        self.program = program
        self.pixels = pixels
        self.cache = {}

    def png(self, picture, circuit, marked, view, ratio):
        """The file of the exporter's PNG."""
        key = (picture, circuit, marked, view, ratio)
        if key not in self.cache:
            out = subprocess.run([self.program, "picture", picture, "--circuit", circuit,
                                  "--marked", str(marked), "--view", str(view), "--format", "png",
                                  "--scale", str(ratio), "--output", "-"],
                                 check=True, capture_output=True).stdout
            self.cache[key] = self.pixels.file(out)
        return self.cache[key]


def start_browser(ratio):
    from selenium import webdriver
    from selenium.webdriver.chrome.service import Service
    options = webdriver.ChromeOptions()
    options.binary_location = shutil.which("chromium")
    for argument in ("--headless=new", "--no-sandbox", "--disable-gpu", "--disable-dev-shm-usage",
                     "--window-size=1400,900", "--force-device-scale-factor=%s" % ratio,
                     "--hide-scrollbars", "--accept-lang=en-US"):
        options.add_argument(argument)
    return webdriver.Chrome(service=Service(executable_path=shutil.which("chromedriver")),
                            options=options)


def load(driver, url):
    driver.get(url)
    deadline = time.time() + 30
    while driver.execute_script("return document.body.dataset.ready") != "true":
        if time.time() > deadline:
            raise RuntimeError("the page did not start")
        time.sleep(0.05)
    # Every SVG the module makes and every picture it draws, counted by picture.
    driver.execute_script("""
        window.counted = {svg: [], pixels: []};
        for (const name of ['svg', 'pixels']) {
          const made = Module['_velmora_picture_' + name];
          Module['_velmora_picture_' + name] = (index, ...rest) => {
            counted[name].push(VelmoraPage.controls()[index].name);
            return made(index, ...rest);
          };
        }""")


def run(driver, url, circuit, marked, view):
    load(driver, url)
    steps = (["Command1"] if circuit == "cx" else []) + ["Command16"] * marked + ["Command2"] + \
        ["Command15"] * view
    for button in steps:
        driver.execute_script("VelmoraPage.click(arguments[0])", button)


def screenshot(driver, pixels):
    shot = driver.execute_cdp_cmd("Page.captureScreenshot", {"format": "png"})
    return pixels.file(base64.b64decode(shot["data"]))


def canvas_png(driver, name, pixels):
    """The canvas's own pixels, as a PNG file."""
    url = driver.execute_script(
        "return document.querySelector('#' + arguments[0] + ' canvas').toDataURL('image/png')",
        name)
    return pixels.file(base64.b64decode(url.split(",", 1)[1]))


def check_screen(check, driver, url, exporter, pixels, ratio):
    """What the screen shows of each picture, and its canvas, against the exporter's PNG."""
    totals = {}
    for circuit, marked, view in SAMPLES:
        run(driver, url, circuit, marked, view)
        shown = screenshot(driver, pixels)
        for name, picture in PICTURES:
            expected = exporter.png(picture, circuit, marked, view, ratio)
            left, top = driver.execute_script("""
                const r = document.querySelector('#' + arguments[0] + ' canvas')
                    .getBoundingClientRect();
                return [r.left * arguments[1], r.top * arguments[1]];""", name, ratio)
            on_screen, count = pixels.differing(expected, shown, round(left), round(top))
            in_canvas, _ = pixels.differing(expected, canvas_png(driver, name, pixels))
            seen, canvas, total = totals.get(picture, (0, 0, 0))
            totals[picture] = (seen + on_screen, canvas + in_canvas, total + count)
            what = "%s %s marked %d view %d at ratio %s" % (picture, circuit, marked, view, ratio)
            check.true(on_screen <= LIMIT * count,
                       "%s: %d of %d pixels on the screen differ" % (what, on_screen, count))
            check.true(in_canvas <= LIMIT * count,
                       "%s: %d of %d pixels in the canvas differ" % (what, in_canvas, count))
    for picture, (seen, canvas, count) in totals.items():
        print("ratio %s %s: %.3f %% of the pixels differ on the screen, %.3f %% in the canvas"
              % (ratio, picture, 100 * seen / count, 100 * canvas / count), flush=True)


def check_drawing(check, driver, url):
    """A view step draws the strip and the view picture again, nothing else, and builds no SVG;
    the SVG is made when asked, once for each picture."""
    run(driver, url, "cx", 2, 0)
    counted = lambda: driver.execute_script("return counted")
    first = counted()
    check.true(first["svg"] == [], "a run builds no SVG: %r" % first["svg"])
    driver.execute_script("counted.pixels = []")
    for _ in range(3):
        driver.execute_script("VelmoraPage.click('Command15')")
    steps = counted()
    check.true(steps["svg"] == [], "a view step builds no SVG: %d built" % len(steps["svg"]))
    check.true(sorted(steps["pixels"]) == sorted(["Picture2", "Picture4"] * 3),
               "three view steps draw the strip and the view three times each: %r"
               % steps["pixels"])
    svg = driver.execute_script("return VelmoraPage.pictureSvg('Picture2')")
    again = driver.execute_script("return VelmoraPage.pictureSvg('Picture2')")
    check.true(svg.startswith("<?xml") and again == svg and counted()["svg"] == ["Picture2"],
               "the strip's SVG made once when asked: %r" % counted()["svg"])


def check_copied_png(check, driver, url, exporter, pixels):
    """The strip copied as PNG at twice the ratio is the exporter's PNG at that scale."""
    run(driver, url, "cx", 4, 9)
    data = driver.execute_async_script("""
        const done = arguments[arguments.length - 1];
        const index = VelmoraPage.controls().findIndex((c) => c.name === 'Picture2');
        VelmoraPictures.png(index, 2).then((blob) => {
          const reader = new FileReader();
          reader.onload = () => done(reader.result);
          reader.readAsDataURL(blob);
        }, (e) => done(String(e)));""")
    check.true(data.startswith("data:image/png;base64,"), "the strip as PNG: %r" % data[:40])
    copied = pixels.file(base64.b64decode(data.split(",", 1)[1]))
    wrong, count = pixels.differing(exporter.png("strip", "cx", 4, 9, 2), copied)
    check.true(wrong == 0, "the copied PNG: %d of %d pixels differ from the exporter's at 2"
               % (wrong, count))


def check_scaled_window(check, driver, url, exporter, pixels, ratio):
    """In a frame narrower than the window the window is scaled: its pictures are drawn at the
    scale times the ratio, on the screen's pixel grid, as the window draws them when zoomed."""
    driver.set_window_size(1000, 900)
    run(driver, url, "cx", 3, 2)
    scale, left, top = driver.execute_script("""
        const box = document.querySelector('#Picture2 canvas').getBoundingClientRect();
        return [VelmoraPictures.ratio(), box.left * devicePixelRatio,
                box.top * devicePixelRatio];""")
    check.true(0.5 < scale / ratio < 0.9, "the window scaled: pictures at %r" % scale)
    wrong, count = pixels.differing(exporter.png("strip", "cx", 3, 2, repr(scale)),
                                    screenshot(driver, pixels), round(left), round(top))
    print("ratio %s, window scaled to %.3f: %.3f %% of the strip's pixels differ on the screen"
          % (ratio, scale / ratio, 100 * wrong / count), flush=True)
    check.true(wrong <= LIMIT * count, "the scaled window's strip at %r: %d of %d pixels differ"
               % (scale, wrong, count))
    driver.set_window_size(1400, 900)


def check_phone(check, driver, url, exporter, pixels):
    """On a phone the strip is laid out at the screen's width and drawn at that width."""
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                           {"width": 390, "height": 844, "deviceScaleFactor": 3, "mobile": True})
    run(driver, url, "cz", 6, 1)
    scale, left, top = driver.execute_script("""
        const canvas = document.querySelector('#Picture2 canvas');
        const box = canvas.getBoundingClientRect();
        return [Number(canvas.dataset.ratio), box.left * devicePixelRatio,
                box.top * devicePixelRatio];""")
    check.true(1.5 < scale < 2, "the phone's strip drawn at %r" % scale)
    wrong, count = pixels.differing(exporter.png("strip", "cz", 6, 1, repr(scale)),
                                    screenshot(driver, pixels), round(left), round(top))
    print("a phone at ratio 3, its strip at %.3f: %.3f %% of the strip's pixels differ on the "
          "screen" % (scale, 100 * wrong / count), flush=True)
    check.true(wrong <= LIMIT * count, "the phone's strip: %d of %d pixels differ" % (wrong, count))
    driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})


def check_new_ratio(check, driver, url):
    """Moved to a screen of ratio 2, the canvases are drawn again at twice the pixels."""
    run(driver, url, "cz", 1, 1)
    before = driver.execute_script(
        "return document.querySelector('#Picture2 canvas').width")
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                           {"width": 1400, "height": 900, "deviceScaleFactor": 2, "mobile": False})
    deadline = time.time() + 5
    widths = None
    while time.time() < deadline:
        widths = driver.execute_script("""
            return ['Picture2', 'Picture1', 'Picture4'].map(
                (n) => document.querySelector('#' + n + ' canvas').width);""")
        if widths[0] == 2 * before:
            break
        time.sleep(0.05)
    check.true(widths == [2 * before, 2 * 31, 2 * 47],
               "at ratio 2 the canvases are %r device pixels wide (%d at 1)" % (widths, before))
    driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--page", required=True)
    parser.add_argument("--export", required=True)
    parser.add_argument("--pixel-diff", required=True)
    args = parser.parse_args()
    if not shutil.which("chromium") or not shutil.which("chromedriver"):
        print("web.pictures: skipped: no chromium or chromedriver (scripts/deps.sh test installs them)")
        return 77
    url = "file://" + os.path.abspath(args.page)
    folder = tempfile.mkdtemp(prefix="velmora-pictures-")
    pixels = Pixels(args.pixel_diff, folder)
    exporter = Exporter(args.export, pixels)
    check = Checks()
    for ratio in RATIOS:
        driver = start_browser(ratio)
        try:
            started = time.time()
            check_screen(check, driver, url, exporter, pixels, ratio)
            if ratio in (1, 2):
                check_scaled_window(check, driver, url, exporter, pixels, ratio)
            if ratio == 1:
                check_drawing(check, driver, url)
                check_copied_png(check, driver, url, exporter, pixels)
                check_new_ratio(check, driver, url)
                check_phone(check, driver, url, exporter, pixels)
            print("ratio %s: %.1f s" % (ratio, time.time() - started), flush=True)
        finally:
            driver.quit()
    shutil.rmtree(folder, ignore_errors=True)
    print("%d passed, %d failed" % (check.passed, check.failed))
    return 1 if check.failed else 0


if __name__ == "__main__":
    sys.exit(main())
