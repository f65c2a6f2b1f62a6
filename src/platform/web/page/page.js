// The page side of the browser edition, run before the program starts: the canvas, the keys,
// the mirrored text, the printed reports and the end of the run. The program reaches it
// through Module.hydro (browser_page.cpp).
Module.hydro = (() => {
  'use strict';
  const canvas = document.getElementById('screen');
  if (!canvas) return null;  // the studio page: the program's calculations without its dialogue
  const context = canvas.getContext('2d', {alpha: false});
  const screenText = document.getElementById('screen-text');
  const reportList = document.getElementById('report-list');
  const printText = document.getElementById('print-text');
  const printDrawings = document.getElementById('print-drawings');
  const showReports = document.getElementById('show-reports');
  const testHooks = window.hydroTestHooks || {};

  // The same numbers as browser_keys.hpp.
  const NO_KEY = -1000;
  const NAMED_KEYS = {
    Enter: -1, Backspace: -2, Escape: -3, ArrowUp: -4, ArrowDown: -5, ArrowLeft: -6, ArrowRight: -7,
  };
  const F1_CODE = -20;
  const FUNCTION_KEYS = 12;

  const keys = [];
  let waiter = null;  // the wait in progress: {wake}
  let running = true;
  let waitCount = 0;
  const notDownloaded = new Set();  // the numbers of the reports not yet downloaded
  const recordedWaits = [];
  const snapshots = {};

  // --- keys -------------------------------------------------------------------------------
  function browserCode(event) {
    if (event.key in NAMED_KEYS) return NAMED_KEYS[event.key];
    const functionKey = /^F([0-9]+)$/.exec(event.key);
    if (functionKey) {
      const n = Number(functionKey[1]);
      return n >= 1 && n <= FUNCTION_KEYS ? F1_CODE - n : undefined;
    }
    const characters = Array.from(event.key);  // one entry per code point
    return characters.length === 1 ? characters[0].codePointAt(0) : undefined;
  }

  function onKeyDown(event) {
    if (event.isComposing) return;
    const altGraph = event.getModifierState && event.getModifierState('AltGraph');
    if ((event.ctrlKey || event.altKey || event.metaKey) && !altGraph) return;
    const onButton = event.target instanceof Element && event.target.closest('button, a');
    if (onButton && (event.key === 'Enter' || event.key === ' ')) return;
    if (event.key === 'F11') {
      event.preventDefault();
      toggleFullScreen();
      return;
    }
    const code = browserCode(event);
    if (code === undefined) return;
    event.preventDefault();
    if (!running) return;
    keys.push(code);
    if (waiter) waiter.wake();
  }

  function takeKey() {
    return keys.length ? keys.shift() : NO_KEY;
  }

  // Resolves when a key comes or the time is up. Each wake clears only its own registration:
  // a later wake of an older wait must not take away the wait that follows it.
  function waitForKey(timeoutMs) {
    return new Promise((resolve) => {
      if (keys.length) {
        resolve();
        return;
      }
      let timer = null;
      const mine = {
        wake() {
          if (waiter === mine) waiter = null;
          if (timer !== null) clearTimeout(timer);
          resolve();
        },
      };
      waiter = mine;
      if (timeoutMs >= 0) timer = setTimeout(mine.wake, timeoutMs);
    });
  }

  // --- screen -----------------------------------------------------------------------------
  function showFrame(pixels, width, height) {
    const bytes = new Uint8ClampedArray(HEAPU8.buffer, pixels, width * height * 4);
    context.putImageData(new ImageData(bytes, width, height), 0, 0);
  }

  // One element a row, and only changed rows are touched, so that a screen reader announces
  // what changed rather than the whole screen.
  function showText(text) {
    const rows = text.split('\n').slice(0, -1);
    while (screenText.children.length < rows.length) {
      screenText.appendChild(document.createElement('div'));
    }
    rows.forEach((row, i) => {
      const element = screenText.children[i];
      if (element.textContent !== row) element.textContent = row;
    });
  }

  function screenRows() {
    return Array.from(screenText.children, (element) => element.textContent);
  }

  function showCursor(visible, row, column) {
    canvas.dataset.cursor = visible ? `${row},${column}` : '';
  }

  function noteWait(kind, pauseSeconds) {
    ++waitCount;
    if (testHooks.recordWaits) recordedWaits.push({kind, pauseSeconds, rows: screenRows()});
    if ((testHooks.snapshotWaits || []).includes(waitCount)) {
      snapshots[waitCount] = {image: canvas.toDataURL('image/png'), cursor: canvas.dataset.cursor};
    }
    document.body.dataset.waits = String(waitCount);
  }

  // --- printed reports --------------------------------------------------------------------
  function download(name, blob) {
    const link = document.createElement('a');
    link.href = URL.createObjectURL(blob);
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 0);
  }

  function button(label, action) {
    const element = document.createElement('button');
    element.type = 'button';
    element.textContent = label;
    element.addEventListener('click', () => {
      action();
      element.blur();  // the keys go back to the program
    });
    return element;
  }

  // A drawing the program made, as an SVG element of the page (parsed as SVG, never as HTML).
  function drawingElement(svgText) {
    const parsed = new DOMParser().parseFromString(svgText, 'image/svg+xml');
    if (parsed.documentElement.nodeName !== 'svg' || parsed.querySelector('parsererror')) return null;
    const svg = document.importNode(parsed.documentElement, true);
    svg.setAttribute('role', 'img');
    svg.setAttribute('aria-label', 'Drawing');
    return svg;
  }

  function showReport(port, bytes, text, drawings) {
    const number = reportList.children.length + 1;
    notDownloaded.add(number);
    const downloadReport = (file, blob) => {
      notDownloaded.delete(number);
      download(file, blob);
    };
    const name = `hydrodesign-report-${number}-${port.toLowerCase()}`;
    const item = document.createElement('li');
    item.dataset.port = port;
    const heading = document.createElement('h3');
    heading.textContent = `Report ${number} on ${port}`;
    const preview = document.createElement('pre');
    preview.textContent = text;
    const actions = document.createElement('div');
    actions.className = 'actions';
    actions.append(
        button('Download (.txt, UTF-8)',
               () => downloadReport(`${name}.txt`, new Blob([text], {type: 'text/plain;charset=utf-8'}))),
        button('Download printer file (.prn)',
               () => downloadReport(`${name}.prn`, new Blob([bytes], {type: 'application/octet-stream'}))),
        button('Print…', () => {
          printText.textContent = text;
          printDrawings.replaceChildren(...drawings.map(drawingElement).filter(Boolean));
          window.print();
        }));
    item.append(heading, actions, preview);
    reportList.appendChild(item);
    document.getElementById('reports').hidden = false;
    showReports.hidden = false;
    showReports.textContent = `Printed reports (${number})`;
  }

  function toggleReports() {
    const open = document.body.classList.toggle('reports-open');
    showReports.setAttribute('aria-expanded', String(open));
  }

  // A reload or a closed tab would lose the reports not yet downloaded: the browser asks first.
  function onBeforeUnload(event) {
    if (notDownloaded.size === 0) return;
    event.preventDefault();
    event.returnValue = '';
  }

  // --- start and end ----------------------------------------------------------------------
  function showEnd(faultReport) {
    running = false;
    keys.length = 0;
    document.body.dataset.run = faultReport ? 'fault' : 'ended';
    document.getElementById('end-message').textContent =
        faultReport ? `hydrodesign stopped: ${faultReport}` : 'hydrodesign has ended.';
    document.getElementById('end').hidden = false;
    document.getElementById('restart').focus();
  }

  // The language the run took: the link to the studio opens it in the same language.
  function languageChosen(tag) {
    const link = document.getElementById('to-studio');
    link.href = `${link.getAttribute('href').split('#')[0]}#language=${encodeURIComponent(tag)}`;
  }

  function toggleFullScreen() {
    const area = document.getElementById('console');
    if (document.fullscreenElement) {
      document.exitFullscreen();
    } else if (area.requestFullscreen) {
      area.requestFullscreen();
    }
  }

  document.addEventListener('keydown', onKeyDown);
  document.getElementById('full-screen').addEventListener('click', (event) => {
    toggleFullScreen();
    event.currentTarget.blur();
  });
  showReports.addEventListener('click', (event) => {
    toggleReports();
    event.currentTarget.blur();
  });
  window.addEventListener('beforeunload', onBeforeUnload);
  document.getElementById('restart').addEventListener('click', () => location.reload());
  Module.onAbort = (what) => showEnd(`internal error (${what})`);
  document.body.dataset.run = 'running';

  return {
    showFrame, showText, showCursor, takeKey, waitForKey, noteWait, languageChosen, showReport, showEnd,
    recordedWaits, snapshots,
  };
})();
