// The pinned design beside the current one: a row a figure of either record, the differing
// ones marked (and said, for screen readers). Each figure's element holds the figure alone and
// carries its path as data-compare-key: data-key stays the current results' own.
import {labelOf, longListKeys, shown} from './figures.js';
import {scalarsOf} from './record_path.js';

function node(name, properties = {}, text) {
  const made = Object.assign(document.createElement(name), properties);
  if (text !== undefined) made.textContent = text;
  return made;
}

function comparisonTable(texts, caption, calculationName, pinned, current) {
  const table = node('table', {className: 'compare'});
  table.dataset.record = calculationName;
  const head = node('tr');
  for (const text of [texts.figure, texts.pinned, texts.current]) head.append(node('th', {scope: 'col'}, text));
  const thead = node('thead');
  thead.append(head);
  table.append(node('caption', {}, caption), thead);
  const body = node('tbody');
  // A long list (the widths tried, a curve's points) is compared by its chart, not row by row.
  const long = new Set([...longListKeys(pinned), ...longListKeys(current)]);
  const compared = (record) => (record ? scalarsOf(record) : [])
      .filter(([path]) => !long.has(path.split('.')[0]));
  const pinnedFigures = new Map(compared(pinned));
  const currentFigures = new Map(compared(current));
  for (const path of new Set([...pinnedFigures.keys(), ...currentFigures.keys()])) {
    const differs = pinnedFigures.get(path) !== currentFigures.get(path);
    const row = node('tr', differs ? {className: 'differs'} : {});
    row.append(node('th', {scope: 'row'}, path.split('.').map((part) => labelOf(texts, part)).join(' · ')));
    for (const [which, figures] of [['pinned', pinnedFigures], ['current', currentFigures]]) {
      const cell = node('td');
      const figure = node('span', {}, figures.has(path) ? shown(figures.get(path)) : '');
      figure.dataset.pinned = which;
      figure.dataset.compareKey = path;
      cell.append(figure);
      if (differs && which === 'current') {
        cell.append(node('span', {className: 'visually-hidden'}, ` (${texts.differs})`));
      }
      row.append(cell);
    }
    body.append(row);
  }
  table.append(body);
  return table;
}

// `records` [{name, caption, pinned, current}]: the results of each calculation.
export function comparisonOf(texts, records) {
  const box = node('section', {id: 'comparison', className: 'record comparison', tabIndex: 0});
  box.setAttribute('aria-labelledby', 'comparison-heading');  // it may scroll sideways
  box.append(node('h3', {id: 'comparison-heading'}, `${texts.pinned} / ${texts.current}`));
  for (const {name, caption, pinned, current} of records) {
    if (pinned || current) box.append(comparisonTable(texts, caption, name, pinned, current));
  }
  return box;
}
