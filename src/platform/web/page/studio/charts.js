// The studio's charts: SVG built with DOM methods, placing the core's numbers and nothing
// else (the axes are marked with the largest figures the core gave). Each chart has its figures
// as a table behind it, for screen readers and for print.
import {element} from './figures.js';

const SVG = 'http://www.w3.org/2000/svg';
const WIDTH = 480, HEIGHT = 240;
const MARGIN = {left: 56, right: 12, top: 22, bottom: 30};
const PLOT_W = WIDTH - MARGIN.left - MARGIN.right, PLOT_H = HEIGHT - MARGIN.top - MARGIN.bottom;

function svgElement(name, attributes = {}, text) {
  const element = document.createElementNS(SVG, name);
  for (const [key, value] of Object.entries(attributes)) element.setAttribute(key, String(value));
  if (text !== undefined) element.textContent = text;
  return element;
}


// Where a value stands along an axis running from 0 (or the lowest value, when negative) to
// the largest value.
function scale(values, length, flip) {
  const finite = values.filter(Number.isFinite);
  const low = Math.min(0, ...finite), high = Math.max(...finite, low);
  const span = high - low || 1;
  return {low, high, at: (v) => (flip ? length - ((v - low) / span) * length : ((v - low) / span) * length)};
}

function frame(title, idPrefix) {
  const svg = svgElement('svg', {
    viewBox: `0 0 ${WIDTH} ${HEIGHT}`, role: 'img', 'aria-labelledby': `${idPrefix}-title`,
    class: 'chart',
  });
  svg.append(svgElement('title', {id: `${idPrefix}-title`}, title));
  const plot = svgElement('g', {transform: `translate(${MARGIN.left} ${MARGIN.top})`});
  plot.append(svgElement('rect', {class: 'plot', width: PLOT_W, height: PLOT_H}));
  svg.append(plot);
  return {svg, plot};
}

function axisLabels(plot, xs, ys, xText, yText) {
  plot.append(
      svgElement('text', {x: 0, y: PLOT_H + 16, class: 'tick'}, String(xs.low)),
      svgElement('text', {x: PLOT_W, y: PLOT_H + 16, class: 'tick end'}, String(xs.high)),
      svgElement('text', {x: PLOT_W / 2, y: PLOT_H + 27, class: 'axis middle'}, xText),
      svgElement('text', {x: -4, y: PLOT_H, class: 'tick end'}, String(ys.low)),
      svgElement('text', {x: -4, y: 10, class: 'tick end'}, String(ys.high)),
      svgElement('text', {x: -MARGIN.left + 2, y: -8, class: 'axis'}, yText));
}

// The chart's figures as a table: `columns` [{label, key}], `rows` [{cells: [{text, key}]}].
function figureTable(caption, columns, rows) {
  const table = element('table', {class: 'chart-table'});
  table.append(element('caption', {}, caption));
  const head = element('tr');
  for (const column of columns) head.append(element('th', {scope: 'col'}, column));
  const thead = element('thead');
  thead.append(head);
  table.append(thead);
  const body = element('tbody');
  for (const row of rows) {
    const tr = element('tr');
    for (const cell of row) {
      const td = element('td', cell.key ? {'data-key': cell.key} : {}, cell.text);
      tr.append(td);
    }
    body.append(tr);
  }
  table.append(body);
  return table;
}

function figure(svg, table) {
  const made = element('figure', {class: 'chart-figure'});
  const details = element('details');
  details.append(element('summary', {}, table.caption.textContent), table);
  made.append(svg, details);
  return made;
}

// A curve through points [{x, y, xKey, yKey}] (the keys are the figures' paths in the record).
export function lineChart({id, title, xLabel, yLabel, points}) {
  const {svg, plot} = frame(title, id);
  const xs = scale(points.map((p) => p.x), PLOT_W, false);
  const ys = scale(points.map((p) => p.y), PLOT_H, true);
  const path = points.map((p, i) => `${i ? 'L' : 'M'}${xs.at(p.x).toFixed(1)} ${ys.at(p.y).toFixed(1)}`);
  plot.append(svgElement('path', {d: path.join(''), class: 'curve'}));
  for (const p of points.length <= 40 ? points : []) {
    plot.append(svgElement('circle', {cx: xs.at(p.x), cy: ys.at(p.y), r: 2.5, class: 'point'}));
  }
  axisLabels(plot, xs, ys, xLabel, yLabel);
  const rows = points.map((p) => [{text: String(p.x), key: p.xKey}, {text: String(p.y), key: p.yKey}]);
  return figure(svg, figureTable(title, [xLabel, yLabel], rows));
}

// Bars [{label, value, key, marked}] side by side; a marked bar takes its mark's class, and
// the legend [[mark, text, figure]] names each mark.
export function barChart({id, title, xLabel, yLabel, bars, legend = []}) {
  const {svg, plot} = frame(title, id);
  const ys = scale(bars.map((b) => b.value), PLOT_H, true);
  const step = PLOT_W / Math.max(bars.length, 1);
  bars.forEach((bar, i) => {
    const top = ys.at(Math.max(bar.value, 0)), bottom = ys.at(Math.min(bar.value, 0));
    plot.append(svgElement('rect', {
      x: (i * step + step * 0.15).toFixed(1), y: top.toFixed(1), width: (step * 0.7).toFixed(1),
      height: Math.max(bottom - top, 0).toFixed(1), class: bar.marked ? `bar ${bar.marked}` : 'bar',
    }));
    if (bars.length <= 24) {
      plot.append(svgElement('text', {x: i * step + step / 2, y: PLOT_H + 12, class: 'tick middle'},
                             bar.label));
    }
  });
  axisLabels(plot, {low: '', high: ''}, ys, xLabel, yLabel);
  const rows = bars.map((b) => [{text: b.label}, {text: String(b.value), key: b.key}]);
  const made = figure(svg, figureTable(title, [xLabel, yLabel], rows));
  if (legend.length) {
    const list = element('ul', {class: 'legend'});
    for (const [mark, text, value] of legend) {
      const item = element('li');
      item.append(element('span', {class: `swatch ${mark}`, 'aria-hidden': 'true'}),
                  `${text}: ${value}`);
      list.append(item);
    }
    made.insertBefore(list, made.querySelector('details'));
  }
  return made;
}
