// The time from navigation to the banner on the canvas in headless Chromium: the site served
// locally, a fresh page each run, the banner seen when its text reaches the mirrored screen.
//   node bench/web_startup.mjs [RUNS]   (build the site first with tools/web)
import {launchBrowser} from '../tests/browser/lib/browser.mjs';
import {serveSite} from '../tests/browser/lib/site.mjs';

const BANNER = 'EXAMPLE HYDRO WORKS';
const runs = Number(process.argv[2] || 10);

const site = await serveSite();
const browser = await launchBrowser();
const times = [];
for (let run = 0; run < runs; ++run) {
  const page = await browser.newPage();
  await page.evaluateOnNewDocument((banner) => {
    new MutationObserver((_, observer) => {
      if (document.getElementById('screen-text')?.textContent.includes(banner)) {
        window.bannerMs = performance.now();  // from the start of the navigation
        observer.disconnect();
      }
    }).observe(document, {subtree: true, childList: true, characterData: true});
  }, BANNER);
  await page.goto(site.url);
  await page.waitForFunction(() => window.bannerMs !== undefined, {timeout: 10000});
  times.push(await page.evaluate(() => window.bannerMs));
  await page.close();
}
await browser.close();
await site.close();
times.sort((a, b) => a - b);
const median = times[Math.floor(times.length / 2)];
console.log(`navigation to banner: median ${median.toFixed(0)} ms, ` +
            `fastest ${times[0].toFixed(0)} ms, slowest ${times.at(-1).toFixed(0)} ms (${runs} runs)`);
