// SPDX-License-Identifier: Apache-2.0
// The page in Firefox ESR, driven over its own WebDriver BiDi by puppeteer-core (no driver to
// download): links open their run, Back and Forward step through the history a lesson left, and
// in a course page's frame far down the host never scrolls and the window fits the frame.
// Usage: node firefox_test.mjs PAGE NODE_MODULES; exits 77 when there is no Firefox.
import {existsSync, mkdtempSync, readFileSync, rmSync} from 'node:fs';
import {createServer} from 'node:http';
import {createRequire} from 'node:module';
import {tmpdir} from 'node:os';
import {join, resolve} from 'node:path';

const [page, modules] = process.argv.slice(2);
const firefox = '/usr/bin/firefox-esr';
if (!existsSync(firefox)) {
  console.log('web.firefox: skipped: no firefox-esr (scripts/deps.sh test installs it)');
  process.exit(77);
}
const puppeteer = createRequire(join(resolve(modules), 'x.js'))('puppeteer-core');

let passed = 0;
let failed = 0;
function equal(actual, expected, what) {
  const a = JSON.stringify(actual);
  const e = JSON.stringify(expected);
  if (a === e) {
    ++passed;
  } else {
    ++failed;
    console.log(`FAIL ${what}: ${a}, expected ${e}`);
  }
}

const html = readFileSync(page);
const host = (fragment) => `<!DOCTYPE html><html><body style="margin:0"><h1>A lesson</h1>
<div style="height:1600px">Read this first.</div>
<iframe id="velmora" src="velmora.html${fragment}" width="700" height="600" allow="fullscreen"></iframe>
<div style="height:1600px"></div></body></html>`;
const server = createServer((request, response) => {
  const url = new URL(request.url, 'http://127.0.0.1');
  if (url.pathname === '/velmora.html') {
    response.writeHead(200, {'Content-Type': 'text/html; charset=utf-8'});
    response.end(html);
  } else {
    response.writeHead(200, {'Content-Type': 'text/html; charset=utf-8'});
    response.end(host(decodeURIComponent(url.searchParams.get('f') || '')));
  }
});
await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
const base = `http://127.0.0.1:${server.address().port}`;

const profile = mkdtempSync(join(tmpdir(), 'velmora-firefox-'));
const browser = await puppeteer.launch({
  browser: 'firefox', executablePath: firefox, headless: true, userDataDir: profile,
  extraPrefsFirefox: {'intl.accept_languages': 'en-US'},
});
const ready = (frame) => frame.waitForFunction("document.body.dataset.ready === 'true'",
                                               {timeout: 30000});
const state = (frame) => frame.evaluate(() => {
  const s = VelmoraPage.state();
  return [s.circuitKind, s.markedState,
          s.runOnDisplay ? (s.circuitKind === 0 ? s.czViewIndex : s.cxViewIndex) : null];
});
try {
  const tab = await browser.newPage();
  // Links: the run each names, and a link that names none gives the start with a note.
  for (const [fragment, expected] of [['#cx/m6/v6', [1, 6, 5]], ['#cz/m3/v2', [0, 3, 1]],
                                      ['#cz/m5', [0, 5, null]], ['#cx/m9/v1', [0, 0, null]]]) {
    await tab.goto('about:blank');
    await tab.goto(`${base}/velmora.html${fragment}`);
    await ready(tab);
    equal(await state(tab), expected, `the state opened by ${fragment}`);
  }
  // History: runs and view steps are entries; the circuit and the marked state replace one.
  await tab.goto('about:blank');
  await tab.goto(`${base}/velmora.html`);
  await ready(tab);
  const press = (name) => tab.evaluate((n) => document.getElementById(n).click(), name);
  for (const name of ['Command16', 'Command2', 'Command15', 'Command16', 'Command2', 'Command15',
                      'Command15']) {
    await press(name);
  }
  equal(await state(tab), [0, 2, 2], 'the lesson\'s end');
  const steps = [[0, 2, 1], [0, 2, 0], [0, 2, null], [0, 1, 0], [0, 1, null]];
  for (const expected of steps) {
    await tab.goBack();
    equal(await state(tab), expected, `Back to ${JSON.stringify(expected)}`);
  }
  for (const expected of steps.reverse().slice(1).concat([[0, 2, 2]])) {
    await tab.goForward();
    equal(await state(tab), expected, `Forward to ${JSON.stringify(expected)}`);
  }
  // Embedded 1,600 px down a lesson: the lesson stays at its top, the window fits its frame.
  for (const fragment of ['#cz/m1/v2', '#cx/m6/v6/embed']) {
    await tab.goto(`${base}/host?f=${encodeURIComponent(fragment)}`);
    const frame = await (await tab.$('#velmora')).contentFrame();
    await ready(frame);
    await new Promise((resolve) => setTimeout(resolve, 300));
    equal(await tab.evaluate(() => window.scrollY), 0, `the host's scroll, ${fragment}`);
    const fits = await frame.evaluate(() => {
      const width = document.documentElement.clientWidth;
      return document.getElementById('window').getBoundingClientRect().width <= width &&
             document.documentElement.scrollWidth <= width;
    });
    equal(fits, true, `the window fits its frame, ${fragment}`);
    equal(await state(frame), fragment.startsWith('#cz') ? [0, 1, 1] : [1, 6, 5],
          `the run in the frame, ${fragment}`);
  }
} finally {
  await browser.close();
  server.close();
  rmSync(profile, {recursive: true, force: true});
}
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed ? 1 : 0);
