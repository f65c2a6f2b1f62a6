// The design studio in headless Chromium: the median time from a keystroke to the updated
// results without a record (goal: at most 16 ms) and with a 20-year daily record loaded (goal:
// at most 30 ms), the time a record of 200 years and a GRDC file of 5 MB take from their drop
// to the page's figures, the time the core's answer to one change takes over a 20-year record,
// and the idle CPU of the studio page beside an empty page's.
//   node bench/web_studio.mjs [KEYSTROKES] [IDLE_SECONDS]   (build the site first: tools/web)
import {launchBrowser, browserCpuSeconds} from '../tests/browser/lib/browser.mjs';
import {serveSite} from '../tests/browser/lib/site.mjs';

const KEYSTROKES = Number(process.argv[2] || 60);
const IDLE_SECONDS = Number(process.argv[3] || 20);
const RECORD_YEARS = 20;
const FIRST_YEAR = 2001;
const DESIGN = '#language=en&grossHeadM=20&designFlowLps=100';
// The plant's costs and finance beside the design: the plant asked at each keystroke too.
const PLANT = '&electricityPriceEurPerKwh=0.12&civilWorksEur=40000&annualOmPercent=2' +
              '&discountRatePercent=6&lifetimeYears=25';

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

// A daily record in the record's own CSV form: a flow rising and falling over each year.
function dailyRecord(years) {
  const lines = ['date,flowLps'];
  const day = new Date(Date.UTC(FIRST_YEAR, 0, 1));
  const end = new Date(Date.UTC(FIRST_YEAR + years, 0, 1));
  for (let n = 0; day < end; ++n, day.setUTCDate(day.getUTCDate() + 1)) {
    const flow = 60 + 50 * Math.sin((2 * Math.PI * n) / 365.25) + ((n * 7919) % 23);
    lines.push(`${day.toISOString().slice(0, 10)},${flow.toFixed(1)}`);
  }
  return lines.join('\n') + '\n';
}

async function openStudio(browser, url) {
  const page = await browser.newPage();
  await page.goto(url);
  await page.waitForFunction(() => document.body.dataset.studio === 'ready', {timeout: 20000});
  return page;
}

// Each keystroke timed from its keydown to the end of the update it causes, layout included.
async function keystrokeMs(page, field = 'runnerWidthCm') {
  await page.evaluate(() => {
    if (window.keystrokeTimes) {
      window.keystrokeTimes = [];
      return;
    }
    window.keystrokeTimes = [];
    let start = 0;
    document.addEventListener('keydown', () => {
      start = performance.now();
    }, true);
    document.getElementById('inputs').addEventListener('input', () => {
      void document.getElementById('figures').offsetHeight;  // the layout of the new results
      window.keystrokeTimes.push(performance.now() - start);
    });
  });
  // Between a typed runner width and the proposed one: two designs, each shown in full.
  await page.focus(`input[name="${field}"]`);
  for (let i = 0; i < KEYSTROKES; ++i) await page.keyboard.press(i % 2 ? 'Backspace' : '8');
  return page.evaluate(() => window.keystrokeTimes);
}

// Drops a record onto the page as a file manager does; the time until the page shows it.
async function dropMs(page, name, text) {
  return page.evaluate(async (n, t) => {
    const before = document.body.dataset.updates;
    const start = performance.now();
    const transfer = new DataTransfer();
    transfer.items.add(new File([t], n, {type: 'text/plain'}));
    document.getElementById('figures').dispatchEvent(
        new DragEvent('drop', {dataTransfer: transfer, bubbles: true, cancelable: true}));
    while (document.body.dataset.updates === before) await new Promise((r) => setTimeout(r, 1));
    void document.getElementById('figures').offsetHeight;
    return performance.now() - start;
  }, name, text);
}

// The core alone: one change's request (the design, its energy and its width study) over a
// record the core keeps.
async function changeMs(page, text) {
  return page.evaluate((recordText) => {
    const studio = Module._hydro_studio_open();
    const calculate = Module.cwrap('hydro_calculate', 'number', ['number', 'number']);
    const ask = (request) => {
      const json = JSON.stringify(request);
      const size = Module.lengthBytesUTF8(json) + 1;
      const given = Module._malloc(size);
      Module.stringToUTF8(json, given, size);
      const pointer = calculate(studio, given);
      const answer = Module.UTF8ToString(pointer);
      Module._free(pointer);
      Module._free(given);
      return answer;
    };
    const {handle} = JSON.parse(ask({record: {name: 'bench.csv', text: recordText}})).record;
    const inputs = {grossHeadM: 20, designFlowLps: 100, flowRecordName: 'bench.csv'};
    const request = {language: 'en', record: handle, drawings: true,
                     cases: {turbine: {grossHeadM: 20, designFlowLps: 100}, energy: inputs, 'width-study': inputs}};
    const times = [];
    let answer = '';
    for (let run = 0; run < 7; ++run) {
      const start = performance.now();
      answer = ask(request);
      times.push(performance.now() - start);
    }
    times.sort((a, b) => a - b);
    return {ms: times[3], answer: answer.slice(0, 120)};
  }, text);
}

// A GRDC day file of about 5 MB: a long header before 150 years of days.
function largeGrdcRecord() {
  const lines = ['# Title:                 GRDC STATION DATA FILE', '# Unit of measure:      m3/s'];
  for (let i = 0; lines.join('\n').length < 3.4e6; ++i) lines.push(`# Remark ${i}: ${'-'.repeat(70)}`);
  lines.push('# DATA', 'YYYY-MM-DD;hh:mm; Value');
  const day = new Date(Date.UTC(1871, 0, 1));
  for (let n = 0; n < Math.round(150 * 365.25); ++n, day.setUTCDate(day.getUTCDate() + 1)) {
    lines.push(`${day.toISOString().slice(0, 10)};--:--;${(0.06 + 0.05 * Math.sin(n / 58.1)).toFixed(3).padStart(11)}`);
  }
  return lines.join('\n') + '\n';
}

// While nothing changes: the whole browser's CPU share, and the page's own main-thread work
// (task and script time, layouts), which a loaded machine does not blur.
async function idle(browser, url) {
  const page = url ? await openStudio(browser, url) : await browser.newPage();
  await new Promise((settle) => setTimeout(settle, 3000));
  const [cpu, before] = [browserCpuSeconds(browser), await page.metrics()];
  await new Promise((wait) => setTimeout(wait, IDLE_SECONDS * 1000));
  const after = await page.metrics();
  const share = (browserCpuSeconds(browser) - cpu) / IDLE_SECONDS;
  await page.close();
  return {share, taskMs: (after.TaskDuration - before.TaskDuration) * 1000,
          scriptMs: (after.ScriptDuration - before.ScriptDuration) * 1000,
          layouts: after.LayoutCount - before.LayoutCount};
}

const site = await serveSite();
const browser = await launchBrowser();
const page = await openStudio(browser, `${site.url}studio.html${DESIGN}`);
const times = await keystrokeMs(page);
console.log(`studio keystroke to results: median ${median(times).toFixed(2)} ms, ` +
            `slowest ${Math.max(...times).toFixed(2)} ms over ${times.length} keystrokes (goal 16 ms)`);
const record = dailyRecord(RECORD_YEARS);
await dropMs(page, 'bench.csv', record);
const withRecord = await keystrokeMs(page);
console.log(`studio keystroke to results with a ${RECORD_YEARS}-year daily record: median ` +
            `${median(withRecord).toFixed(2)} ms, slowest ${Math.max(...withRecord).toFixed(2)} ms over ` +
            `${withRecord.length} keystrokes (goal 30 ms)`);
// A residual flow typed: the energy asked again at each keystroke, the width study once the
// design settles.
const residual = await keystrokeMs(page, 'residualFlowLps');
console.log(`studio keystroke in the residual flow with a ${RECORD_YEARS}-year daily record (the energy anew, ` +
            `the width study once the design settles): median ${median(residual).toFixed(2)} ms, slowest ${Math.max(...residual).toFixed(2)} ms`);
{
  const plantPage = await openStudio(browser, `${site.url}studio.html${DESIGN}${PLANT}`);
  await dropMs(plantPage, 'bench.csv', record);
  const withPlant = await keystrokeMs(plantPage);
  console.log(`studio keystroke to results with a ${RECORD_YEARS}-year daily record and the plant: median ` +
              `${median(withPlant).toFixed(2)} ms, slowest ${Math.max(...withPlant).toFixed(2)} ms (goal 30 ms)`);
  await plantPage.close();
}
for (const [name, text] of [['long.csv', dailyRecord(200)], ['large_grdc.txt', largeGrdcRecord()]]) {
  console.log(`studio record of ${(text.length / 1e6).toFixed(1)} MB (${name}) from its drop to the figures: ` +
              `${(await dropMs(page, name, text)).toFixed(0)} ms`);
}
const study = await changeMs(page, record);
console.log(`studio core, one change with a ${RECORD_YEARS}-year daily record (design, energy, width study): ` +
            `${study.ms.toFixed(1)} ms (answer ${study.answer}...)`);
await page.close();
await browser.close();
for (const [name, url] of [['empty page', null], ['studio with a design', `${site.url}studio.html${DESIGN}`]]) {
  const idleBrowser = await launchBrowser();
  const figures = await idle(idleBrowser, url);
  console.log(`idle, ${name}: ${(figures.share * 100).toFixed(2)} % of a core (whole browser), ` +
              `the page's tasks ${figures.taskMs.toFixed(1)} ms, script ${figures.scriptMs.toFixed(1)} ms, ` +
              `${figures.layouts} layouts in ${IDLE_SECONDS} s`);
  await idleBrowser.close();
}
await site.close();
