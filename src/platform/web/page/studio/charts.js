// The studio's charts: SVG built with DOM methods, placing the core's numbers and nothing
// else. Each axis has 5 to 7 round ticks with grid lines and its unit in its title (a log
// axis a tick a decade, with 2 and 5 between where it spans few); the text is at least 12 px,
// since a chart is drawn at the width it is shown at and never scaled down.
import {element} from './figures.js';

const SVG = 'http://www.w3.org/2000/svg';
const FONT_PX = 13;
const MARGIN = {left: 62, right: 16, top: 30, bottom: 46};
const RIGHT_AXIS_MARGIN = 52;
const HEIGHT_PX = 270;
const TICK_STEPS = [1, 2, 2.5, 5, 10];
const MOST_TICKS = 7, FEWEST_TICKS = 5;
// The narrowest room a tick's label takes along a horizontal axis.
const LABEL_ROOM_PX = 30;

function svgElement(name, attributes = {}, text) {
  const made = document.createElementNS(SVG, name);
  for (const [key, value] of Object.entries(attributes)) made.setAttribute(key, String(value));
  if (text !== undefined) made.textContent = text;
  return made;
}

// Round ticks over [low, high], 5 to 7 of them where a round step gives that many: the axis
// runs from the first to the last.
export function roundTicks(low, high) {
  if (!(high > low)) high = low + (low === 0 ? 1 : Math.abs(low));
  const magnitude = 10 ** Math.floor(Math.log10((high - low) / MOST_TICKS));
  const steps = [];
  for (const decade of [magnitude / 10, magnitude, magnitude * 10]) {
    for (const m of TICK_STEPS) {
      const step = m * decade;
      const first = Math.floor(low / step + 1e-9) * step, last = Math.ceil(high / step - 1e-9) * step;
      steps.push({step, first, count: Math.round((last - first) / step) + 1, spare: last - first - (high - low)});
    }
  }
  const fitting = steps.filter((s) => s.count >= FEWEST_TICKS && s.count <= MOST_TICKS);
  const chosen = fitting.length ?
      fitting.reduce((a, b) => (b.spare / b.step < a.spare / a.step - 1e-9 ? b : a)) :
      steps.filter((s) => s.count <= MOST_TICKS).reduce((a, b) => (b.count > a.count ? b : a));
  return Array.from({length: chosen.count},
                    (_, i) => Number((chosen.first + i * chosen.step).toPrecision(12)));
}

// Ticks of a log axis over [low, high], both above 0: the decades, with 2 and 5 between
// when the axis spans fewer than three.
export function logTicks(low, high) {
  const first = Math.floor(Math.log10(low)), last = Math.max(Math.ceil(Math.log10(high)), first + 1);
  const between = last - first < 3 ? [1, 2, 5] : [1];
  const ticks = [];
  for (let e = first; e <= last; ++e) {
    for (const m of between) {
      const tick = Number((m * 10 ** e).toPrecision(12));
      if (tick <= 10 ** last) ticks.push(tick);
    }
  }
  const from = ticks.findLastIndex((t) => t <= low * (1 + 1e-9));
  const to = ticks.findIndex((t) => t >= high * (1 - 1e-9));
  return ticks.slice(Math.max(from, 0), to < 0 ? ticks.length : to + 1);
}

function linearAxis(ticks, length, flip) {
  const low = ticks[0], high = ticks.at(-1);
  const at = (v) => ((v - low) / (high - low)) * length;
  return {ticks, at: flip ? (v) => length - at(v) : at};
}

function logAxis(ticks, length, flip) {
  const low = Math.log10(ticks[0]), high = Math.log10(ticks.at(-1));
  const at = (v) => ((Math.log10(Math.max(v, ticks[0])) - low) / (high - low)) * length;
  return {ticks, at: flip ? (v) => length - at(v) : at, log: true};
}

// An empty chart of the given pixel width: its title, the plot's box and its size.
function frame(id, title, widthPx, withRightAxis) {
  const right = withRightAxis ? RIGHT_AXIS_MARGIN : MARGIN.right;
  const plotWidth = widthPx - MARGIN.left - right, plotHeight = HEIGHT_PX - MARGIN.top - MARGIN.bottom;
  const svg = svgElement('svg', {
    width: widthPx, height: HEIGHT_PX, viewBox: `0 0 ${widthPx} ${HEIGHT_PX}`, role: 'img',
    'aria-labelledby': `${id}-title`, class: 'chart', id,
  });
  svg.append(svgElement('title', {id: `${id}-title`}, title));
  const plot = svgElement('g', {transform: `translate(${MARGIN.left} ${MARGIN.top})`});
  plot.append(svgElement('rect', {class: 'plot', width: plotWidth, height: plotHeight}));
  svg.append(plot);
  return {svg, plot, plotWidth, plotHeight};
}

function horizontalAxis(chart, axis, title, format, labelled = () => true) {
  const {plot, plotHeight} = chart;
  for (const tick of axis.ticks) {
    const x = axis.at(tick).toFixed(1);
    plot.append(svgElement('line', {class: 'grid', x1: x, x2: x, y1: 0, y2: plotHeight}));
    if (labelled(tick)) {
      plot.append(svgElement('text', {x, y: plotHeight + FONT_PX + 4, class: 'tick middle',
                                      'data-axis': 'x', 'data-tick': tick}, format(tick)));
    }
  }
  plot.append(svgElement('text', {x: chart.plotWidth / 2, y: plotHeight + 2 * FONT_PX + 12,
                                  class: 'axis-title middle'}, title));
}

function verticalAxis(chart, axis, title, format, side) {
  const {plot, plotWidth} = chart;
  const right = side === 'right';
  for (const tick of axis.ticks) {
    const y = axis.at(tick).toFixed(1);
    if (!right) plot.append(svgElement('line', {class: 'grid', x1: 0, x2: plotWidth, y1: y, y2: y}));
    plot.append(svgElement('text', {x: right ? plotWidth + 4 : -5, y: Number(y) + FONT_PX / 3,
                                    class: right ? 'tick' : 'tick end', 'data-axis': side,
                                    'data-tick': tick}, format(tick)));
  }
  plot.append(svgElement('text', {x: right ? plotWidth + RIGHT_AXIS_MARGIN - 4 : -MARGIN.left + 2,
                                  y: -12, class: right ? 'axis-title end' : 'axis-title'}, title));
}

function figure(svg, details, legend) {
  const made = element('figure', {class: 'chart-figure'});
  made.append(svg);
  if (legend) made.append(legend);
  if (details) made.append(details);
  return made;
}

function legendOf(items) {
  const list = element('ul', {class: 'legend'});
  for (const [mark, text] of items) {
    const item = element('li');
    item.append(element('span', {class: `swatch ${mark}`, 'aria-hidden': 'true'}), text);
    list.append(item);
  }
  return list;
}

function extent(values) {
  const finite = values.filter(Number.isFinite);
  return [Math.min(0, ...finite), Math.max(...finite, 0)];
}

// Curves over one horizontal axis: `series` [{mark, name, points: [{x, y}], right}] (a series
// on the right axis when `right` is given), `x` and `left` and `right` the axes {title, log,
// ticks}, `levels` [{at, text}] horizontal lines and `bands` [{from, to, text}] shaded spans
// of the left axis, `marks` [{at, mark, text}] vertical lines at places of the horizontal axis.
// `details` is the figures' table behind the chart, if any.
export function lineChart({id, title, widthPx, x, left, right, series, levels = [], bands = [],
                           marks = [], details, format}) {
  const chart = frame(id, title, widthPx, Boolean(right));
  const all = (pick, onRight) => series.filter((s) => Boolean(s.right) === onRight)
      .flatMap((s) => s.points.map(pick));
  const ofLeft = [...all((p) => p.y, false), ...levels.map((l) => l.at), ...bands.flatMap((b) => [b.from, b.to])];
  const positive = (values) => values.filter((v) => v > 0);
  const xs = series.flatMap((s) => s.points.map((p) => p.x));
  const xAxis = linearAxis(x.ticks || roundTicks(...extent(xs)), chart.plotWidth, false);
  const leftAxis = left.log ?
      logAxis(logTicks(Math.min(...positive(ofLeft)), Math.max(...positive(ofLeft))), chart.plotHeight, true) :
      linearAxis(roundTicks(...extent(ofLeft)), chart.plotHeight, true);
  const rightAxis = right && linearAxis(right.ticks || roundTicks(...extent(all((p) => p.y, true))),
                                        chart.plotHeight, true);
  for (const band of bands) {
    const top = leftAxis.at(band.to), bottom = leftAxis.at(band.from);
    chart.plot.append(svgElement('rect', {class: 'band', x: 0, width: chart.plotWidth,
                                          y: top.toFixed(1), height: Math.max(bottom - top, 1).toFixed(1)}));
    chart.plot.append(svgElement('text', {x: chart.plotWidth - 4, y: (top + FONT_PX + 2).toFixed(1),
                                          class: 'band-label end'}, band.text));
  }
  horizontalAxis(chart, xAxis, x.title, format);
  verticalAxis(chart, leftAxis, left.title, format, 'left');
  if (rightAxis) verticalAxis(chart, rightAxis, right.title, format, 'right');
  for (const level of levels) {
    const y = leftAxis.at(level.at).toFixed(1);
    chart.plot.append(svgElement('line', {class: 'level', x1: 0, x2: chart.plotWidth, y1: y, y2: y}));
    chart.plot.append(svgElement('text', {x: 4, y: Number(y) - 4, class: 'level-label'}, level.text));
  }
  for (const mark of marks) {
    const at = xAxis.at(mark.at).toFixed(1);
    chart.plot.append(svgElement('line', {class: `marker ${mark.mark}`, 'data-at': mark.at,
                                          x1: at, x2: at, y1: 0, y2: chart.plotHeight}));
  }
  for (const s of series) {
    const axis = s.right ? rightAxis : leftAxis;
    const points = [...s.points].sort((a, b) => a.x - b.x);
    const d = points.map((p, i) => `${i ? 'L' : 'M'}${xAxis.at(p.x).toFixed(1)} ${axis.at(p.y).toFixed(1)}`);
    chart.plot.append(svgElement('path', {d: d.join(''), class: `curve ${s.mark}`}));
    for (const p of points.length <= 40 ? points : []) {
      chart.plot.append(svgElement('circle', {cx: xAxis.at(p.x).toFixed(1), cy: axis.at(p.y).toFixed(1),
                                              r: 3.5, class: `point ${s.mark}`}));
    }
  }
  const legend = series.length > 1 || levels.length || bands.length || marks.length ?
      legendOf([...series.map((s) => [s.mark, s.name]), ...levels.map((l) => ['level', l.text]),
                ...bands.map((b) => ['band', b.text]), ...marks.map((m) => [m.mark, m.text])]) : null;
  return figure(chart.svg, details, legend);
}

// Bars [{at, label, value, marks: [...], onChoose}] along a horizontal axis: `x.ticks` gives
// their places' axis (bars stand at their `at`), or none for bars side by side each labelled
// by its `label`. A bar with `onChoose` is a control that takes its value.
export function barChart({id, title, widthPx, x, yTitle, bars, legend = [], details, format}) {
  const chart = frame(id, title, widthPx, false);
  const yAxis = linearAxis(roundTicks(...extent(bars.map((b) => b.value))), chart.plotHeight, true);
  verticalAxis(chart, yAxis, yTitle, format, 'left');
  let place, barWidth;
  if (x.ticks) {
    const xAxis = linearAxis(x.ticks, chart.plotWidth, false);
    const every = x.labelEvery.find((n) => (chart.plotWidth / (x.ticks.at(-1) - x.ticks[0])) * n >= LABEL_ROOM_PX) ??
                  x.labelEvery.at(-1);
    horizontalAxis(chart, xAxis, x.title, format, (tick) => tick % every === 0);
    barWidth = Math.max((chart.plotWidth / (x.ticks.at(-1) - x.ticks[0])) * 0.7, 1);
    place = (bar) => xAxis.at(bar.at) - barWidth / 2;
  } else {
    const step = chart.plotWidth / Math.max(bars.length, 1);
    const every = Math.ceil(LABEL_ROOM_PX / step);
    barWidth = step * 0.7;
    place = (bar, i) => i * step + step * 0.15;
    bars.forEach((bar, i) => {
      if (i % every) return;
      chart.plot.append(svgElement('text', {x: (i * step + step / 2).toFixed(1), y: chart.plotHeight + FONT_PX + 4,
                                            class: 'tick middle'}, bar.label));
    });
    chart.plot.append(svgElement('text', {x: chart.plotWidth / 2, y: chart.plotHeight + 2 * FONT_PX + 12,
                                          class: 'axis-title middle'}, x.title));
  }
  bars.forEach((bar, i) => {
    const top = yAxis.at(Math.max(bar.value, 0)), bottom = yAxis.at(Math.min(bar.value, 0));
    const rect = svgElement('rect', {
      x: place(bar, i).toFixed(1), y: top.toFixed(1), width: barWidth.toFixed(1),
      height: Math.max(bottom - top, 0).toFixed(1), class: ['bar', ...(bar.marks || [])].join(' '),
    });
    if (bar.at !== undefined) rect.dataset.at = String(bar.at);
    if (bar.onChoose) {
      rect.classList.add('choosable');
      rect.addEventListener('click', () => bar.onChoose());
      rect.append(svgElement('title', {}, bar.label));
    }
    chart.plot.append(rect);
  });
  return figure(chart.svg, details, legend.length ? legendOf(legend) : null);
}
