// The browser edition in a real Chromium: the banner, the keys, the screen held against the
// native program's transcript and screenshots, the printers, the single-file page and the
// browser's idle CPU while the program waits for a key.
import assert from 'node:assert/strict';
import {mkdirSync, mkdtempSync, readFileSync, existsSync, writeFileSync, rmSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {pathToFileURL} from 'node:url';
import {after, before, describe, test} from 'node:test';
import {spawnSync} from 'node:child_process';
import {createServer} from 'node:http';

import {browserCpuSeconds, launchBrowser} from './lib/browser.mjs';
import {runNative} from './lib/native.mjs';
import {REPOSITORY, SITE, openProgram, screenRows, serveSite, typeKeys, waitForText} from './lib/site.mjs';

const BANNER = 'EXAMPLE HYDRO WORKS';
const LANGUAGE_PROMPT = 'English : E';
const MENU_MARK = 'QUIT    :      Q';
const TO_MENU_ENGLISH = 'E\nxxx';
const SMALL_DESIGN = '4\n20\n100\n9\nxy';  // head 20 m, flow 100 l/s, width 9, a key per drawing
const SHOTS = join(REPOSITORY, 'build-web/screenshots');
const CELL_WIDTH = 8, CELL_HEIGHT = 16;
const BANNER_PAUSE_MS = 5000;
const IDLE_SECONDS = 10;
const IDLE_LIMIT_SHARE_OF_A_CORE = 0.01;

let site, browser;
before(async () => {
  site = await serveSite();
  browser = await launchBrowser();
});
after(async () => {
  await browser?.close();
  await site?.close();
});

// Dispatches the keys in one go, all in the same tick, the way a key script has them all at
// once: the program must take every one of them.
function dispatchAtOnce(page, keys) {
  return page.evaluate((text) => {
    for (const character of text) {
      const key = character === '\n' ? 'Enter' : character;
      document.body.dispatchEvent(
          new KeyboardEvent('keydown', {key, bubbles: true, cancelable: true}));
    }
  }, keys);
}

function waitCount(page) {
  return page.evaluate(() => Number(document.body.dataset.waits || 0));
}

async function waitForWaits(page, count, timeout = 30000) {
  await page.waitForFunction((n) => Number(document.body.dataset.waits || 0) >= n,
                             {timeout, polling: 50}, count);
}

function headerOf(wait, index) {
  const kind = wait.kind === 'pause' ? `pause ${wait.pauseSeconds}` : wait.kind;
  return `=== ${index + 1} ${kind} ===`;
}

// The pixels of the canvas snapshot that differ from the native screenshot, as [x, y].
async function differingPixels(page, canvasPng, nativePng) {
  return page.evaluate(async (a, b) => {
    async function pixels(url) {
      const image = new Image();
      image.src = url;
      await image.decode();
      const canvas = new OffscreenCanvas(image.width, image.height);
      const context = canvas.getContext('2d');
      context.drawImage(image, 0, 0);
      return context.getImageData(0, 0, image.width, image.height);
    }
    const [first, second] = [await pixels(a), await pixels(b)];
    if (first.width !== second.width || first.height !== second.height) return null;
    const differing = [];
    for (let i = 0; i < first.data.length; i += 4) {
      if (first.data[i] !== second.data[i] || first.data[i + 1] !== second.data[i + 1] ||
          first.data[i + 2] !== second.data[i + 2]) {
        differing.push([(i / 4) % first.width, Math.floor(i / 4 / first.width)]);
      }
    }
    return differing;
  }, canvasPng, `data:image/png;base64,${nativePng.toString('base64')}`);
}

// Keeps the canvas snapshot and the native screenshot of wait n side by side in
// build-web/screenshots/, and returns the differing pixels inside and outside the cursor's cell.
async function compareWithNative(page, name, canvasPng, cursor, nativeDirectory, n) {
  mkdirSync(SHOTS, {recursive: true});
  writeFileSync(join(SHOTS, `${name}.png`), Buffer.from(canvasPng.split(',')[1], 'base64'));
  const nativePng = readFileSync(join(nativeDirectory, `${String(n).padStart(4, '0')}.png`));
  writeFileSync(join(SHOTS, `${name}-native.png`), nativePng);
  const differing = await differingPixels(page, canvasPng, nativePng);
  assert.ok(differing, `${name}: the canvas has the screen's size`);
  const [row, column] = (cursor || '0,0').split(',').map(Number);
  const inCursorCell = ([x, y]) =>
      Math.floor(x / CELL_WIDTH) + 1 === column && Math.floor(y / CELL_HEIGHT) + 1 === row;
  return {
    insideCursor: differing.filter(inCursorCell),
    outsideCursor: differing.filter((p) => !inCursorCell(p)),
  };
}

describe('the browser edition', () => {
  test('shows the banner, then the language and the introduction lead to the main menu',
       async () => {
         const page = await openProgram(browser, site.url);
         await waitForText(page, BANNER);
         assert.match(await page.$eval('footer', (f) => f.textContent), /hydrodesign \d+\.\d+/);
         // The mirrored text is there for screen readers: hidden by clipping, announced.
         const mirror = await page.$eval('#screen-text', (e) => ({
           display: getComputedStyle(e).display, live: e.getAttribute('aria-live')}));
         assert.deepEqual(mirror, {display: 'block', live: 'polite'});
         await waitForText(page, LANGUAGE_PROMPT);
         await typeKeys(page, 'E\n');
         await waitForText(page, 'Press any key to continue');
         await typeKeys(page, 'x');
         await waitForText(page, 'Design aid for small hydro-electric plants');
         await typeKeys(page, 'xx');
         await waitForText(page, MENU_MARK);
         assert.deepEqual(page.problems, []);

         // The menu waiting for its answer: as the native screen, with the cursor drawn.
         const native = runNative(TO_MENU_ENGLISH, join(REPOSITORY, 'data'));
         const [canvasPng, cursor] = await page.$eval(
             '#screen', (canvas) => [canvas.toDataURL('image/png'), canvas.dataset.cursor]);
         assert.ok(cursor, 'the menu question shows the cursor');
         const {insideCursor, outsideCursor} = await compareWithNative(
             page, 'menu-with-cursor', canvasPng, cursor, native.directory, native.waits.length);
         assert.deepEqual(outsideCursor.slice(0, 5), [], 'pixels that differ');
         assert.equal(insideCursor.length, CELL_WIDTH * 2, 'the cursor is a two-pixel underline');
         rmSync(native.directory, {recursive: true, force: true});
         await page.close();
       });

  test('every calculation: the screen at every wait reads as in the native program',
       async () => {
         const keys = TO_MENU_ENGLISH +
             readFileSync(join(REPOSITORY, 'tests/soak/every_calculation.keys'), 'utf8') + 'Q\n';
         const native = runNative(keys, join(REPOSITORY, 'data'));
         const shots = {banner: 1, menu: 8, drawing: 9};
         const page = await openProgram(
             browser, site.url, {recordWaits: true, snapshotWaits: Object.values(shots)});
         await waitForWaits(page, 1);
         await dispatchAtOnce(page, keys);
         await waitForWaits(page, native.waits.length);
         await new Promise((settle) => setTimeout(settle, 200));
         const waits = await page.evaluate(() => Module.hydro.recordedWaits);
         assert.equal(waits.length, native.waits.length, 'as many waits as the native run');
         waits.forEach((wait, i) => {
           assert.deepEqual({header: headerOf(wait, i), rows: wait.rows}, native.waits[i],
                            `wait ${i + 1}`);
         });

         // The canvas against the native screenshots.
         const snapshots = await page.evaluate(() => Module.hydro.snapshots);
         for (const [name, n] of Object.entries(shots)) {
           const {outsideCursor} = await compareWithNative(
               page, name, snapshots[n].image, snapshots[n].cursor, native.directory, n);
           assert.deepEqual(outsideCursor.slice(0, 5), [], `${name}: pixels that differ`);
         }
         assert.deepEqual(page.problems, []);
         rmSync(native.directory, {recursive: true, force: true});
         await page.close();
       });

  test('200 keys typed without a delay all arrive', async () => {
    const page = await openProgram(browser, site.url);
    await waitForText(page, BANNER);
    // At the menu question a hundred digits typed and rubbed out, then 5: the line.
    const keys = TO_MENU_ENGLISH + '7\b'.repeat(100) + '5\n';
    for (const character of keys) {
      if (character === '\n') await page.keyboard.press('Enter');
      else if (character === '\b') await page.keyboard.press('Backspace');
      else await page.keyboard.type(character);
    }
    await waitForText(page, 'Number of phases (1 or 3)');
    const rows = await screenRows(page);
    assert.equal(rows[0], 'LOW-VOLTAGE TRANSMISSION LINE');
    await page.close();
  });

  test('a key that cuts a pause short leaves no stale wake-up behind', async () => {
    const page = await openProgram(browser, site.url);
    await waitForText(page, BANNER);
    const bannerShownMs = Date.now();
    // The banner's pause of 5 s ends at this key; the language question takes it and waits on.
    await typeKeys(page, 'E');
    await page.waitForFunction(() => document.getElementById('screen-text').textContent.includes('? E'));
    // Past the time the banner's pause would have ended, the next key must still arrive.
    await new Promise((later) => setTimeout(later, BANNER_PAUSE_MS + 500 - (Date.now() - bannerShownMs)));
    await typeKeys(page, '\n');
    await waitForText(page, 'Press any key to continue', 3000);
    await page.close();
  });

  test('Backspace edits an answer; F5 stays in the page; Ctrl combinations stay with the browser',
       async () => {
    const page = await openProgram(browser, site.url);
    await waitForText(page, BANNER);
    await typeKeys(page, TO_MENU_ENGLISH);
    await waitForText(page, MENU_MARK);
    await page.evaluate(() => {
      window.stillTheSamePage = true;
    });
    await page.keyboard.press('F5');
    // Typed characters go through code page 437: é is there, the euro sign is not.
    await dispatchAtOnce(page, 'é€');
    await waitForText(page, 'Your choice? é');
    assert.ok((await screenRows(page)).every((row) => !row.includes('€')));
    await page.keyboard.press('Backspace');
    await typeKeys(page, '1');
    await page.keyboard.press('Backspace');
    await page.keyboard.down('Control');
    await page.keyboard.press('KeyA');
    await page.keyboard.up('Control');
    await typeKeys(page, '5\n');
    await waitForText(page, 'Number of phases (1 or 3)');
    assert.equal(await page.evaluate(() => window.stillTheSamePage), true);
    await page.close();
  });

  test('a report on each printer can be downloaded as the printer file and as text', async () => {
    const downloads = mkdtempSync(join(tmpdir(), 'hydrodesign-downloads-'));
    const page = await openProgram(browser, site.url);
    const cdp = await page.createCDPSession();
    await cdp.send('Browser.setDownloadBehavior', {behavior: 'allow', downloadPath: downloads});
    await waitForText(page, BANNER);
    // The second printer first; the next report goes to the first printer again.
    await typeKeys(page, TO_MENU_ENGLISH + SMALL_DESIGN + 'o\nLPT2\n');
    await page.waitForSelector('#report-list li:nth-child(1)');
    await waitForText(page, MENU_MARK);
    await typeKeys(page, SMALL_DESIGN + 'o\n\n');
    await page.waitForSelector('#report-list li:nth-child(2)');
    const ports = await page.$$eval('#report-list li', (items) => items.map((i) => i.dataset.port));
    assert.deepEqual(ports, ['LPT2', 'LPT1']);

    const expected = readFileSync(join(REPOSITORY, 'tests/dialogue/expected/report_no_penstock_divisor_2.prn'));
    const downloaded = async (name, label, item) => {
      const buttons = await page.$$(`#report-list li:nth-child(${item}) button`);
      for (const b of buttons) {
        if ((await b.evaluate((e) => e.textContent)) === label) await b.click();
      }
      const file = join(downloads, name);
      for (let tries = 0; tries < 100 && !existsSync(file); ++tries) {
        await new Promise((wait) => setTimeout(wait, 50));
      }
      return readFileSync(file);
    };
    assert.deepEqual(await downloaded('hydrodesign-report-1-lpt2.prn', 'Download printer file (.prn)', 1), expected);
    assert.deepEqual(await downloaded('hydrodesign-report-2-lpt1.prn', 'Download printer file (.prn)', 2), expected);
    // The report is plain ASCII: its text is the printer file with LF line ends.
    const text = await downloaded('hydrodesign-report-2-lpt1.txt', 'Download (.txt, UTF-8)', 2);
    assert.equal(text.toString('utf8'), expected.toString('latin1').replaceAll('\r\n', '\n'));
    // The keys still go to the program after a button.
    await typeKeys(page, '5\n');
    await waitForText(page, 'Number of phases (1 or 3)');
    rmSync(downloads, {recursive: true, force: true});
    await page.close();
  });

  test('the quit screen ends the run and the page offers to start again', async () => {
    const page = await openProgram(browser, site.url);
    await waitForText(page, BANNER);
    await typeKeys(page, TO_MENU_ENGLISH + 'Q\n');
    await page.waitForSelector('#end:not([hidden])');
    assert.equal(await page.evaluate(() => document.body.dataset.run), 'ended');
    await Promise.all([page.waitForNavigation(), page.click('#restart')]);
    await waitForText(page, BANNER);
    await page.close();
  });

  // The logo picture replaced, in the served data, by one with a number beyond 16 bits (a
  // fatal fault) or by another valid picture (the integrity test fails and the run ends).
  for (const {name, picture, report} of [
    {name: 'a fatal fault', picture: '900 1 1 32768 2 15\n903\n', report: 'Overflow (LOGO.vkt)'},
    {name: 'a failed integrity test', picture: '900 1 1 2 2 15\n903\n',
     report: '/data/LOGO.vkt: integrity test failed'},
  ]) {
    test(`${name} ends the run with its report in the page`, async () => {
      const script = readFileSync(join(SITE, 'hydrodesign.js'), 'utf8');
      const logo = /"filename":"\/data\/LOGO\.vkt","start":(\d+),"end":(\d+)/.exec(script);
      assert.ok(logo, 'the site holds LOGO.vkt');
      const [start, end] = [Number(logo[1]), Number(logo[2])];
      const replaced = Buffer.from(picture.padEnd(end - start, ' '));
      const damagedSite = await serveSite(SITE, {
        '/hydrodesign.data': (data) =>
            Buffer.concat([data.subarray(0, start), replaced, data.subarray(end)]),
      });
      const page = await openProgram(browser, damagedSite.url);
      await page.waitForSelector('#end:not([hidden])', {timeout: 15000});
      assert.equal(await page.evaluate(() => document.body.dataset.run), 'fault');
      assert.equal(await page.$eval('#end-message', (e) => e.textContent),
                   `hydrodesign stopped: ${report}`);
      if (report.startsWith('Overflow')) {
        assert.ok((await screenRows(page)).includes(report), 'the report is on the screen');
      }
      await page.close();
      await damagedSite.close();
    });
  }

  // Once a report is printed: at a width where the screen and the reports do not both fit,
  // the reports fold away behind a button and open under the screen, which keeps its shape.
  for (const [width, height] of [[480, 360], [320, 240]]) {
    test(`a ${width} x ${height} window keeps the screen and folds the reports away`, async () => {
      const page = await openProgram(browser, site.url);
      await page.setViewport({width, height});
      await waitForText(page, BANNER);
      await typeKeys(page, TO_MENU_ENGLISH + SMALL_DESIGN + 'o\n\n');
      await page.waitForSelector('#report-list li:nth-child(1)');
      await waitForText(page, MENU_MARK);
      const layout = () => page.evaluate(() => {
        const box = (id) => {
          const r = document.getElementById(id).getBoundingClientRect();
          return {top: r.top, bottom: r.bottom, width: r.width, height: r.height};
        };
        const screen = box('screen');
        // The picture drawn in the canvas's box, its shape kept (object-fit: contain).
        const scale = Math.min(screen.width / 640, screen.height / 480);
        return {screen, picture: {width: 640 * scale, height: 480 * scale}, reports: box('reports'),
                button: box('show-reports'), label: document.getElementById('show-reports').textContent};
      });
      const folded = await layout();
      mkdirSync(SHOTS, {recursive: true});
      await page.screenshot({path: join(SHOTS, `small-${width}x${height}-folded.png`)});
      assert.equal(folded.reports.height, 0, 'the reports are folded away');
      assert.ok(folded.button.width > 0, 'a button opens them');
      assert.ok(folded.button.bottom <= height, 'the footer is in the window');
      assert.equal(folded.label, 'Printed reports (1)');
      assert.ok(folded.screen.width >= width * 0.95, `the screen keeps the width: ${folded.screen.width}`);
      assert.ok(folded.picture.width >= width * 0.6, `the picture: ${JSON.stringify(folded.picture)}`);

      await page.click('#show-reports');
      const open = await layout();
      await page.screenshot({path: join(SHOTS, `small-${width}x${height}-open.png`)});
      assert.ok(open.reports.height > 0, 'the reports open');
      assert.ok(open.reports.top >= open.screen.bottom - 1, 'under the screen');
      assert.ok(open.reports.bottom <= height, 'the reports are in the window');
      assert.ok(open.screen.width >= width * 0.95, 'the screen keeps the width');
      assert.ok(open.picture.height >= height * 0.2, `the picture: ${JSON.stringify(open.picture)}`);
      // The keys still go to the program.
      await typeKeys(page, '5\n');
      await waitForText(page, 'Number of phases (1 or 3)');
      page.on('dialog', (dialog) => dialog.accept());
      await page.close({runBeforeUnload: false});
    });
  }

  test('a reload with a report not yet downloaded asks first; once downloaded, it does not',
       async () => {
    const downloads = mkdtempSync(join(tmpdir(), 'hydrodesign-downloads-'));
    const page = await openProgram(browser, site.url);
    const cdp = await page.createCDPSession();
    await cdp.send('Browser.setDownloadBehavior', {behavior: 'allow', downloadPath: downloads});
    await waitForText(page, BANNER);
    await typeKeys(page, TO_MENU_ENGLISH + SMALL_DESIGN + 'o\n\n');
    await page.waitForSelector('#report-list li:nth-child(1)');
    await waitForText(page, MENU_MARK);
    const dialogs = [];
    page.on('dialog', (dialog) => {
      dialogs.push(dialog.type());
      dialog.dismiss();  // stay on the page
    });
    await page.reload({timeout: 2000}).catch(() => {});
    assert.deepEqual(dialogs, ['beforeunload']);
    assert.equal(await page.$$eval('#report-list li', (items) => items.length), 1, 'the page stayed');

    const buttons = await page.$$('#report-list li button');
    await buttons[0].click();  // Download (.txt, UTF-8)
    await Promise.all([page.waitForNavigation(), page.reload()]);
    await waitForText(page, BANNER);
    assert.deepEqual(dialogs, ['beforeunload'], 'no second question');
    rmSync(downloads, {recursive: true, force: true});
    await page.close();
  });

  test("the site's page opened from file:// says it must be served", async () => {
    const page = await openProgram(browser, pathToFileURL(join(SITE, 'index.html')).href);
    await page.waitForSelector('#needs-server:not([hidden])', {timeout: 5000});
    const message = await page.$eval('#needs-server', (e) => e.innerText);
    assert.match(message, /must be served/);
    assert.match(message, /tools\/web --serve/);
    assert.match(message, /hydrodesign\.html/);
    assert.equal(await page.$eval('#console', (e) => e.getBoundingClientRect().height), 0);
    await page.screenshot({path: join(SHOTS, 'site-from-file.png')});
    await page.close();
  });

  test('serving on a busy port says so in one line', async () => {
    const busy = createServer();
    await new Promise((listening) => busy.listen(0, '127.0.0.1', listening));
    const port = busy.address().port;
    const run = spawnSync(join(REPOSITORY, 'tools/serve-site'), [String(port), SITE],
                          {encoding: 'utf8', timeout: 10000});
    busy.close();
    assert.equal(run.status, 1);
    assert.equal(run.stderr,
                 `cannot serve on 127.0.0.1:${port}: Address already in use; choose another port: ` +
                 'tools/web --serve PORT\n');
  });

  test('the single-file page works opened from file://', async () => {
    const file = join(REPOSITORY, 'build-web/hydrodesign.html');
    const page = await openProgram(browser, pathToFileURL(file).href);
    await waitForText(page, LANGUAGE_PROMPT, 15000);
    assert.deepEqual(page.problems, []);
    await page.close();
  });

  test(`the whole browser stays under ${IDLE_LIMIT_SHARE_OF_A_CORE * 100} % of a core while the program waits`,
       async () => {
         const page = await openProgram(browser, site.url);
         await waitForText(page, LANGUAGE_PROMPT, 15000);
         await new Promise((settle) => setTimeout(settle, 1000));
         const start = browserCpuSeconds(browser);
         await new Promise((idle) => setTimeout(idle, IDLE_SECONDS * 1000));
         const share = (browserCpuSeconds(browser) - start) / IDLE_SECONDS;
         console.log(`idle CPU at the language prompt: ${(share * 100).toFixed(2)} % of a core`);
         assert.ok(share <= IDLE_LIMIT_SHARE_OF_A_CORE, `${(share * 100).toFixed(2)} % of a core`);
         await page.close();
       });
});
