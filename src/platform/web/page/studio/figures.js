// The figures of a result record as the page shows them: each figure's element carries its
// path in the record (data-key) and the figure as the core wrote it (data-value), and shows it
// for a person: to 4 significant digits (whole numbers and figures of 1000 or more whole),
// with the language's decimal sign, a share as a percentage, beside its unit. The words come
// from the core. Nothing is computed here.
import {pathJoin} from './record_path.js';

export function element(name, attributes = {}, text) {
  const made = document.createElement(name);
  for (const [key, value] of Object.entries(attributes)) made.setAttribute(key, String(value));
  if (text !== undefined) made.textContent = text;
  return made;
}

// The core's figure words: {labels: {inputs: {key: [words, unit]}, results: {...}}, months}.
export function labelOf(words, key, place = 'results') {
  return words.labels[place][key]?.[0] ?? words.labels.results[key]?.[0] ?? key;
}

// Shares the records give as fractions, shown as percentages.
const FRACTIONS = new Set(['capacityFactor', 'coverage']);
// Figures that are names rather than amounts: written as they are.
const NAMES = new Set(['year', 'row']);

export function unitOf(words, key, place = 'results') {
  if (FRACTIONS.has(key)) return '%';
  return words.labels[place][key]?.[1] ?? words.labels.results[key]?.[1] ?? '';
}

// A label with its unit, as an axis or a column is titled: "Flow (l/s)".
export function titleOf(words, key, place = 'results') {
  const unit = unitOf(words, key, place);
  return unit ? `${labelOf(words, key, place)} (${unit})` : labelOf(words, key, place);
}

const formats = new Map();
function numberFormat(language, whole) {
  const name = `${language}:${whole}`;
  if (!formats.has(name)) {
    formats.set(name, new Intl.NumberFormat(language, whole ? {maximumFractionDigits: 0} :
                                                              {maximumSignificantDigits: 4}));
  }
  return formats.get(name);
}

// A number for a person in the language.
export function shownNumber(value, language) {
  return numberFormat(language, Number.isInteger(value) || Math.abs(value) >= 1000).format(value);
}

// A figure for a person: its key tells a share or a name.
export function shown(value, key, language) {
  if (typeof value === 'boolean') return value ? '✓' : '–';
  if (value === null || value === undefined) return '–';
  if (typeof value !== 'number' || NAMES.has(key)) return String(value);
  return shownNumber(FRACTIONS.has(key) ? value * 100 : value, language);
}

// The element of one figure, as the page shows it and marks it for scripts.
export function figureCell(name, value, path, key, language, attributes = {}) {
  const cell = element(name, {'data-key': path, ...attributes}, shown(value, key, language));
  cell.dataset.value = value === null ? 'null' : String(value);
  return cell;
}

function isScalar(value) {
  return value === null || typeof value !== 'object';
}

// A table of the record's single figures (of `keys`, or all): label, figure, unit.
export function scalarTable(context, record, prefix, keys = Object.keys(record)) {
  const {words, language} = context;
  const table = element('table', {class: 'figures'});
  const body = element('tbody');
  for (const key of keys) {
    const value = record[key];
    if (value === undefined || !isScalar(value)) continue;
    const row = element('tr');
    row.append(element('th', {scope: 'row'}, labelOf(words, key)),
               figureCell('td', value, pathJoin(prefix, key), key, language, {class: 'figure'}),
               element('td', {class: 'unit'}, unitOf(words, key)));
    body.append(row);
  }
  table.append(body);
  return table;
}

// A record inside a record (the operating point, what the record was): its figures under its
// label.
export function recordTable(context, record, prefix, key) {
  const table = scalarTable(context, record, prefix);
  table.prepend(element('caption', {}, labelOf(context.words, key)));
  return table;
}

// A record inside a record with all it holds: its figures, then each record and list in it.
export function recordBlock(context, record, prefix, key) {
  const block = document.createDocumentFragment();
  block.append(recordTable(context, record, prefix, key));
  for (const [inner, value] of Object.entries(record)) {
    if (isScalar(value)) continue;
    const path = pathJoin(prefix, inner);
    block.append(Array.isArray(value) ? listTable(context, value, path, labelOf(context.words, inner)) :
                                        recordBlock(context, value, path, inner));
  }
  return block;
}

// A list or a record inside a list's row: its figures behind a disclosure.
function nestedCell(context, value, path, caption) {
  const cell = element('td', {class: 'nested'});
  const details = element('details');
  details.append(element('summary', {}, caption));
  details.append(Array.isArray(value) ? listTable(context, value, path, caption) :
                                        scalarTable(context, value, path));
  cell.append(details);
  return cell;
}

// A list of records (or of figures) as a table, a column a key; the twelve monthly figures
// are named by their months.
export function listTable(context, list, prefix, caption) {
  const {words, language} = context;
  const table = element('table', {class: 'list', 'data-list': prefix});
  table.append(element('caption', {}, caption));
  const keys = [...new Set(list.flatMap((item) => (isScalar(item) ? [''] : Object.keys(item))))];
  const monthly = prefix === 'monthlyMeanEnergyKwh';
  const head = element('tr');
  if (monthly) head.append(element('th', {scope: 'col'}, context.texts.month));
  for (const key of keys) {
    head.append(element('th', {scope: 'col'}, key ? titleOf(words, key) : titleOf(words, prefix)));
  }
  const thead = element('thead');
  thead.append(head);
  table.append(thead);
  const body = element('tbody');
  list.forEach((item, index) => {
    const row = element('tr');
    if (monthly) row.append(element('th', {scope: 'row'}, words.months[index] ?? String(index + 1)));
    for (const key of keys) {
      const value = key ? item?.[key] : item;
      const path = pathJoin(prefix, String(index), key);
      if (value === undefined) {
        row.append(element('td', {}, ''));
      } else if (isScalar(value)) {
        row.append(figureCell('td', value, path, key || prefix, language));
      } else {
        row.append(nestedCell(context, value, path, labelOf(words, key)));
      }
    }
    body.append(row);
  });
  table.append(body);
  return table;
}

// A list's table behind a disclosure named by its caption and its length.
export function listDetails(context, list, key) {
  const caption = labelOf(context.words, key);
  const details = element('details', {class: 'long-list'});
  details.append(element('summary', {}, `${caption} (${list.length})`),
                 listTable(context, list, key, caption));
  return details;
}
