// The design studio: every input at once, and every result of the core after each change.
// The page asks the core (core.js) and places its answers; it computes no figure itself.
import {barChart, lineChart} from './charts.js';
import {comparisonOf} from './compare.js';
import {openCore} from './core.js';
import {labelOf, listBlock, recordBlock, rowLabelsOf, scalarTable, shown} from './figures.js';
import {ENERGY_INPUTS, TURBINE_INPUTS, formValues, fragmentOf, pick, restoreFragment} from './inputs.js';
import {scalarsOf, valueAt} from './record_path.js';
import {LANGUAGES, TEXTS} from './texts.js';

const form = document.getElementById('inputs');
const figures = document.getElementById('figures');
const status = document.getElementById('status');
const general = document.getElementById('refusal-general');
const sheet = document.getElementById('sheet');
const languageSelect = document.querySelector('select[name="language"]');

// Where a refusal of the design is shown: at the input it sends the user back to.
const REFUSAL_FIELDS = {
  headTooHigh: 'grossHeadM', headTooLow: 'grossHeadM', flowTooHigh: 'designFlowLps',
  powerTooLow: 'designFlowLps', powerTooHigh: 'designFlowLps', shaftTooThick: 'designFlowLps',
  runnerTooWide: 'runnerWidthCm', runnerUnder6Cm: 'runnerWidthCm', runnerUnder3Cm: 'runnerWidthCm',
  widthHeadIndexTooHigh: 'runnerWidthCm', widthHeadIndexAboveLimit: 'runnerWidthCm',
  noNetHead: 'penstockDiameterMm',
};

// The inputs that carry the flow record, whose errors stand by the record's file input.
const RECORD_FIELDS = ['flowRecord', 'flowRecordName', 'flowRecordText'];

// The calculations the page shows, in order; the energy ones only with a flow record.
const CALCULATIONS = [
  {name: 'turbine', inputs: TURBINE_INPUTS, title: 'design'},
  {name: 'energy', inputs: ENERGY_INPUTS, title: 'energy', needsRecord: true},
  {name: 'width-study', inputs: ENERGY_INPUTS, title: 'widthStudy', needsRecord: true},
];

function studio(core) {
  const state = {
    language: 'en',
    record: null,     // {name, text}
    answers: {},      // by calculation: the last answer of the core
    pinned: null,     // {answers}
    fields: {},       // by calculation: its input fields as the core describes them
  };
  for (const calculation of CALCULATIONS) {
    state.fields[calculation.name] = core.answer({fields: calculation.name}).fields || null;
  }

  const t = () => TEXTS[state.language];

  // The inputs as the calculation's case has them: a field of a group inside its group.
  function caseInputs(calculation, values) {
    const fields = state.fields[calculation.name];
    if (!fields) return pick(values, calculation.inputs);
    const inputs = {};
    for (const field of fields) {
      if (!(field.key in values)) continue;
      const home = field.group ? (inputs[field.group] ??= {}) : inputs;
      home[field.key] = values[field.key];
    }
    return inputs;
  }

  function request(calculation, values, extra = {}) {
    const made = {calculation: calculation.name, language: state.language,
                  inputs: caseInputs(calculation, values), ...extra};
    if (calculation.needsRecord) {
      made.inputs.flowRecordName = state.record.name;
      made.inputs.flowRecordText = state.record.text;
    }
    return made;
  }

  function activeCalculations() {
    return CALCULATIONS.filter((c) => !c.needsRecord || state.record);
  }

  // --- labels -----------------------------------------------------------------------------
  function applyTexts() {
    document.documentElement.lang = state.language;
    document.title = t().title;
    for (const element of document.querySelectorAll('[data-text]')) {
      const text = t()[element.dataset.text];
      if (typeof text === 'string') element.textContent = text;
    }
    for (const element of document.querySelectorAll('[data-label]')) {
      element.setAttribute('aria-label', t()[element.dataset.label]);
    }
    if (state.record) document.getElementById('record-name').textContent = state.record.name;
    showRanges();
  }

  // Beside each input, the range the core accepts, as the core gives it.
  function showRanges() {
    for (const calculation of CALCULATIONS) {
      for (const field of state.fields[calculation.name] || []) {
        const place = document.getElementById(`range-${field.key}`);
        if (!place || place.dataset.from && place.dataset.from !== calculation.name) continue;
        place.dataset.from = calculation.name;
        if ('low' in field && 'high' in field) {
          place.textContent = t().range.replace('{min}', field.low).replace('{max}', field.high);
        } else if ('high' in field) {
          place.textContent = t().upTo.replace('{max}', field.high);
        } else if ('low' in field) {
          place.textContent = t().from.replace('{min}', field.low);
        } else if (field.accepted) {
          place.textContent = t().accepted[field.accepted] ?? field.accepted;
        }
      }
    }
  }

  // --- refusals ---------------------------------------------------------------------------
  function clearRefusals() {
    for (const element of document.querySelectorAll('.refusal')) {
      element.textContent = '';
      delete element.dataset.refusal;
    }
    for (const input of form.querySelectorAll('[aria-invalid]')) input.removeAttribute('aria-invalid');
  }

  function showRefusal(answer) {
    const problem = answer.refusal || answer.error;
    const key = answer.refusal ? REFUSAL_FIELDS[problem.code] :
                                 RECORD_FIELDS.includes(problem.field) ? 'flowRecord' : problem.field;
    const field = key && document.getElementById(`refusal-${key}`);
    const place = field || general;
    place.textContent = problem.message;
    place.dataset.refusal = answer.refusal ? problem.code : `error:${problem.field || ''}`;
    if (field) form.elements[key]?.setAttribute('aria-invalid', 'true');
  }

  // --- results ----------------------------------------------------------------------------
  function section(titleKey, calculationName) {
    const made = document.createElement('section');
    made.dataset.record = calculationName;
    made.className = 'record';
    const heading = document.createElement('h3');
    heading.textContent = t()[titleKey];
    made.append(heading);
    return made;
  }

  function svgFromCore(text, label) {
    const parsed = new DOMParser().parseFromString(text, 'image/svg+xml');
    const svg = parsed.documentElement;
    if (svg.nodeName !== 'svg' || parsed.querySelector('parsererror')) return null;
    const adopted = document.importNode(svg, true);
    adopted.setAttribute('role', 'img');
    adopted.setAttribute('aria-label', label);
    adopted.classList.add('drawing');
    return adopted;
  }

  // The drawings change with few of the figures: an unchanged one keeps its element.
  const shownDrawings = new Map();  // by drawing: {text, element}

  function drawingsOf(answer) {
    if (!answer.drawings) return null;
    const box = document.createElement('div');
    box.className = 'drawings';
    for (const [key, label] of [['casing', t().casingDrawing], ['runner', t().runnerDrawing]]) {
      const text = answer.drawings[key];
      if (!text) continue;
      let shown = shownDrawings.get(key);
      if (!shown || shown.text !== text) {
        shown = {text, element: svgFromCore(text, label)};
        shownDrawings.set(key, shown);
      }
      shown.element?.setAttribute('aria-label', label);
      if (shown.element) box.append(shown.element);
    }
    return box;
  }

  function curve(id, title, list, prefix, xKey, yKey, xLabel, yLabel) {
    const points = list.map((item, i) => ({
      x: item[xKey], y: item[yKey], xKey: `${prefix}.${i}.${xKey}`, yKey: `${prefix}.${i}.${yKey}`,
    })).filter((p) => Number.isFinite(p.x) && Number.isFinite(p.y));
    return points.length ? lineChart({id, title, xLabel, yLabel, points}) : null;
  }

  // The charts a record's lists make; every list is also a table.
  function chartsOf(name, results) {
    const made = [];
    const label = (key, unit) => `${labelOf(t(), key)} (${unit})`;
    if (Array.isArray(results.partLoadRows)) {
      made.push(curve(`chart-part-load-${name}`, t().partLoadCurve, results.partLoadRows,
                      'partLoadRows', 'flowLps', 'electricKw', label('flowLps', 'l/s'),
                      label('electricKw', 'kW')));
    }
    if (Array.isArray(results.durationCurve)) {
      made.push(curve(`chart-duration-${name}`, t().flowDuration, results.durationCurve,
                      'durationCurve', 'exceedancePercent', 'flowLps', t().share,
                      label('flowLps', 'l/s')));
    }
    if (Array.isArray(results.powerCurve)) {
      made.push(curve(`chart-power-${name}`, t().powerCurve, results.powerCurve, 'powerCurve',
                      'riverFlowLps', 'electricKw', label('riverFlowLps', 'l/s'),
                      label('electricKw', 'kW')));
    }
    if (Array.isArray(results.monthlyMeanEnergyKwh)) {
      made.push(barChart({
        id: `chart-months-${name}`, title: t().monthlyEnergy, xLabel: t().month, yLabel: 'kWh',
        bars: results.monthlyMeanEnergyKwh.map((value, i) => ({
          label: t().months[i], value, key: `monthlyMeanEnergyKwh.${i}`})),
      }));
    }
    if (Array.isArray(results.yearlyEnergyKwh)) {
      made.push(barChart({
        id: `chart-years-${name}`, title: t().yearlyEnergy, xLabel: labelOf(t(), 'year'),
        yLabel: 'kWh', bars: results.yearlyEnergyKwh.map((year, i) => ({
          label: String(year.year), value: year.energyKwh, key: `yearlyEnergyKwh.${i}.energyKwh`})),
      }));
    }
    if (Array.isArray(results.widths)) {
      // The energy of each width the core could design, the two widths it marks picked out.
      const designed = results.widths.map((w, i) => ({w, i}))
                           .filter(({w}) => Number.isFinite(w.meanAnnualEnergyKwh));
      made.push(barChart({
        id: `chart-widths-${name}`, title: t().widthChart, xLabel: label('widthCm', 'cm'),
        yLabel: label('meanAnnualEnergyKwh', 'kWh'),
        bars: designed.map(({w, i}) => ({
          label: String(w.widthCm), value: w.meanAnnualEnergyKwh,
          key: `widths.${i}.meanAnnualEnergyKwh`,
          marked: w.lowestLcoe ? 'lcoe' : w.highestNpv ? 'npv' :
                  w.lowestPricePerKwh ? 'cheapest' : w.mostEnergy ? 'most' : '',
        })),
        // With costs and finance, the plant's two widths too.
        legend: [['cheapest', t().cheapest, results.lowestPricePerKwhWidthCm],
                 ['most', t().mostEnergy, results.mostEnergyWidthCm],
                 ['lcoe', t().lowestLcoe, results.lowestLcoeWidthCm],
                 ['npv', t().highestNpv, results.highestNpvWidthCm]]
                    .filter(([, , width]) => width !== null && width !== undefined),
      }));
    }
    return made.filter(Boolean);
  }

  function showRecord(calculation, answer) {
    const made = section(calculation.title, calculation.name);
    // The energy record repeats the design's figures: they stand once, with the design.
    const repeated = calculation.name === 'turbine' ? {} : state.answers.turbine?.results || {};
    const results = Object.fromEntries(Object.entries(answer.results).filter(([key]) => !(key in repeated)));
    made.append(scalarTable(t(), results, '', t()[calculation.title]));
    if (calculation.name === 'turbine') {
      const drawings = drawingsOf(answer);
      if (drawings) made.append(drawings);
    }
    for (const [key, value] of Object.entries(results)) {
      if (value === null || typeof value !== 'object') continue;
      const caption = labelOf(t(), key);
      made.append(Array.isArray(value) ? listBlock(t(), value, key, caption, rowLabelsOf(t(), key)) :
                                         recordBlock(t(), value, key, caption));
    }
    for (const chart of chartsOf(calculation.name, results)) made.append(chart);
    return made;
  }

  // What the page's tables are made of: when a new answer has the same, only the figures,
  // the charts and the drawings change (much less work for the page than new tables).
  function shapeOf() {
    const shown = activeCalculations().map((c) => {
      const results = state.answers[c.name]?.results;
      return results ? [c.name, scalarsOf(results).map(([path]) => path)] : [c.name];
    });
    return JSON.stringify([state.language, shown]);
  }

  // False when the page must be made anew after all.
  function refreshFigures() {
    for (const calculation of activeCalculations()) {
      const answer = state.answers[calculation.name];
      if (!answer?.results) continue;
      const place = figures.querySelector(`section.record[data-record="${calculation.name}"]`);
      const charts = chartsOf(calculation.name, answer.results);
      const shownCharts = place?.querySelectorAll('figure.chart-figure');
      if (!place || shownCharts.length !== charts.length) return false;
      for (const element of place.querySelectorAll('[data-key]')) {
        const text = shown(valueAt(answer.results, element.dataset.key));
        if (element.textContent !== text) element.textContent = text;
      }
      shownCharts.forEach((old, i) => {
        const open = old.querySelector('details').open;
        charts[i].querySelector('details').open = open;
        old.replaceWith(charts[i]);
      });
      const drawings = calculation.name === 'turbine' && drawingsOf(answer);
      if (drawings) place.querySelector('.drawings')?.replaceWith(drawings);
    }
    return true;
  }

  function render() {
    const shape = shapeOf();
    if (shape !== state.renderedShape || !refreshFigures()) {
      figures.replaceChildren();
      for (const calculation of activeCalculations()) {
        const answer = state.answers[calculation.name];
        if (answer?.results) figures.append(showRecord(calculation, answer));
      }
      state.renderedShape = shape;
    }
    document.getElementById('comparison')?.remove();
    renderComparison();
  }

  // --- comparison with the pinned design ----------------------------------------------------
  function renderComparison() {
    document.getElementById('pin').textContent = state.pinned ? t().unpin : t().pin;
    if (!state.pinned) return;
    figures.prepend(comparisonOf(t(), CALCULATIONS.map((c) => ({
      name: c.name, caption: t()[c.title], pinned: state.pinned.answers[c.name]?.results,
      current: state.answers[c.name]?.results,
    }))));
  }

  // --- exports ----------------------------------------------------------------------------
  function exportLinks(values) {
    const box = document.getElementById('exports');
    box.replaceChildren();
    const label = document.createElement('span');
    label.textContent = `${t().exports}:`;
    box.append(label);
    for (const calculation of activeCalculations()) {
      if (!state.answers[calculation.name]?.results) continue;
      for (const format of ['json', 'csv']) {
        const button = document.createElement('button');
        button.type = 'button';
        button.dataset.export = `${calculation.name}.${format}`;
        button.textContent = `${t()[calculation.title]} ${format.toUpperCase()}`;
        button.addEventListener('click', () => {
          const made = request(calculation, values, format === 'csv' ? {format: 'csv'} : {});
          // A JSON record is a line of the command's output.
          const text = core.answerText(made) + (format === 'json' ? '\n' : '');
          const type = format === 'csv' ? 'text/csv;charset=utf-8' : 'application/json';
          download(`hydrodesign-${calculation.name}.${format}`, new Blob([text], {type}));
        });
        box.append(button);
      }
    }
  }

  function download(name, blob) {
    const link = document.createElement('a');
    link.href = URL.createObjectURL(blob);
    link.download = name;
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 0);
  }

  // --- the cycle: inputs to the core to the page -----------------------------------------
  // The core's answers for the values, up to the first refusal; none without a head and a flow.
  function answersFor(values) {
    const fresh = {};
    if (!('grossHeadM' in values) || !('designFlowLps' in values)) return {fresh, refused: false};
    for (const calculation of activeCalculations()) {
      const answer = core.answer(request(calculation, values,
                                         calculation.name === 'turbine' ? {drawings: true} : {}));
      fresh[calculation.name] = answer;
      if (answer.refusal || answer.error) {
        showRefusal(answer);
        return {fresh, refused: true};
      }
    }
    return {fresh, refused: false};
  }

  // The last results stay, labelled in the language now chosen, dimmed under the reason they
  // no longer match the inputs.
  function showStale(reason) {
    const stale = Boolean(state.answers.turbine);
    figures.classList.toggle('stale', stale);
    status.classList.toggle('stale', stale);
    if (stale) figures.setAttribute('aria-describedby', 'status');
    else figures.removeAttribute('aria-describedby');
    status.textContent = reason;
    render();
  }

  function showCurrent(fresh) {
    state.answers = fresh;
    figures.classList.remove('stale');
    status.classList.remove('stale');
    figures.removeAttribute('aria-describedby');
    status.textContent = summaryOf(state.answers.turbine.results);
    render();
  }

  // What the live region says of a design: its designation and its rated electric power (the
  // part-load table's first row, the design's operating point).
  function summaryOf(results) {
    const rated = results.partLoadRows?.[0]?.electricKw;
    const power = rated === undefined ? [] : [`${labelOf(t(), 'ratedPowerKw')} ${shown(rated)} kW`];
    return [results.modelName ?? '', ...power].filter(Boolean).join(' · ');
  }

  function update() {
    const values = formValues(form);
    clearRefusals();
    const {fresh, refused} = answersFor(values);
    if (refused) showStale(t().stale);
    else if (!fresh.turbine) showStale(t().noResults);
    else showCurrent(fresh);
    // A divided runner the design no longer offers is neither exported nor kept in the link.
    if (!offerDividedRunner(fresh.turbine)) delete values.dividedRunner;
    const fragment = fragmentOf(form, state.language);
    document.getElementById('link').href = fragment;
    history.replaceState(null, '', fragment);
    showAdvisedDiameters(values);
    exportLinks(values);
    document.body.dataset.updates = String(Number(document.body.dataset.updates || 0) + 1);
  }

  // The penstock diameters the core advises for the site and the pipe, beside the diameter.
  function showAdvisedDiameters(values) {
    const place = document.getElementById('advised-penstockDiameterMm');
    place.replaceChildren();
    const needed = ['designFlowLps', 'grossHeadM', 'penstockDiameterMm', 'penstockLengthM',
                    'penstockStricklerK'];
    if (!needed.every((key) => typeof values[key] === 'number')) return;
    const answer = core.answer({calculation: 'penstock', language: state.language,
                                inputs: pick(values, needed)});
    if (!answer.results) return;
    const [before, between, after] = t().advisedRange.split(/\{min\}|\{max\}/);
    const figure = (key) => {
      const span = document.createElement('span');
      span.dataset.key = key;
      span.textContent = String(answer.results[key]);
      return span;
    };
    place.append(before, figure('minAdvisedDiameterMm'), between, figure('maxAdvisedDiameterMm'),
                 after);
  }

  // The divided runner is offered only where the design offers it, and a hidden box is left
  // unchecked. Whether the box is checked now.
  function offerDividedRunner(answer) {
    const box = form.elements.dividedRunner;
    const offered = answer?.results?.dividedQuestionAsked;
    if (offered !== undefined) {
      document.querySelector('[data-field="dividedRunner"]').hidden = !offered;
      if (!offered) box.checked = false;
    }
    return box.checked;
  }

  // --- the flow record --------------------------------------------------------------------
  async function takeRecord(file) {
    if (!file) return;
    state.record = {name: file.name, text: await file.text()};
    document.getElementById('record-name').textContent = file.name;
    document.getElementById('remove-record').hidden = false;
    update();
  }

  function removeRecord() {
    state.record = null;
    form.elements.flowRecord.value = '';
    document.getElementById('record-name').textContent = t().noRecord;
    document.getElementById('remove-record').hidden = true;
    update();
  }

  // --- print ------------------------------------------------------------------------------
  // The design sheet as the PDF sheet has it: the report's lines in pages of 66, the drawings on
  // a page of their own, then the performance: the part-load curve and, with a record, the
  // energy. The width study is a study of other designs and stays on the screen.
  const SHEET_LINES_PER_PAGE = 66;

  function reportPages() {
    const turbine = state.answers.turbine;
    if (!turbine?.results) return [];
    const answer = core.answer({calculation: 'turbine', language: state.language,
                                inputs: turbine.inputs, sheet: true});
    const lines = answer.report || [];
    const pages = [];
    for (let first = 0; first < lines.length; first += SHEET_LINES_PER_PAGE) {
      const page = document.createElement('pre');
      page.className = 'report-page';
      page.textContent = lines.slice(first, first + SHEET_LINES_PER_PAGE).join('\n');
      pages.push(page);
    }
    return pages;
  }

  // A copy for paper: disclosures open, no ids twice in the page, each drawing at the size the
  // core gives it (the PDF sheet's).
  function paperCopy(element) {
    const copy = element.cloneNode(true);
    for (const details of copy.querySelectorAll('details')) details.open = true;
    for (const named of [copy, ...copy.querySelectorAll('[id]')]) named.removeAttribute('id');
    for (const svg of copy.querySelectorAll('svg.drawing')) {
      svg.style.width = svg.getAttribute('width');
      svg.style.height = svg.getAttribute('height');
    }
    return copy;
  }

  function fillSheet() {
    sheet.replaceChildren();
    if (figures.classList.contains('stale')) {
      const note = document.createElement('p');
      note.className = 'stale-note';
      note.textContent = status.textContent;
      sheet.append(note);
    }
    sheet.append(...reportPages());
    const design = figures.querySelector('section.record[data-record="turbine"]');
    const drawings = design?.querySelector('.drawings');
    if (drawings) sheet.append(paperCopy(drawings));
    const performance = document.createElement('section');
    performance.className = 'performance';
    for (const chart of design?.querySelectorAll('figure.chart-figure') || []) {
      performance.append(paperCopy(chart));
    }
    const energy = figures.querySelector('section.record[data-record="energy"]');
    if (energy) performance.append(paperCopy(energy));
    sheet.append(performance);
  }

  // --- wiring -----------------------------------------------------------------------------
  function setLanguage(language) {
    state.language = language;
    languageSelect.value = language;
    applyTexts();
  }

  form.addEventListener('input', (event) => {
    if (event.target.name !== 'flowRecord') update();
  });
  form.addEventListener('submit', (event) => event.preventDefault());
  languageSelect.addEventListener('change', () => {
    setLanguage(languageSelect.value);
    update();
  });
  form.elements.flowRecord.addEventListener('change', () => takeRecord(form.elements.flowRecord.files[0]));
  document.getElementById('remove-record').addEventListener('click', removeRecord);
  document.addEventListener('dragover', (event) => {
    if (event.dataTransfer?.types?.includes('Files')) event.preventDefault();
  });
  document.addEventListener('drop', (event) => {
    const file = event.dataTransfer?.files?.[0];
    if (!file) return;
    event.preventDefault();
    takeRecord(file);
  });
  document.getElementById('pin').addEventListener('click', () => {
    state.pinned = state.pinned ? null : {answers: structuredClone(state.answers)};
    render();
  });
  document.getElementById('print').addEventListener('click', () => window.print());
  window.addEventListener('beforeprint', fillSheet);
  window.addEventListener('afterprint', () => sheet.replaceChildren());
  window.addEventListener('hashchange', () => {
    setLanguage(restoreFragment(form, location.hash, LANGUAGES) || state.language);
    update();
  });

  setLanguage(restoreFragment(form, location.hash, LANGUAGES) || 'en');
  update();
  document.body.dataset.studio = 'ready';
}

// The program's script comes after this one and takes this Module: the dialogue is not run.
window.Module = {
  noInitialRun: true,
  onRuntimeInitialized() {
    studio(openCore(window.Module));
  },
  onAbort(what) {
    document.body.dataset.studio = 'fault';
    status.textContent = `hydrodesign stopped: internal error (${what})`;
  },
};
