// The design studio in a real Chromium, held against the native `hydrodesign calc`: every figure
// the page shows, its refusals, the pinned comparison, the restore link, the exports, the print
// view, the one-file page from file:// and the accessibility of both pages.
import assert from 'node:assert/strict';
import {mkdtempSync, readFileSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {createRequire} from 'node:module';
import {join} from 'node:path';
import {pathToFileURL} from 'node:url';
import {after, before, describe, test} from 'node:test';

import {launchBrowser} from './lib/browser.mjs';
import {messageOf, nativeCalc, nativeCalcText} from './lib/calc.mjs';
import {REPOSITORY, openProgram, serveSite, typeKeys, waitForText} from './lib/site.mjs';

const AXE_SOURCE = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
const RANDOM_CASES = 200;
const STUDIO_READY_MS = 20000;

let site, browser;
before(async () => {
  site = await serveSite();
  browser = await launchBrowser();
});
after(async () => {
  await browser?.close();
  await site?.close();
});

// Every blob the page offers for download, and the name it offers it under, kept for the test
// to read; and the texts the page copies.
function keepDownloads(page) {
  return page.evaluateOnNewDocument(() => {
    window.studioDownloads = [];
    window.studioDownloadNames = [];
    window.studioCopied = [];
    const original = URL.createObjectURL;
    URL.createObjectURL = (blob) => {
      window.studioDownloads.push(blob);
      return original(blob);
    };
    const click = HTMLAnchorElement.prototype.click;
    HTMLAnchorElement.prototype.click = function () {
      if (this.download) window.studioDownloadNames.push(this.download);
      return click.call(this);
    };
    Object.defineProperty(navigator, 'clipboard', {value: {writeText: async (text) => {
      window.studioCopied.push(text);
    }}});
  });
}

// The text of an export, as the page offers it from its export menu.
async function exported(page, name) {
  if (!(await page.$eval('#export-menu', (e) => e.open))) await page.click('#export-menu summary');
  await page.click(`[data-export="${name}"]`);
  return page.evaluate(() => window.studioDownloads.at(-1).text());
}

async function openStudio(fragment = '', url = `${site.url}studio.html`) {
  const page = await browser.newPage();
  const problems = [];
  page.on('pageerror', (error) => problems.push(String(error)));
  await keepDownloads(page);
  await page.goto(url + fragment);
  await page.waitForFunction(() => document.body.dataset.studio, {timeout: STUDIO_READY_MS});
  assert.equal(await page.evaluate(() => document.body.dataset.studio), 'ready');
  page.problems = problems;
  return page;
}

function fragmentOf(inputs, language = 'en') {
  const parameters = new URLSearchParams({language});
  for (const [key, value] of Object.entries(inputs)) parameters.set(key, String(value));
  return `#${parameters}`;
}

// The inputs as a JSON Lines case: the penstock's fields inside their group.
function caseOf(inputs) {
  const made = {};
  for (const [key, value] of Object.entries(inputs)) {
    if (key.startsWith('penstock')) (made.penstock ??= {})[key] = value;
    else made[key] = value;
  }
  return made;
}

// Goes to the inputs the way a link does, and waits for the page to follow.
async function showInputs(page, inputs, language = 'en') {
  const before = await page.evaluate(() => document.body.dataset.updates);
  await page.evaluate((f) => {
    location.hash = f;
  }, fragmentOf(inputs, language));
  await page.waitForFunction((b) => document.body.dataset.updates !== b, {}, before);
}

// Every figure the page shows for a calculation: [path, the figure as the core wrote it].
function shownFigures(page, calculation) {
  return page.$$eval(`#figures section[data-record="${calculation}"] [data-key]`,
                     (elements) => elements.map((e) => [e.dataset.key, e.dataset.value]));
}

// A figure as the page marks it: the core's number or text as written.
function shownAs(value) {
  return value === null ? 'null' : String(value);
}

// Whether a calculation's section shows the last settled figures, dimmed.
function isStale(page, calculation) {
  return page.$eval(`#figures section[data-record="${calculation}"]`, (e) => e.classList.contains('stale'));
}

function valueAt(record, path) {
  return path.split('.').reduce((value, part) => value?.[part], record);
}

// Each figure as shown equals the native record's, and every native figure is shown (but those
// of the keys `shownElsewhere`).
function assertFiguresMatch(figures, record, name, shownElsewhere = []) {
  assert.ok(record.results, `${name}: the native program refused: ${JSON.stringify(record)}`);
  const shown = new Map(figures);
  for (const [path, text] of figures) {
    const expected = valueAt(record.results, path);
    if (typeof expected === 'number') {
      assert.equal(Number(text), expected, `${name}: ${path}`);
    } else if (expected === null) {
      assert.equal(text, 'null', `${name}: ${path}`);
    } else {
      assert.equal(text, shownAs(expected), `${name}: ${path}`);
    }
  }
  const scalars = (value, prefix) => (value === null || typeof value !== 'object' ? [prefix] :
      Object.entries(value).flatMap(([k, v]) => scalars(v, prefix ? `${prefix}.${k}` : k)));
  for (const path of scalars(record.results, '')) {
    if (shownElsewhere.includes(path.split('.')[0])) continue;
    assert.ok(shown.has(path), `${name}: ${path} is not shown`);
  }
}

const CASES = [
  {name: 'a small runner at the proposed width', inputs: {grossHeadM: 20, designFlowLps: 100}},
  {name: 'a typed width', inputs: {grossHeadM: 12, designFlowLps: 250, runnerWidthCm: 30}},
  {name: 'a divided runner', inputs: {grossHeadM: 8, designFlowLps: 300, runnerWidthCm: 25, dividedRunner: true}},
  {name: 'a wide runner under a low head', inputs: {grossHeadM: 4, designFlowLps: 400}},
  {name: 'a high head', inputs: {grossHeadM: 70, designFlowLps: 120}},
  {name: 'with a penstock', inputs: {grossHeadM: 30, designFlowLps: 150, penstockDiameterMm: 300,
                                    penstockLengthM: 200, penstockStricklerK: 90}},
];

describe('the studio shows what the core computes', () => {
  test('every figure of a table of designs equals the native calc record, in each language', async () => {
    const page = await openStudio();
    for (const language of ['en', 'fr', 'es']) {
      const records = nativeCalc('turbine', CASES.map((c) => caseOf(c.inputs)), {language});
      for (const [i, c] of CASES.entries()) {
        await showInputs(page, c.inputs, language);
        assertFiguresMatch(await shownFigures(page, 'turbine'), records[i], `${c.name} (${language})`);
      }
    }
    assert.deepEqual(page.problems, []);
    await page.close();
  });

  test('every figure of 200 random designs equals the native calc record', async () => {
    let seed = 12345;
    const random = () => (seed = (seed * 1103515245 + 12345) % 2147483648) / 2147483648;
    const designs = [];
    for (let i = 0; i < RANDOM_CASES; ++i) {
      const inputs = {grossHeadM: Math.round((1 + random() * 80) * 10) / 10,
                      designFlowLps: Math.round(10 + random() * 700)};
      if (random() < 0.4) inputs.runnerWidthCm = Math.round(2 + random() * 100);
      if (random() < 0.3) inputs.dividedRunner = true;
      if (random() < 0.3) {
        Object.assign(inputs, {penstockDiameterMm: Math.round(100 + random() * 500),
                               penstockLengthM: Math.round(5 + random() * 1000),
                               penstockStricklerK: Math.round(60 + random() * 90)});
      }
      designs.push(inputs);
    }
    const records = nativeCalc('turbine', designs.map(caseOf));
    const page = await openStudio();
    let designed = 0;
    for (const [i, inputs] of designs.entries()) {
      await showInputs(page, inputs);
      const record = records[i];
      if (record.results) {
        assertFiguresMatch(await shownFigures(page, 'turbine'), record, JSON.stringify(inputs));
        ++designed;
      } else {
        const messages = await page.$$eval('.refusal', (e) => e.map((x) => x.textContent).filter(Boolean));
        assert.deepEqual(messages, [messageOf(record)], JSON.stringify(inputs));
      }
    }
    assert.ok(designed > RANDOM_CASES / 4, `only ${designed} of the random cases were designed`);
    await page.close();
  });

  test('the diameters the core advises for the penstock stand beside its diameter', async () => {
    const inputs = {grossHeadM: 30, designFlowLps: 150, penstockDiameterMm: 300, penstockLengthM: 200,
                    penstockStricklerK: 90};
    const page = await openStudio(fragmentOf(inputs));
    const [record] = nativeCalc('penstock', [inputs]);
    const shown = await page.$$eval('#advised-penstockDiameterMm [data-key]',
                                    (e) => e.map((x) => [x.dataset.key, x.textContent]));
    assert.deepEqual(shown, [['minAdvisedDiameterMm', String(record.results.minAdvisedDiameterMm)],
                             ['maxAdvisedDiameterMm', String(record.results.maxAdvisedDiameterMm)]]);
    await page.close();
  });

  test('typing a value key by key follows each keystroke', async () => {
    const page = await openStudio();
    await page.focus('input[name="grossHeadM"]');
    await page.keyboard.type('2');
    await page.focus('input[name="designFlowLps"]');
    await page.keyboard.type('100');
    await page.focus('input[name="grossHeadM"]');
    await page.keyboard.type('0');  // 20 m
    const [record] = nativeCalc('turbine', [{grossHeadM: 20, designFlowLps: 100}]);
    assertFiguresMatch(await shownFigures(page, 'turbine'), record, 'typed');
    await page.close();
  });
});

// A daily record in the record's own CSV form, its flow rising and falling over each year.
function dailyRecord(years) {
  const lines = ['date,flowLps'];
  const day = new Date(Date.UTC(2001, 0, 1));
  for (let n = 0; n < Math.round(years * 365.25); ++n, day.setUTCDate(day.getUTCDate() + 1)) {
    lines.push(`${day.toISOString().slice(0, 10)},${(60 + 50 * Math.sin(n / 58.1) + (n % 17)).toFixed(1)}`);
  }
  return lines.join('\n') + '\n';
}

// Drops the file onto the page as a file manager does, and waits for the page to follow.
async function dropRecord(page, name, text) {
  const before = await page.evaluate(() => document.body.dataset.updates);
  await page.evaluate((n, t) => {
    const transfer = new DataTransfer();
    transfer.items.add(new File([t], n, {type: 'text/plain'}));
    for (const type of ['dragenter', 'dragover', 'drop']) {
      document.getElementById('figures').dispatchEvent(
          new DragEvent(type, {dataTransfer: transfer, bubbles: true, cancelable: true}));
    }
  }, name, text);
  await page.waitForFunction((b) => document.body.dataset.updates !== b, {}, before);
}

describe('a flow record', () => {
  const RECORDS = [
    {name: 'a dropped daily CSV', file: 'river.csv', text: dailyRecord(3)},
    {name: 'a dropped RDB file', file: 'usgs_daily.rdb',
     text: readFileSync(join(REPOSITORY, 'tests/unit/energy/records/usgs_daily.rdb'), 'utf8')},
    {name: 'a dropped GRDC file', file: 'grdc_day.txt',
     text: readFileSync(join(REPOSITORY, 'tests/unit/energy/records/grdc_day.txt'), 'utf8')},
  ];
  const inputs = {grossHeadM: 20, designFlowLps: 100, residualFlowLps: 10, downtimePercent: 4,
                  electricityPriceEurPerKwh: 0.12};

  test('gives the energy and the width study of the native calc, for each form of record', async () => {
    const page = await openStudio(fragmentOf(inputs));
    const design = {grossHeadM: inputs.grossHeadM, designFlowLps: inputs.designFlowLps};
    const turbineKeys = Object.keys(nativeCalc('turbine', [design])[0].results);
    for (const r of RECORDS) {
      await dropRecord(page, r.file, r.text);
      assert.equal(await page.$eval('#record-name', (e) => e.textContent), r.file);
      const withRecord = {...inputs, flowRecordName: r.file, flowRecordText: r.text};
      const [energy] = nativeCalc('energy', [withRecord]);
      const [study] = nativeCalc('width-study', [withRecord]);
      assertFiguresMatch(await shownFigures(page, 'energy'), energy, `${r.name}: energy`, turbineKeys);
      assertFiguresMatch(await shownFigures(page, 'width-study'), study, `${r.name}: width study`, ['record']);
      const marked = await page.$$eval('#chart-widths .bar.cheapest, #chart-widths .bar.most',
                                       (bars) => bars.length);
      assert.equal(marked, study.results.lowestPricePerKwhWidthCm === study.results.mostEnergyWidthCm ? 1 : 2,
                   r.name);
      // The width chart is titled by the figure its bars stand for.
      const chart = await page.$eval('#chart-widths-title', (title) => ({
        title: title.textContent, axis: title.closest('svg').querySelectorAll('text.axis-title')[0].textContent}));
      assert.ok(chart.title.startsWith(chart.axis.replace(/ \(kWh\)$/, '')), JSON.stringify(chart));
      // The twelve months stand open; a long list, such as the widths tried, behind its disclosure.
      const lists = await page.$$eval('#figures table[data-list]', (tables) => Object.fromEntries(
          tables.map((t) => [t.dataset.list, t.parentElement.tagName === 'DETAILS' && !t.parentElement.open ?
                                             'behind' : 'open'])));
      assert.equal(lists.monthlyMeanEnergyKwh, 'open', r.name);
      assert.equal(lists.widths, 'behind', r.name);
    }
    assert.deepEqual(page.problems, []);
    await page.close();
  });

  test('that cannot be read shows the core\'s message by the record', async () => {
    const page = await openStudio(fragmentOf(inputs));
    const text = 'date,flowLps\n2001-01-01,50\n2001-01-01,60\n';
    await dropRecord(page, 'twice.csv', text);
    const [native] = nativeCalc('energy', [{...inputs, flowRecordName: 'twice.csv', flowRecordText: text}]);
    assert.ok(native.error, JSON.stringify(native));
    assert.equal(await page.$eval('#refusal-flowRecord', (e) => e.textContent), messageOf(native));
    await page.close();
  });

  test('chosen with the file input is exported byte for byte as the native calc writes it', async () => {
    const page = await openStudio(fragmentOf(inputs, 'es'));
    const file = join(REPOSITORY, 'tests/unit/energy/records/usgs_daily.rdb');
    const before = await page.evaluate(() => document.body.dataset.updates);
    await (await page.$('input[name="flowRecord"]')).uploadFile(file);
    await page.waitForFunction((b) => document.body.dataset.updates !== b, {}, before);
    const withRecord = {...inputs, flowRecordName: 'usgs_daily.rdb', flowRecordText: readFileSync(file, 'utf8')};
    for (const calculation of ['energy', 'width-study']) {
      for (const format of ['json', 'csv']) {
        assert.equal(await exported(page, `${calculation}.${format}`),
                     nativeCalcText(calculation, [withRecord], {format, language: 'es'}),
                     `${calculation} ${format}`);
      }
    }
    await page.close();
  });
});

describe('a refused input', () => {
  test('shows the core\'s message by the field, and the last results dimmed', async () => {
    const page = await openStudio(fragmentOf({grossHeadM: 20, designFlowLps: 100}));
    const shownBefore = await shownFigures(page, 'turbine');
    const refusedCases = [
      {name: 'a head above the range', inputs: {grossHeadM: 90, designFlowLps: 100}, field: 'grossHeadM'},
      {name: 'a runner too narrow', inputs: {grossHeadM: 20, designFlowLps: 100, runnerWidthCm: 2}, field: 'runnerWidthCm'},
      {name: 'a text for a number', inputs: {grossHeadM: 'abc', designFlowLps: 100}, field: 'grossHeadM'},
      {name: 'a number too large for a double', inputs: {grossHeadM: 20, designFlowLps: '1e400'}, field: 'designFlowLps'},
      {name: 'a 400-digit number', inputs: {grossHeadM: `1${'0'.repeat(399)}`, designFlowLps: 100}, field: 'grossHeadM'},
    ];
    for (const c of refusedCases) {
      const [native] = nativeCalc('turbine', [caseOf(c.inputs)]);
      assert.ok(native.refusal || native.error, c.name);
      await showInputs(page, c.inputs);
      const place = await page.$eval(`#refusal-${c.field}`, (e) => ({text: e.textContent, code: e.dataset.refusal}));
      assert.equal(place.text, messageOf(native), c.name);
      if (native.refusal) assert.equal(place.code, native.refusal.code, c.name);
      assert.equal(await page.$eval(`input[name="${c.field}"]`, (e) => e.getAttribute('aria-invalid')), 'true');
      assert.ok(await isStale(page, 'turbine'), c.name);
      assert.deepEqual(await shownFigures(page, 'turbine'), shownBefore, c.name);
    }
    await page.close();
  });

  test('an emptied head or flow keeps the last results dimmed, and the pinned ones beside them', async () => {
    const page = await openStudio(fragmentOf({grossHeadM: 20, designFlowLps: 100}));
    await page.click('#pin');
    const shownBefore = await shownFigures(page, 'turbine');
    const [record] = nativeCalc('turbine', [{grossHeadM: 20, designFlowLps: 100}]);
    for (const inputs of [{designFlowLps: 100}, {grossHeadM: 2}, {}]) {
      await showInputs(page, inputs);
      const name = JSON.stringify(inputs);
      assert.deepEqual(await shownFigures(page, 'turbine'), shownBefore, name);
      assert.ok(await isStale(page, 'turbine'), name);
      assert.equal(await page.$eval('#status', (e) => e.textContent), 'Enter a head and a flow.', name);
      const compared = await page.$$eval('#comparison [data-compare-key="modelName"]',
                                         (e) => e.map((x) => x.textContent));
      assert.deepEqual(compared, [record.results.modelName, record.results.modelName], name);
    }
    await page.close();
  });

  test('a long refused text wraps within a page 360 px wide', async () => {
    const page = await openStudio(fragmentOf({grossHeadM: 20, designFlowLps: 100}));
    await page.setViewport({width: 360, height: 800});
    const inputs = {grossHeadM: `1,${'0'.repeat(200)}`, designFlowLps: 100};
    await showInputs(page, inputs);
    const [native] = nativeCalc('turbine', [caseOf(inputs)]);
    assert.equal(await page.$eval('#refusal-grossHeadM', (e) => e.textContent), messageOf(native));
    const widths = await page.evaluate(() => ({page: document.documentElement.scrollWidth, view: innerWidth}));
    assert.ok(widths.page <= widths.view, JSON.stringify(widths));
    await page.close();
  });
});

describe('keeping and comparing', () => {
  test('a pinned design stands beside the edited one with the differing figures marked', async () => {
    const page = await openStudio(fragmentOf({grossHeadM: 20, designFlowLps: 100}));
    await page.click('#pin');
    await showInputs(page, {grossHeadM: 20, designFlowLps: 120});
    const [pinned, current] = nativeCalc('turbine', [{grossHeadM: 20, designFlowLps: 100},
                                                     {grossHeadM: 20, designFlowLps: 120}]);
    const rows = await page.$$eval('#comparison table[data-record="turbine"] tbody tr', (trs) => trs.map((tr) => ({
      key: tr.querySelector('[data-pinned="pinned"]').dataset.compareKey,
      label: tr.querySelector('th').textContent,
      pinned: tr.querySelector('[data-pinned="pinned"]').dataset.value,
      current: tr.querySelector('[data-pinned="current"]').dataset.value,
      difference: tr.querySelector('td.difference').firstChild?.textContent ?? '',
      differs: tr.classList.contains('differs'),
    })));
    assert.ok(rows.length > 20);
    for (const row of rows) {
      const a = valueAt(pinned.results, row.key), b = valueAt(current.results, row.key);
      assert.equal(row.pinned, shownAs(a), row.key);
      assert.equal(row.current, shownAs(b), row.key);
      assert.equal(row.differs, a !== b, row.key);
      // The difference with its sign, current less pinned, to 4 significant digits.
      if (typeof a === 'number' && a !== b) {
        const said = Number(row.difference.replace('−', '-').replace(/,/g, ''));
        assert.ok(Math.abs(said - (b - a)) <= Math.abs(b - a) * 5e-4, `${row.key}: ${row.difference}`);
      } else {
        assert.equal(row.difference, a === b ? '' : '≠', row.key);
      }
      // Each part of a figure's path is named by its label, not by its key.
      const raw = row.key.split('.').filter((part) => !/^\d+$/.test(part) &&
                                                       row.label.split(' · ').includes(part));
      assert.deepEqual(raw, [], row.key);
    }
    assert.ok(rows.some((r) => r.differs) && rows.some((r) => !r.differs));
    // A long list is left to its chart: with a record, no width of the study is compared row by row.
    await dropRecord(page, 'river.csv', dailyRecord(2));
    const studyKeys = await page.$$eval('#comparison table[data-record="width-study"] [data-pinned="current"]',
                                        (e) => e.map((x) => x.dataset.compareKey));
    assert.ok(studyKeys.length > 0);
    assert.deepEqual(studyKeys.filter((k) => k.startsWith('widths.')), []);
    // The pin is kept in the link: the page opened from it compares the same two designs.
    const reopened = await openStudio('', page.url());
    assert.deepEqual(await reopened.$$eval('#comparison [data-compare-key="turbineFlowLps"]',
                                           (e) => e.map((x) => x.dataset.value)),
                     [String(pinned.results.turbineFlowLps), String(current.results.turbineFlowLps)]);
    await reopened.close();
    // A figure's path names the current result's figure alone, the comparison beside it or not.
    assert.deepEqual(await page.$$eval('[data-key="modelName"]', (e) => e.map((x) => x.textContent)),
                     [current.results.modelName]);
    await page.close();
  });

  test('the link restores every input and the language', async () => {
    const inputs = {grossHeadM: 30, designFlowLps: 150, runnerWidthCm: 20, penstockDiameterMm: 300,
                    penstockLengthM: 200, penstockStricklerK: 90};
    const page = await openStudio(fragmentOf(inputs, 'es'));
    await page.click('#copy-link');
    const [link] = await page.evaluate(() => window.studioCopied);
    assert.equal(link, page.url());
    // It says it copied, and that the record is not in the link.
    assert.match(await page.$eval('#copy-note', (e) => e.textContent), /registro/);
    const restored = await openStudio('', link);
    for (const [key, value] of Object.entries(inputs)) {
      assert.equal(await restored.$eval(`[name="${key}"]`, (e) => e.value), String(value), key);
    }
    assert.equal(await restored.$eval('select[name="language"]', (e) => e.value), 'es');
    assert.equal(await restored.$eval('html', (e) => e.lang), 'es');
    const [record] = nativeCalc('turbine', [caseOf(inputs)], {language: 'es'});
    assertFiguresMatch(await shownFigures(restored, 'turbine'), record, 'restored');
    await page.close();
    await restored.close();
  });

  test('a divided runner the design no longer offers is unchecked, and neither linked nor exported', async () => {
    const page = await openStudio(fragmentOf({grossHeadM: 8, designFlowLps: 300, runnerWidthCm: 25,
                                              dividedRunner: true}));
    const box = () => page.$eval('[data-field="dividedRunner"]', (e) => ({
      hidden: e.hidden, checked: e.querySelector('input').checked}));
    assert.deepEqual(await box(), {hidden: false, checked: true});
    // The proposed width of 8 m and 300 l/s offers no divided runner.
    await page.click('input[name="runnerWidthCm"]', {clickCount: 3});
    await page.keyboard.press('Backspace');
    assert.deepEqual(await box(), {hidden: true, checked: false});
    assert.ok(!page.url().includes('dividedRunner'));
    assert.equal(await exported(page, 'turbine.json'), nativeCalcText('turbine', [{grossHeadM: 8, designFlowLps: 300}]));
    await page.close();
  });

  test('the JSON and CSV exports are byte for byte the native calc output', async () => {
    const inputs = {grossHeadM: 12, designFlowLps: 250, runnerWidthCm: 30};
    const page = await openStudio(fragmentOf(inputs, 'fr'));
    for (const format of ['json', 'csv']) {
      assert.equal(await exported(page, `turbine.${format}`),
                   nativeCalcText('turbine', [caseOf(inputs)], {format, language: 'fr'}), format);
    }
    // The files are named by the site.
    assert.deepEqual(await page.evaluate(() => window.studioDownloadNames),
                     ['hydrodesign-turbine-12m-250lps.json', 'hydrodesign-turbine-12m-250lps.csv']);
    await page.close();
  });
});

describe('printing', () => {
  test('the print view is the design sheet: the report\'s pages, both drawings, the part-load curve', async () => {
    const page = await openStudio(fragmentOf({grossHeadM: 20, designFlowLps: 100}));
    await page.emulateMediaType('print');
    const printed = async () => {
      await page.evaluate(() => window.dispatchEvent(new Event('beforeprint')));
      return page.evaluate(() => {
        const visible = (e) => e.getBoundingClientRect().width > 0;
        const sheetRight = document.getElementById('sheet').getBoundingClientRect().right;
        return {
          report: Array.from(document.querySelectorAll('#sheet pre.report-page'), (e) => e.textContent),
          drawings: Array.from(document.querySelectorAll('#sheet svg.drawing')).filter(visible).length,
          drawingsWithin: Array.from(document.querySelectorAll('#sheet svg.drawing'))
              .every((e) => e.getBoundingClientRect().right <= sheetRight + 0.5),
          charts: document.querySelectorAll('#sheet figure.chart-figure svg').length,
          stale: document.querySelector('#sheet .stale-note')?.textContent ?? null,
          inputsShown: visible(document.getElementById('inputs')),
        };
      });
    };
    const sheet = await printed();
    assert.equal(sheet.report.length, 1);
    const lines = sheet.report[0].split('\n');
    assert.ok(lines.length <= 66, `${lines.length} lines on the report's page`);
    assert.ok(lines.some((l) => l.includes('TURBINE K.V.O.29 9-5AH')), sheet.report[0]);
    assert.equal(sheet.drawings, 2);
    assert.ok(sheet.drawingsWithin, 'a drawing runs past the sheet\'s edge');
    assert.equal(sheet.charts, 1);
    assert.equal(sheet.stale, null);
    assert.equal(sheet.inputsShown, false);
    // Refused inputs: the last sheet, marked as not matching them.
    await showInputs(page, {grossHeadM: 90, designFlowLps: 100});
    const refused = await printed();
    assert.ok(refused.stale, 'the sheet of refused inputs is not marked');
    assert.ok(refused.report[0].includes('K.V.O.29 9-5AH'));
    await page.close();
  });

  test('a report printed from the console page carries the studio\'s drawings of its design', async () => {
    const page = await openProgram(browser, site.url);
    await page.evaluate(() => {
      window.print = () => {};
    });
    await waitForText(page, 'EXAMPLE HYDRO WORKS');
    // English, past the introduction; the turbine at 20 m and 100 l/s, width 9, printed on LPT1.
    await typeKeys(page, 'E\nxxx4\n20\n100\n9\nxyo\n\n');
    await page.waitForSelector('#report-list li');
    const buttons = await page.$$('#report-list li button');
    for (const b of buttons) if ((await b.evaluate((e) => e.textContent)) === 'Print…') await b.click();
    const printed = await page.$$eval('#print-drawings svg', (svgs) => svgs.map((svg) => svg.outerHTML));
    assert.equal(printed.length, 2);
    assert.ok((await page.$eval('#print-text', (e) => e.textContent)).includes('K.V.O.29 9-5AH'));
    const studio = await openStudio(fragmentOf({grossHeadM: 20, designFlowLps: 100, runnerWidthCm: 9}));
    const expected = await studio.$$eval('#figures svg.drawing', (svgs) => svgs.map((svg) => {
      const copy = svg.cloneNode(true);
      copy.removeAttribute('class');
      copy.setAttribute('aria-label', 'Drawing');
      return copy.outerHTML;
    }));
    assert.deepEqual(printed, expected);
    await page.close();
    await studio.close();
  });
});

describe('the one-file studio', () => {
  test('works from file:// with no request leaving the page, and links to the console', async () => {
    const file = pathToFileURL(join(REPOSITORY, 'build-web/hydrodesign-studio.html')).href;
    const page = await browser.newPage();
    const requests = [];
    page.on('request', (request) => {
      if (request.url() !== file + fragmentOf({grossHeadM: 20, designFlowLps: 100}) &&
          !request.url().startsWith('data:')) requests.push(request.url());
    });
    await page.goto(file + fragmentOf({grossHeadM: 20, designFlowLps: 100}));
    await page.waitForFunction(() => document.body.dataset.studio === 'ready', {timeout: STUDIO_READY_MS});
    const [record] = nativeCalc('turbine', [{grossHeadM: 20, designFlowLps: 100}]);
    assertFiguresMatch(await shownFigures(page, 'turbine'), record, 'one file');
    assert.deepEqual(requests, []);
    assert.equal(await page.$eval('nav a', (a) => a.getAttribute('href')), 'hydrodesign.html');
    await page.close();
  });
});

// A 200-year daily record, and a GRDC day file of 5 MB (a long header before 150 years of days).
function longDailyRecord() {
  return dailyRecord(200);
}

function largeGrdcRecord() {
  const header = ['# Title:                 GRDC STATION DATA FILE', '# Unit of measure:      m3/s'];
  for (let i = 0; header.join('\n').length < 3.4e6; ++i) header.push(`# Remark ${i}: ${'-'.repeat(70)}`);
  const lines = [...header, '# DATA', 'YYYY-MM-DD;hh:mm; Value'];
  const day = new Date(Date.UTC(1871, 0, 1));
  for (let n = 0; n < Math.round(150 * 365.25); ++n, day.setUTCDate(day.getUTCDate() + 1)) {
    lines.push(`${day.toISOString().slice(0, 10)};--:--;${(0.06 + 0.05 * Math.sin(n / 58.1)).toFixed(3).padStart(11)}`);
  }
  return lines.join('\n') + '\n';
}

async function setViewport(page, [width, height]) {
  await page.setViewport({width, height});
  await page.evaluate(() => new Promise((settle) => requestAnimationFrame(() => settle())));
}

const DESK = [1280, 800], PHONE = [390, 844];

describe('an engineer\'s instrument', () => {
  test('the summary and the actions stay in view while an input is typed, at a desk and on a phone', async () => {
    for (const size of [DESK, PHONE]) {
      const page = await openStudio(fragmentOf({grossHeadM: 20, designFlowLps: 100}));
      await setViewport(page, size);
      // The last energy input, the lowest of the form.
      await page.focus('input[name="electricityPriceEurPerKwh"]');
      await page.focus('input[name="grossHeadM"]');
      await page.evaluate(() => document.querySelector('input[name="electricityPriceEurPerKwh"]').scrollIntoView());
      await page.keyboard.press('Backspace');
      const [record] = nativeCalc('turbine', [{grossHeadM: 2, designFlowLps: 100}]);
      const seen = await page.evaluate(() => {
        const inView = (e) => {
          const r = e.getBoundingClientRect();
          return r.top >= 0 && r.bottom <= innerHeight && r.height > 0;
        };
        return {summary: inView(document.getElementById('summary-figures')),
                actions: ['pin', 'copy-link', 'print'].every((id) => inView(document.getElementById(id))),
                designation: document.querySelector('[data-summary="modelName"]')?.dataset.value};
      });
      assert.deepEqual(seen, {summary: true, actions: true, designation: record.results?.modelName ??
                                                                         seen.designation}, String(size));
      await page.close();
    }
  });

  test('every control a finger takes is at least 44 px on a phone', async () => {
    const page = await openStudio(fragmentOf({grossHeadM: 8, designFlowLps: 300, runnerWidthCm: 25}));
    await setViewport(page, PHONE);
    const small = await page.evaluate(() => {
      const controls = [...document.querySelectorAll('button, select, input:not([type=checkbox]), summary, a[href]')];
      const boxes = controls.map((e) => ({e, r: e.getBoundingClientRect()})).filter(({r}) => r.width > 0);
      const check = document.querySelector('label[for="in-dividedRunner"]').getBoundingClientRect();
      return [...boxes.filter(({r}) => r.height < 44).map(({e}) => e.id || e.name || e.textContent),
              ...(check.height < 44 ? ['dividedRunner'] : [])];
    });
    assert.deepEqual(small, []);
    await page.close();
  });

  test('figures are shown as a person reads them: 4 significant digits, the language\'s decimal sign, units', async () => {
    const page = await openStudio();
    const cases = [
      {language: 'en', figures: {'partLoadRows.0.electricKw': '11.44', 'turbinePriceEur': '5,478',
                                 'bladeBending': '0.6253', 'kwPerRpm': '0.2696', 'minShaftDiameterMm': '35.98'}},
      {language: 'fr', figures: {'partLoadRows.0.electricKw': '11,44', 'turbinePriceEur': '5\u202f478',
                                 'bladeBending': '0,6253', 'minShaftDiameterMm': '35,98'}},
      {language: 'es', figures: {'partLoadRows.0.electricKw': '11,44', 'turbinePriceEur': '5478',
                                 'bladeBending': '0,6253', 'minShaftDiameterMm': '35,98'}},
    ];
    for (const {language, figures} of cases) {
      await showInputs(page, {grossHeadM: 20, designFlowLps: 100}, language);
      const shownNow = await page.$$eval('#figures section[data-record="turbine"] [data-key]',
                                         (e) => Object.fromEntries(e.map((x) => [x.dataset.key, x.textContent])));
      for (const [key, text] of Object.entries(figures)) assert.equal(shownNow[key], text, `${language} ${key}`);
      const unit = await page.$eval('[data-key="turbinePriceEur"]', (e) => e.nextElementSibling.textContent);
      assert.equal(unit, 'EUR', language);
    }
    // A share the record gives as a fraction is a percentage.
    await showInputs(page, {grossHeadM: 20, designFlowLps: 100}, 'fr');
    await dropRecord(page, 'river.csv', dailyRecord(2));
    const share = await page.$eval('[data-key="capacityFactor"]', (e) => ({value: Number(e.dataset.value),
      text: e.textContent, unit: e.nextElementSibling.textContent}));
    assert.equal(share.unit, '%');
    assert.ok(Math.abs(Number(share.text.replace(',', '.')) - share.value * 100) < 0.01, JSON.stringify(share));
    await page.close();
  });

  test('a decimal comma is the number a French or Spanish user means, and text in English', async () => {
    const page = await openStudio();
    const [native] = nativeCalc('turbine', [{grossHeadM: 20.5, designFlowLps: 100.5}]);
    for (const language of ['fr', 'es']) {
      await showInputs(page, {grossHeadM: '20,5', designFlowLps: '100,5'}, language);
      const [record] = nativeCalc('turbine', [{grossHeadM: 20.5, designFlowLps: 100.5}], {language});
      assertFiguresMatch(await shownFigures(page, 'turbine'), record, language);
    }
    assert.ok(native.results);
    await showInputs(page, {grossHeadM: '20,5', designFlowLps: 100}, 'en');
    const [refused] = nativeCalc('turbine', [{grossHeadM: '20,5', designFlowLps: 100}]);
    assert.equal(await page.$eval('#refusal-grossHeadM', (e) => e.textContent), messageOf(refused));
    await page.close();
  });

  test('a refusal dims the last settled design, and shows after a pause or on leaving the field', async () => {
    const page = await openStudio(fragmentOf({grossHeadM: 20, designFlowLps: 100}));
    const [settled, refused] = nativeCalc('turbine', [{grossHeadM: 20, designFlowLps: 100},
                                                      {grossHeadM: 80, designFlowLps: 100}]);
    const designation = () => page.$eval('#figures [data-key="modelName"]', (e) => e.dataset.value);
    const message = () => page.$eval('#refusal-grossHeadM', (e) => e.textContent);
    // From 20 m to 80 m by typing, through an 8 m design that stands for one keystroke.
    await page.click('input[name="grossHeadM"]', {clickCount: 3});
    await page.keyboard.type('80');
    assert.equal(await designation(), settled.results.modelName);
    assert.ok(await isStale(page, 'turbine'));
    assert.equal(await message(), '');
    await page.waitForFunction(() => document.getElementById('refusal-grossHeadM').textContent !== '',
                               {timeout: 2000});
    assert.equal(await message(), messageOf(refused));
    // Leaving the field shows a refusal at once; a field not yet filled is not marked.
    await page.click('input[name="grossHeadM"]', {clickCount: 3});
    await page.keyboard.type('1');
    assert.equal(await message(), '');
    await page.keyboard.press('Tab');
    assert.notEqual(await message(), '');
    const empty = await openStudio();
    assert.deepEqual(await empty.$$eval('[aria-invalid], .refusal', (e) => e.map((x) => x.textContent).filter(Boolean)), []);
    await empty.close();
    await page.close();
  });

  test('the width study follows once the design settles, the energy at each keystroke', async () => {
    const inputs = {grossHeadM: 20, designFlowLps: 100};
    const page = await openStudio(fragmentOf(inputs));
    const text = dailyRecord(2);
    await dropRecord(page, 'river.csv', text);
    await page.click('input[name="residualFlowLps"]');
    await page.keyboard.type('5');
    const withResidual = {...inputs, residualFlowLps: 5, flowRecordName: 'river.csv', flowRecordText: text};
    const [energy] = nativeCalc('energy', [withResidual]);
    const [study] = nativeCalc('width-study', [withResidual]);
    assertFiguresMatch(await shownFigures(page, 'energy'), energy, 'typed', Object.keys(
        nativeCalc('turbine', [inputs])[0].results));
    assert.equal(await isStale(page, 'width-study'), true);
    await page.waitForFunction(() => !document.querySelector('section[data-record="width-study"]').classList
        .contains('stale'), {timeout: 2000});
    assertFiguresMatch(await shownFigures(page, 'width-study'), study, 'settled', ['record']);
    await page.close();
  });

  test('a refused record or energy input marks only the energy part, by its field', async () => {
    const inputs = {grossHeadM: 20, designFlowLps: 100, residualFlowLps: 10};
    const page = await openStudio(fragmentOf(inputs));
    await dropRecord(page, 'river.csv', dailyRecord(2));
    assert.equal(await isStale(page, 'energy'), false);
    const text = 'date,flowLps\n2001-01-01,50\n2001-01-01,60\n';
    await dropRecord(page, 'twice.csv', text);
    const [native] = nativeCalc('energy', [{...inputs, flowRecordName: 'twice.csv', flowRecordText: text}]);
    assert.equal(await page.$eval('#refusal-flowRecord', (e) => e.textContent), messageOf(native));
    assert.equal(await isStale(page, 'turbine'), false);
    assert.equal(await isStale(page, 'energy'), true);
    assert.equal(await page.$eval('#record-name', (e) => e.textContent), 'twice.csv');
    // The file control names the dropped file as the record line does.
    assert.equal(await page.$eval('input[name="flowRecord"]', (e) => e.files[0]?.name), 'twice.csv');
    await dropRecord(page, 'river.csv', dailyRecord(2));
    await showInputs(page, {...inputs, downtimePercent: 150});
    const [option] = nativeCalc('energy', [{...inputs, downtimePercent: 150, flowRecordName: 'river.csv',
                                            flowRecordText: dailyRecord(2)}]);
    assert.equal(await page.$eval('#refusal-downtimePercent', (e) => e.textContent), messageOf(option));
    assert.deepEqual([await isStale(page, 'turbine'), await isStale(page, 'energy'), await isStale(page, 'width-study')],
                     [false, true, true]);
    await page.close();
  });

  test('a record under a common header computes, and one without says the header it wants', async () => {
    const inputs = {grossHeadM: 20, designFlowLps: 100};
    const page = await openStudio(fragmentOf(inputs));
    const days = '\n2001-01-01,50\n2001-01-02,120\n2001-01-03,80\n';
    for (const header of ['date,flow_lps', 'Date,Flow (l/s)', 'date,discharge_m3s', 'date,Q']) {
      const text = header + days;
      await dropRecord(page, 'river.csv', text);
      const [native] = nativeCalc('energy', [{...inputs, flowRecordName: 'river.csv', flowRecordText: text}]);
      if (native.results) {
        assertFiguresMatch(await shownFigures(page, 'energy'), native, header,
                           Object.keys(nativeCalc('turbine', [inputs])[0].results));
        assert.equal(await page.$eval('#refusal-flowRecord', (e) => e.textContent), '', header);
      } else {
        const message = await page.$eval('#refusal-flowRecord', (e) => e.textContent);
        assert.equal(message, messageOf(native), header);
        assert.match(message, /river\.csv.*date,flowLps/, header);
      }
    }
    await page.close();
  });

  test('the charts have round ticks on every axis, text of 12 px or more and their marks', async () => {
    const inputs = {grossHeadM: 20, designFlowLps: 100, residualFlowLps: 10};
    const page = await openStudio(fragmentOf(inputs));
    await dropRecord(page, 'river.csv', dailyRecord(3));
    for (const size of [DESK, PHONE]) {
      await setViewport(page, size);
      const charts = await page.$$eval('#figures svg.chart', (svgs) => svgs.map((svg) => {
        const scale = svg.getBoundingClientRect().width / svg.viewBox.baseVal.width;
        const ticks = {};
        for (const t of svg.querySelectorAll('[data-axis]')) (ticks[t.dataset.axis] ??= []).push(Number(t.dataset.tick));
        return {id: svg.id, ticks, grid: svg.querySelectorAll('.grid').length,
                smallest: Math.min(...[...svg.querySelectorAll('text')].map((t) => parseFloat(getComputedStyle(t).fontSize) * scale)),
                titles: [...svg.querySelectorAll('.axis-title')].map((t) => t.textContent)};
      }));
      assert.ok(charts.length >= 5, JSON.stringify(charts.map((c) => c.id)));
      for (const chart of charts) {
        const name = `${chart.id} at ${size}`;
        assert.ok(chart.smallest >= 12, `${name}: ${chart.smallest} px`);
        assert.ok(chart.grid >= 5, name);
        if (chart.id !== 'chart-years' && chart.id !== 'chart-months') {
          assert.ok(chart.titles.every((t) => /\(.+\)$/.test(t)), `${name}: ${chart.titles}`);
        }
        for (const [axis, ticks] of Object.entries(chart.ticks)) {
          if (chart.id === 'chart-widths' && axis === 'x') continue;
          if (chart.id === 'chart-duration' && axis === 'left') {
            assert.ok(ticks.every((t) => [1, 2, 5].includes(Number(t.toExponential().split('e')[0]))), `${name}: ${ticks}`);
            continue;
          }
          assert.ok(ticks.length >= 5 && ticks.length <= 7, `${name} ${axis}: ${ticks}`);
          const steps = new Set(ticks.slice(1).map((t, i) => (t - ticks[i]).toPrecision(6)));
          assert.equal(steps.size, 1, `${name} ${axis}: ${ticks}`);
        }
      }
    }
    await setViewport(page, DESK);
    // The part-load curve: electric power and efficiency, a point a row of each.
    const [energy] = nativeCalc('energy', [{...inputs, flowRecordName: 'river.csv', flowRecordText: dailyRecord(3)}]);
    const rows = energy.results.partLoadRows.length;
    assert.deepEqual(await page.$$eval('#chart-part-load circle.point', (c) => [
      c.filter((x) => x.classList.contains('power')).length, c.filter((x) => x.classList.contains('efficiency')).length]),
    [rows, rows]);
    // The flow-duration curve: the residual flow and the working range.
    assert.equal(await page.$$eval('#chart-duration .level', (e) => e.length), 1);
    assert.equal(await page.$$eval('#chart-duration .band', (e) => e.length), 1);
    // The width chart: labelled every 5 cm, the current width marked; a bar clicked takes its width.
    const labels = await page.$$eval('#chart-widths [data-axis="x"]', (e) => e.map((x) => Number(x.dataset.tick)));
    assert.ok(labels.length >= 4 && labels.every((cm, i) => !i || cm - labels[i - 1] === 5), String(labels));
    assert.deepEqual(await page.$$eval('#chart-widths .bar.current', (b) => b.map((x) => x.dataset.at)),
                     [String(energy.results.runnerWidthCm)]);
    const before = await page.evaluate(() => document.body.dataset.updates);
    await page.click('#chart-widths .bar[data-at="12"]');
    await page.waitForFunction((b) => document.body.dataset.updates !== b, {}, before);
    assert.equal(await page.$eval('input[name="runnerWidthCm"]', (e) => e.value), '12');
    assert.deepEqual(await page.$$eval('#chart-widths .bar.current', (b) => b.map((x) => x.dataset.at)), ['12']);
    const [twelve] = nativeCalc('turbine', [{grossHeadM: 20, designFlowLps: 100, runnerWidthCm: 12}]);
    assertFiguresMatch(await shownFigures(page, 'turbine'), twelve, 'a width taken from the chart');
    await page.close();
  });

  test('a record of 200 years and a GRDC file of 5 MB compute, and never leave stale figures as current', async () => {
    const inputs = {grossHeadM: 20, designFlowLps: 100};
    const page = await openStudio(fragmentOf(inputs));
    for (const [name, text] of [['long.csv', longDailyRecord()], ['large_grdc.txt', largeGrdcRecord()]]) {
      const start = Date.now();
      await dropRecord(page, name, text);
      const took = Date.now() - start;
      // The command reads a record this large from its file.
      const file = join(mkdtempSync(join(tmpdir(), 'studio-')), name);
      writeFileSync(file, text);
      const [native] = nativeCalc('energy', [{...inputs, flowRecord: file}]);
      assert.ok(native.results, `${name}: ${JSON.stringify(native).slice(0, 300)}`);
      const shownNow = Object.fromEntries(await shownFigures(page, 'energy'));
      assert.equal(shownNow['record.daysPresent'], String(native.results.record.daysPresent), name);
      assert.equal(Number(shownNow.meanAnnualEnergyKwh), native.results.meanAnnualEnergyKwh, name);
      assert.equal(await isStale(page, 'energy'), false, name);
      // A head the design refuses: nothing stands as current.
      await showInputs(page, {grossHeadM: 205, designFlowLps: 100});
      assert.deepEqual([await isStale(page, 'turbine'), await isStale(page, 'energy')], [true, true], name);
      await showInputs(page, inputs);
      console.log(`# ${name} (${(text.length / 1e6).toFixed(1)} MB): read and computed in ${took} ms`);
    }
    assert.deepEqual(page.problems, []);
    await page.close();
  });

  test('the printed sheet lists the energy inputs', async () => {
    const inputs = {grossHeadM: 20, designFlowLps: 100, residualFlowLps: 10, downtimePercent: 4,
                    electricityPriceEurPerKwh: 0.12};
    const page = await openStudio(fragmentOf(inputs));
    await dropRecord(page, 'river.csv', dailyRecord(2));
    await page.evaluate(() => window.dispatchEvent(new Event('beforeprint')));
    const listed = await page.$$eval('#sheet [data-key^="inputs."]', (e) => Object.fromEntries(
        e.map((x) => [x.dataset.key, x.dataset.value])));
    assert.deepEqual(listed, {'inputs.flowRecordName': 'river.csv', 'inputs.residualFlowLps': '10',
                              'inputs.downtimePercent': '4', 'inputs.electricityPriceEurPerKwh': '0.12'});
    await page.close();
  });

  test('the site\'s studio opened from the disk says it must be served', async () => {
    const page = await browser.newPage();
    await page.goto(pathToFileURL(join(REPOSITORY, 'build-web/site/studio.html')).href);
    await page.waitForFunction(() => document.body.dataset.studio, {timeout: STUDIO_READY_MS});
    assert.equal(await page.evaluate(() => document.body.dataset.studio), 'needs-server');
    assert.equal(await page.$eval('#needs-server', (e) => e.hidden), false);
    await page.close();
  });
});

describe('accessibility', () => {
  async function violations(page) {
    await page.evaluate(AXE_SOURCE);
    const result = await page.evaluate(() => window.axe.run(document));
    return result.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
  }

  test('axe finds no violation on the studio in three languages at both sizes, with results and with a refusal', async () => {
    const page = await openStudio(fragmentOf({grossHeadM: 20, designFlowLps: 100}));
    await page.click('#pin');
    await dropRecord(page, 'river.csv', dailyRecord(2));
    await page.$$eval('#plant-fields details', (parts) => parts.forEach((part) => { part.open = true; }));
    // The plant's figures and cash, and the penstock study's chart.
    const plant = {grossHeadM: 20, designFlowLps: 120, electricityPriceEurPerKwh: 0.12, civilWorksEur: 40000,
                   discountRatePercent: 6, lifetimeYears: 25, penstockDiameterMm: 250, penstockLengthM: 200,
                   penstockStricklerK: 90, steelEurPerKg: 3};
    for (const language of ['fr', 'en', 'es']) {
      for (const size of [DESK, PHONE]) {
        await setViewport(page, size);
        await showInputs(page, {grossHeadM: 20, designFlowLps: 120}, language);
        assert.deepEqual(await violations(page), [], `${language} ${size}`);
        await showInputs(page, plant, language);
        assert.ok(await page.$('#chart-cash') && await page.$('#chart-diameters'), `${language} ${size}, plant`);
        assert.deepEqual(await violations(page), [], `${language} ${size}, plant`);
        await showInputs(page, {grossHeadM: 90, designFlowLps: 100}, language);
        assert.deepEqual(await violations(page), [], `${language} ${size}, refused`);
      }
    }
    await page.close();
  });

  test('the one live region says the design in short: its designation and rated power', async () => {
    const inputs = {grossHeadM: 20, designFlowLps: 100};
    const page = await openStudio(fragmentOf(inputs));
    const live = await page.$$eval('[aria-live]:not([aria-live="off"]), [role="status"], [role="log"], [role="alert"]',
                                   (e) => e.map((x) => x.id));
    assert.deepEqual(live, ['status']);
    const [record] = nativeCalc('turbine', [inputs]);
    assert.equal(await page.$eval('#status', (e) => e.textContent),
                 `${record.results.modelName} · Rated electric power ${record.results.partLoadRows[0].electricKw} kW`);
    await page.close();
  });

  test('axe finds no violation on the console page', async () => {
    const page = await browser.newPage();
    await page.goto(site.url);
    await page.waitForFunction(() => document.body.dataset.waits, {timeout: STUDIO_READY_MS});
    assert.deepEqual(await violations(page), []);
    await page.close();
  });

  test('the keyboard alone reaches every input and every action, in the page\'s order', async () => {
    const page = await openStudio(fragmentOf({grossHeadM: 20, designFlowLps: 100, runnerWidthCm: 25}));
    const reached = [];
    for (let i = 0; i < 40; ++i) {
      await page.keyboard.press('Tab');
      reached.push(await page.evaluate(() => {
        const e = document.activeElement;
        return e.name || e.id || e.dataset.export || e.tagName.toLowerCase();
      }));
    }
    const expected = ['language', 'grossHeadM', 'designFlowLps', 'runnerWidthCm', 'dividedRunner',
                      'penstockDiameterMm', 'penstockLengthM', 'penstockStricklerK', 'flowRecord',
                      'sample-record', 'residualFlowLps', 'downtimePercent', 'electricityPriceEurPerKwh',
                      'part-channel', 'part-line', 'part-costs', 'part-finance', 'pin', 'copy-link', 'summary', 'print'];
    const order = expected.map((name) => reached.indexOf(name));
    assert.ok(order.every((at) => at >= 0), `not reached: ${expected.filter((_, i) => order[i] < 0)}`);
    assert.deepEqual([...order].sort((a, b) => a - b), order);
    // A chart's table opens from the keyboard.
    await page.focus('#figures summary');
    await page.keyboard.press('Enter');
    assert.equal(await page.$eval('#figures details', (d) => d.open), true);
    await page.close();
  });

  test('the console page and the studio link to each other', async () => {
    const page = await browser.newPage();
    await page.goto(site.url);
    await Promise.all([page.waitForNavigation(), page.click('a[href="studio.html"]')]);
    await page.waitForFunction(() => document.body.dataset.studio === 'ready', {timeout: STUDIO_READY_MS});
    await Promise.all([page.waitForNavigation(), page.click('nav a')]);
    assert.equal(new URL(page.url()).pathname, '/index.html');
    await page.close();
  });

  test('the console\'s link opens the studio in the language the run took', async () => {
    for (const [key, language] of [['F', 'fr'], ['S', 'es'], ['E', 'en']]) {
      const page = await openProgram(browser, site.url);
      await waitForText(page, 'EXAMPLE HYDRO WORKS');
      await typeKeys(page, `${key}\n`);
      await page.waitForFunction((l) => document.getElementById('to-studio').href.endsWith(`#language=${l}`),
                                 {timeout: STUDIO_READY_MS}, language);
      await Promise.all([page.waitForNavigation(), page.click('#to-studio')]);
      await page.waitForFunction(() => document.body.dataset.studio === 'ready', {timeout: STUDIO_READY_MS});
      assert.equal(await page.$eval('html', (e) => e.lang), language);
      assert.equal(await page.$eval('select[name="language"]', (e) => e.value), language);
      await page.close();
    }
  });
});

describe('the plant', () => {
  const RECORD = dailyRecord(3);
  const site = {grossHeadM: 20, designFlowLps: 100, electricityPriceEurPerKwh: 0.12};
  const CHANNEL = {channelStricklerK: 60, channelLengthM: 120, waterDepthM: 0.4, bottomWidthM: 0.5, topWidthM: 0.9};
  const LINE = {phaseCount: 3, powerFactor: 0.9, lineVoltageV: 400, lineLengthM: 800, conductorSpacingM: 0.4,
                conductorCode: '0', allowedDropPercent: 5};
  const COSTS = {civilWorksEur: 40000, electricalEur: 15000, lineEurPerM: 12, annualOmPercent: 2};
  const FINANCE = {discountRatePercent: 6, lifetimeYears: 25};
  const PLANTS = [
    {name: 'costs and finance alone', parts: {costs: COSTS, finance: FINANCE}},
    {name: 'a channel and a line, without finance', parts: {channel: CHANNEL, line: LINE, costs: COSTS}},
    {name: 'every part', parts: {channel: CHANNEL, line: LINE, costs: COSTS, finance: FINANCE}},
  ];
  // The native case: the energy's price among the finance, as the plant takes it.
  function plantCase(parts) {
    const {electricityPriceEurPerKwh, ...turbine} = site;
    const finance = {electricityPriceEurPerKwh, ...parts.finance};
    return {...turbine, ...parts, finance, flowRecordName: 'river.csv', flowRecordText: RECORD};
  }
  const typed = (parts) => Object.assign({}, site, ...Object.values(parts));

  test('shows the native calc plant record, its LCOE in the summary, in folded sections of inputs', async () => {
    const page = await openStudio(fragmentOf(site));
    await dropRecord(page, 'river.csv', RECORD);
    assert.equal(await page.$('#figures section[data-record="plant"]'), null, 'no plant part given');
    // Each part a folded section, its fields in the core's words.
    assert.deepEqual(await page.$$eval('#plant-fields details', (d) => d.map((x) => [x.dataset.group, x.open])),
                     [['channel', false], ['line', false], ['costs', false], ['finance', false]]);
    assert.equal(await page.$eval('label[for="in-lifetimeYears"]', (l) => l.textContent), 'Lifetime');
    // A length taking any value above 0 says so, not the smallest number above it.
    assert.deepEqual(await page.$$eval('#range-lineLengthM, #range-lifetimeYears', (r) => r.map((x) => x.textContent)),
                     ['over 0, up to 1,000,000', 'from 1 to 100']);
    for (const plant of PLANTS) {
      await showInputs(page, typed(plant.parts));
      const [record] = nativeCalc('plant', [plantCase(plant.parts)]);
      assertFiguresMatch(await shownFigures(page, 'plant'), record, plant.name, ['turbine', 'energy']);
      assert.equal(await page.$eval('[data-summary="lcoeEurPerKwh"]', (e) => e.dataset.value),
                   shownAs(record.results.lcoeEurPerKwh), plant.name);
      const points = await page.$$eval('#chart-cash circle.point', (c) => c.length);
      assert.equal(points, record.results.cumulativeDiscountedCashEur.length, plant.name);
    }
    // A part's inputs are kept in the link.
    assert.match(await page.evaluate(() => location.hash), /lifetimeYears=25/);
    assert.deepEqual(page.problems, []);
    await page.close();
  });

  test('a part given in halves is refused by its first missing field', async () => {
    const page = await openStudio(fragmentOf({...site, channelStricklerK: 60}));
    await dropRecord(page, 'river.csv', RECORD);
    const [record] = nativeCalc('plant', [{...plantCase({channel: {channelStricklerK: 60}})}]);
    assert.ok(record.error, JSON.stringify(record));
    assert.equal(await page.$eval(`#refusal-${record.error.field}`, (e) => e.textContent), messageOf(record));
    await page.close();
  });

  test('the cash chart has round ticks, a point a year and its units, at both sizes', async () => {
    const parts = {costs: COSTS, finance: FINANCE};
    const page = await openStudio(fragmentOf(typed(parts)));
    await dropRecord(page, 'river.csv', RECORD);
    for (const size of [DESK, PHONE]) {
      await setViewport(page, size);
      const chart = await page.$eval('#chart-cash', (svg) => {
        const scale = svg.getBoundingClientRect().width / svg.viewBox.baseVal.width;
        const ticks = {};
        for (const t of svg.querySelectorAll('[data-axis]')) (ticks[t.dataset.axis] ??= []).push(Number(t.dataset.tick));
        return {ticks, smallest: Math.min(...[...svg.querySelectorAll('text')].map(
                  (t) => parseFloat(getComputedStyle(t).fontSize) * scale)),
                titles: [...svg.querySelectorAll('.axis-title')].map((t) => t.textContent)};
      });
      assert.ok(chart.smallest >= 12, `${size}: ${chart.smallest} px`);
      assert.deepEqual(chart.titles.map((t) => /\((years|EUR)\)$/.test(t)), [true, true], String(chart.titles));
      for (const [axis, ticks] of Object.entries(chart.ticks)) {
        assert.ok(ticks.length >= 5 && ticks.length <= 7, `${size} ${axis}: ${ticks}`);
        const steps = new Set(ticks.slice(1).map((t, i) => (t - ticks[i]).toPrecision(6)));
        assert.equal(steps.size, 1, `${size} ${axis}: ${ticks}`);
      }
      // The axis spans the capital spent and the last year's cash.
      const [record] = nativeCalc('plant', [plantCase(parts)]);
      const cash = record.results.cumulativeDiscountedCashEur.map((c) => c.eur);
      assert.ok(chart.ticks.left[0] <= Math.min(...cash) && chart.ticks.left.at(-1) >= Math.max(...cash));
      assert.deepEqual([chart.ticks.x[0], chart.ticks.x.at(-1) >= FINANCE.lifetimeYears], [0, true]);
    }
    await page.close();
  });
});

describe('the penstock study', () => {
  const RECORD = dailyRecord(2);
  const inputs = {grossHeadM: 20, designFlowLps: 100, electricityPriceEurPerKwh: 0.12, penstockLengthM: 200,
                  penstockStricklerK: 90, steelEurPerKg: 3, discountRatePercent: 6, lifetimeYears: 25};
  const native = (typed) => {
    const {electricityPriceEurPerKwh, penstockLengthM, penstockStricklerK, steelEurPerKg, discountRatePercent,
           lifetimeYears, ...site} = typed;
    return nativeCalc('penstock-study', [{
      ...site, penstock: {penstockLengthM, penstockStricklerK}, costs: {steelEurPerKg},
      finance: {electricityPriceEurPerKwh, discountRatePercent, lifetimeYears},
      flowRecordName: 'river.csv', flowRecordText: RECORD}])[0];
  };

  test('draws the LCOE and the energy of every diameter, its two best marked, its table the native record', async () => {
    const page = await openStudio(fragmentOf(inputs));
    await dropRecord(page, 'river.csv', RECORD);
    const record = native(inputs);
    assertFiguresMatch(await shownFigures(page, 'penstock-study'), record, 'penstock study');
    const chart = await page.$eval('#chart-diameters', (svg) => ({
      marks: Object.fromEntries([...svg.querySelectorAll('.marker')].map((m) => [m.classList[1], Number(m.dataset.at)])),
      lcoe: svg.querySelectorAll('circle.point.power').length,
      energy: svg.querySelectorAll('circle.point.efficiency').length,
      ticks: [...svg.querySelectorAll('[data-axis="x"]')].map((t) => Number(t.dataset.tick))}));
    const {results} = record;
    assert.deepEqual(chart.marks, {lcoe: results.lowestLcoeDiameterMm, npv: results.highestNpvDiameterMm});
    const designed = results.diameters.filter((d) => !d.refusal);
    assert.ok(designed.length < results.diameters.length, 'some diameters are refused');
    assert.deepEqual([chart.lcoe, chart.energy], [designed.length, designed.length]);
    // The diameter axis spans the diameters designed, not from 0.
    assert.ok(chart.ticks[0] > 0 && chart.ticks[0] <= designed[0].penstockDiameterMm, String(chart.ticks));
    assert.ok(chart.ticks.at(-1) >= designed.at(-1).penstockDiameterMm, String(chart.ticks));
    assert.deepEqual(page.problems, []);
    await page.close();
  });

  test('waits for the design to settle, and is not asked without a steel price', async () => {
    const {steelEurPerKg, ...withoutSteel} = inputs;
    const page = await openStudio(fragmentOf(withoutSteel));
    await dropRecord(page, 'river.csv', RECORD);
    assert.equal(await page.$('#figures section[data-record="penstock-study"]'), null);
    await page.click('#plant-fields details[data-group="costs"] summary');
    await page.focus('#plant-fields input[name="steelEurPerKg"]');
    await typeKeys(page, String(steelEurPerKg));
    assert.equal(await page.$('#chart-diameters'), null, 'asked while typing');
    await page.waitForSelector('#chart-diameters', {timeout: 5000});
    await page.close();
  });
});
