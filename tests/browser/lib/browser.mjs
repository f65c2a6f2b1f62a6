// Chromium for the browser tests and benchmarks: Debian's chromium (or the one HYDRO_CHROMIUM
// names), headless, with a fresh profile that is removed when the browser closes.
import {existsSync, mkdtempSync, readFileSync, readdirSync, rmSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {delimiter, join} from 'node:path';
import puppeteer from 'puppeteer-core';

const CHROMIUM_NAMES = ['chromium', 'chromium-browser'];
const TICKS_PER_SECOND = 100;  // USER_HZ, the unit of the kernel's process accounting

export function chromiumPath() {
  if (process.env.HYDRO_CHROMIUM) return process.env.HYDRO_CHROMIUM;
  for (const directory of (process.env.PATH || '').split(delimiter)) {
    for (const name of CHROMIUM_NAMES) {
      const candidate = join(directory || '.', name);
      if (existsSync(candidate)) return candidate;
    }
  }
  throw new Error('no Chromium found: install Debian\'s chromium or set HYDRO_CHROMIUM');
}

export async function launchBrowser() {
  const profile = mkdtempSync(join(tmpdir(), 'hydrodesign-chromium-'));
  const args = [
    '--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
    `--user-data-dir=${profile}`,
  ];
  // Chromium's sandbox does not run as root.
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({executablePath: chromiumPath(), headless: true, args});
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close();
    rmSync(profile, {recursive: true, force: true, maxRetries: 5});
  };
  return browser;
}

// CPU seconds (user and system) the whole browser has used so far, from the kernel's process
// accounting: the browser process and every process below it, with their ended children.
export function browserCpuSeconds(browser) {
  const children = new Map(), ticks = new Map();
  for (const entry of readdirSync('/proc').filter((name) => /^[0-9]+$/.test(name))) {
    let stat;
    try {
      stat = readFileSync(`/proc/${entry}/stat`, 'utf8');
    } catch {
      continue;  // it ended meanwhile
    }
    // The command name may hold spaces and brackets: the fields start after the last ')'.
    const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
    const parent = Number(fields[1]);
    const [utime, stime, cutime, cstime] = fields.slice(11, 15).map(Number);
    ticks.set(Number(entry), utime + stime + cutime + cstime);
    if (!children.has(parent)) children.set(parent, []);
    children.get(parent).push(Number(entry));
  }
  let total = 0;
  const pending = [browser.process().pid];
  while (pending.length) {
    const pid = pending.pop();
    total += ticks.get(pid) || 0;
    pending.push(...(children.get(pid) || []));
  }
  return total / TICKS_PER_SECOND;
}
