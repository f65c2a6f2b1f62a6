// The figures of a result record as the page shows them: each figure's element carries its
// path in the record (data-key) and the figure as the core wrote it; lists of records become
// tables. Nothing is computed here.
import {pathJoin} from './record_path.js';
import {unitOf} from './texts.js';

export function element(name, attributes = {}, text) {
  const made = document.createElement(name);
  for (const [key, value] of Object.entries(attributes)) made.setAttribute(key, String(value));
  if (text !== undefined) made.textContent = text;
  return made;
}

export function labelOf(texts, key) {
  return texts.key[key] || key;
}

export function shown(value) {
  if (typeof value === 'boolean') return value ? '✓' : '–';
  return String(value);
}

function isScalar(value) {
  return value === null || typeof value !== 'object';
}

// A table of the record's single figures: label, figure, unit.
export function scalarTable(texts, record, prefix, caption) {
  const table = element('table', {class: 'figures'});
  if (caption) table.append(element('caption', {}, caption));
  const body = element('tbody');
  for (const [key, value] of Object.entries(record)) {
    if (!isScalar(value)) continue;
    const row = element('tr');
    row.append(element('th', {scope: 'row'}, labelOf(texts, key)),
               element('td', {'data-key': pathJoin(prefix, key), class: 'figure'}, shown(value)),
               element('td', {class: 'unit'}, unitOf(key)));
    body.append(row);
  }
  table.append(body);
  return table;
}

// The names of a list's rows where its place in the list means something: the twelve monthly
// figures are named by their months.
export function rowLabelsOf(texts, key) {
  return key === 'monthlyMeanEnergyKwh' ? texts.months : undefined;
}

// A record's figures: its single figures as a table, then each list and record in it.
export function recordBlock(texts, record, prefix, caption) {
  const block = document.createDocumentFragment();
  block.append(scalarTable(texts, record, prefix, caption));
  for (const [key, value] of Object.entries(record)) {
    if (isScalar(value)) continue;
    const path = pathJoin(prefix, key);
    block.append(Array.isArray(value) ?
                     listBlock(texts, value, path, labelOf(texts, key), rowLabelsOf(texts, key)) :
                     recordBlock(texts, value, path, labelOf(texts, key)));
  }
  return block;
}

// A list or a record inside a list's row: its figures behind a disclosure.
function nestedCell(texts, value, path, caption) {
  const cell = element('td', {class: 'nested'});
  const details = element('details');
  details.append(element('summary', {}, caption));
  details.append(Array.isArray(value) ? listTable(texts, value, path, caption) :
                                        recordBlock(texts, value, path, caption));
  cell.append(details);
  return cell;
}

// A list longer than this stands behind a disclosure, so that the page stays short to read.
const OPEN_LIST_ROWS = 12;

// The keys of a record's lists too long to stand open (the widths tried, the points of a curve).
export function longListKeys(record) {
  return Object.keys(record || {}).filter(
      (key) => Array.isArray(record[key]) && record[key].length > OPEN_LIST_ROWS);
}

// A list as a table, behind a disclosure named by its caption where it is long.
export function listBlock(texts, list, prefix, caption, indexLabels) {
  const table = listTable(texts, list, prefix, caption, indexLabels);
  if (list.length <= OPEN_LIST_ROWS) return table;
  const details = element('details', {class: 'long-list'});
  details.append(element('summary', {}, `${caption} (${list.length})`), table);
  return details;
}

// A list of records (or of figures) as a table, a column a key.
export function listTable(texts, list, prefix, caption, indexLabels) {
  const table = element('table', {class: 'list', 'data-list': prefix});
  table.append(element('caption', {}, caption));
  const keys = [...new Set(list.flatMap((item) => (isScalar(item) ? [''] : Object.keys(item))))];
  const head = element('tr');
  if (indexLabels) head.append(element('th', {scope: 'col'}, texts.month));
  for (const key of keys) {
    const unit = key ? unitOf(key) : '';
    head.append(element('th', {scope: 'col'}, key ? labelOf(texts, key) + (unit ? ` (${unit})` : '') : caption));
  }
  const thead = element('thead');
  thead.append(head);
  table.append(thead);
  const body = element('tbody');
  list.forEach((item, index) => {
    const row = element('tr');
    if (indexLabels) row.append(element('th', {scope: 'row'}, indexLabels[index] ?? String(index)));
    for (const key of keys) {
      const value = key ? item?.[key] : item;
      const path = pathJoin(prefix, String(index), key);
      if (value === undefined) {
        row.append(element('td', {}, ''));
      } else if (isScalar(value)) {
        row.append(element('td', {'data-key': path}, shown(value)));
      } else {
        row.append(nestedCell(texts, value, path, labelOf(texts, key)));
      }
    }
    body.append(row);
  });
  table.append(body);
  return table;
}
