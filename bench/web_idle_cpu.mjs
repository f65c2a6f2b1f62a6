// CPU used by the whole headless Chromium (every one of its processes, from the kernel's
// accounting) while the program waits at the language prompt, as a share of one core; and the
// same browser on an empty page, for comparison. The accounting counts in hundredths of a
// second, so a longer measure reads finer.
//   node bench/web_idle_cpu.mjs [SECONDS]   (30 by default; build the site first with tools/web)
import {browserCpuSeconds, launchBrowser} from '../tests/browser/lib/browser.mjs';
import {serveSite} from '../tests/browser/lib/site.mjs';

const SECONDS = Number(process.argv[2] || 30);
const LANGUAGE_PROMPT = 'English : E';

async function idleShare(browser) {
  await new Promise((settle) => setTimeout(settle, 1000));
  const start = browserCpuSeconds(browser);
  await new Promise((idle) => setTimeout(idle, SECONDS * 1000));
  return (browserCpuSeconds(browser) - start) / SECONDS;
}

const site = await serveSite();
for (const [name, url] of [['empty page', 'about:blank'], ['language prompt', site.url]]) {
  const browser = await launchBrowser();
  const page = await browser.newPage();
  await page.goto(url);
  if (url !== 'about:blank') {
    await page.waitForFunction(
        (t) => document.getElementById('screen-text').textContent.includes(t),
        {timeout: 15000}, LANGUAGE_PROMPT);
  }
  const share = await idleShare(browser);
  console.log(`idle CPU, ${name}: ${(share * 100).toFixed(2)} % of a core (whole browser, ${SECONDS} s)`);
  await browser.close();
}
await site.close();
