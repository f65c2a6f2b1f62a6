// The built site served on a free port of 127.0.0.1, and the page of the program opened in it.
import {createServer} from 'node:http';
import {readFile} from 'node:fs/promises';
import {dirname, extname, join, normalize, resolve, sep} from 'node:path';
import {fileURLToPath} from 'node:url';

export const REPOSITORY = resolve(dirname(fileURLToPath(import.meta.url)), '../../..');
export const SITE = process.env.HYDRO_WEB_SITE || join(REPOSITORY, 'build-web/site');

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
};

// Serves the files of `root`, each through its function in `changes` (by path, e.g.
// '/hydrodesign.data') when it has one; resolves to {url, close}.
export function serveSite(root = SITE, changes = {}) {
  const server = createServer(async (request, response) => {
    const path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    const file = normalize(join(root, path === '/' ? '/index.html' : path));
    if (file !== root && !file.startsWith(root + sep)) {
      response.writeHead(403).end();
      return;
    }
    try {
      const original = await readFile(file);
      const body = changes[path] ? changes[path](original) : original;
      response.writeHead(200, {'Content-Type': TYPES[extname(file)] || 'application/octet-stream'});
      response.end(body);
    } catch {
      response.writeHead(404).end();
    }
  });
  return new Promise((done) => {
    server.listen(0, '127.0.0.1', () => {
      done({
        url: `http://127.0.0.1:${server.address().port}/`,
        // Kept-alive connections would hold the close up until they time out.
        close: () => new Promise((closed) => {
          server.close(closed);
          server.closeAllConnections();
        }),
      });
    });
  });
}

// Opens the program's page; `hooks` are the test hooks the page reads at start (recordWaits,
// snapshotWaits).
export async function openProgram(browser, url, hooks = {}) {
  const page = await browser.newPage();
  const problems = [];
  page.on('pageerror', (error) => problems.push(String(error)));
  await page.evaluateOnNewDocument((h) => {
    window.hydroTestHooks = h;
  }, hooks);
  await page.goto(url);
  page.problems = problems;
  return page;
}

// The mirrored text rows of the screen.
export function screenRows(page) {
  return page.$$eval('#screen-text > div', (rows) => rows.map((row) => row.textContent));
}

// Waits until some row of the mirrored screen contains the text.
export async function waitForText(page, text, timeout = 10000) {
  await page.waitForFunction(
      (t) => Array.from(document.querySelectorAll('#screen-text > div'))
                 .some((row) => row.textContent.includes(t)),
      {timeout, polling: 'mutation'}, text);
}

// Types text the way a key script does: a line end is Enter.
export async function typeKeys(page, text) {
  for (const character of text) {
    if (character === '\n') {
      await page.keyboard.press('Enter');
    } else {
      await page.keyboard.type(character);
    }
  }
}
