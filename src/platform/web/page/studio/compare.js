// The pinned design beside the current one, compactly: the figures of the summary and of the
// main tables, each as pinned, as now and the difference with its sign, in one row with its
// unit; the part-load rows by their numbers. The differing rows are marked (and said, for
// screen readers). Each figure's element holds the figure alone and carries its path as
// data-compare-key: data-key stays the current results' own.
import {element, labelOf, shown, shownNumber, unitOf} from './figures.js';
import {scalarsOf} from './record_path.js';

// The figures compared: the record's own of `keys`, with the members of a record among them
// (the operating point) and the rows of a list among them (the part-load rows, but their
// numbers, which name them).
function comparedOf(record, keys) {
  if (!record) return new Map();
  const made = new Map();
  for (const [path, value] of scalarsOf(record)) {
    const parts = path.split('.');
    if (keys.includes(parts[0]) && parts.at(-1) !== 'row') made.set(path, value);
  }
  return made;
}

function labelOfPath(context, path, record) {
  const parts = path.split('.');
  const last = parts.at(-1);
  if (parts[0] === 'partLoadRows') {
    const number = record?.partLoadRows?.[Number(parts[1])]?.row ?? Number(parts[1]) + 1;
    return `${context.texts.row.replace('{n}', number)} · ${labelOf(context.words, last)}`;
  }
  return parts.length > 1 ? `${labelOf(context.words, parts[0])} · ${labelOf(context.words, last)}` :
                            labelOf(context.words, last);
}

// The difference of two figures with its sign, or none for the same figure.
function differenceOf(pinned, current, key, language) {
  if (pinned === current || pinned === undefined || current === undefined) return '';
  if (typeof pinned !== 'number' || typeof current !== 'number') return '≠';
  const shares = key === 'capacityFactor' ? 100 : 1;
  const difference = (current - pinned) * shares;
  return `${difference > 0 ? '+' : '−'}${shownNumber(Math.abs(difference), language)}`;
}

function comparisonTable(context, caption, name, keys, pinned, current) {
  const {texts, words, language} = context;
  const table = element('table', {class: 'compare'});
  table.dataset.record = name;
  const head = element('tr');
  for (const text of [texts.figure, texts.pinned, texts.current, texts.difference, texts.unit]) {
    head.append(element('th', {scope: 'col'}, text));
  }
  const thead = element('thead');
  thead.append(head);
  table.append(element('caption', {}, caption), thead);
  const body = element('tbody');
  const pinnedFigures = comparedOf(pinned, keys), currentFigures = comparedOf(current, keys);
  for (const path of new Set([...pinnedFigures.keys(), ...currentFigures.keys()])) {
    const key = path.split('.').at(-1);
    const [a, b] = [pinnedFigures.get(path), currentFigures.get(path)];
    const differs = a !== b;
    const row = element('tr', differs ? {class: 'differs'} : {});
    row.append(element('th', {scope: 'row'}, labelOfPath(context, path, current || pinned)));
    for (const [which, value, has] of [['pinned', a, pinnedFigures.has(path)],
                                       ['current', b, currentFigures.has(path)]]) {
      const cell = element('td', {class: 'figure'});
      const figure = element('span', {}, has ? shown(value, key, language) : '');
      figure.dataset.pinned = which;
      figure.dataset.compareKey = path;
      if (has) figure.dataset.value = String(value);
      cell.append(figure);
      row.append(cell);
    }
    const difference = element('td', {class: 'figure difference'}, differenceOf(a, b, key, language));
    if (differs) difference.append(element('span', {class: 'visually-hidden'}, ` (${texts.differs})`));
    row.append(difference, element('td', {class: 'unit'}, unitOf(words, key)));
    body.append(row);
  }
  table.append(body);
  return table;
}

// `records` [{name, caption, keys, pinned, current}]: the results of each calculation, and the
// keys of its figures compared.
export function comparisonOf(context, records) {
  const box = element('section', {id: 'comparison', class: 'record comparison', tabindex: 0,
                                  'aria-labelledby': 'comparison-heading'});  // it may scroll sideways
  box.append(element('h3', {id: 'comparison-heading'}, `${context.texts.pinned} / ${context.texts.current}`));
  for (const {name, caption, keys, pinned, current} of records) {
    if (pinned || current) box.append(comparisonTable(context, caption, name, keys, pinned, current));
  }
  return box;
}
