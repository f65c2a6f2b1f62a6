// The design studio: every input at once, and every result of the core after each change.
// The page asks the core (core.js) once per change and places its answer; it computes no
// figure itself.
import {barChart, lineChart, roundTicks} from './charts.js';
import {comparisonOf} from './compare.js';
import {openCore} from './core.js';
import {element, figureCell, labelOf, listDetails, listTable, recordBlock, recordTable, scalarTable, shown, shownNumber, titleOf, unitOf} from './figures.js';
import {ENERGY_OPTIONS, formValues, fragmentOf, plantKinds, restoreFragment, typedTexts, valuesOf} from './inputs.js';
import {valueAt} from './record_path.js';
import {sampleRecord} from './sample_record.js';
import {LANGUAGES, TEXTS} from './texts.js';

const form = document.getElementById('inputs');
const figures = document.getElementById('figures');
const status = document.getElementById('status');
const general = document.getElementById('refusal-general');
const sheet = document.getElementById('sheet');
const summary = document.getElementById('summary-figures');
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
const RECORD_FIELDS = ['flowRecord', 'flowRecordName', 'flowRecordText', 'record'];

// The calculations the page shows, in order; the energy ones only with a flow record.
const CALCULATIONS = [
  {name: 'turbine', title: 'design'},
  {name: 'energy', title: 'energy', needsRecord: true},
  {name: 'width-study', title: 'widthStudy', needsRecord: true},
  {name: 'plant', title: 'plant', needsRecord: true, needsPlant: true},
  {name: 'penstock-study', title: 'penstockStudy', needsRecord: true, needsPenstockStudy: true},
];
const ENERGY_PART = ['energy', 'width-study', 'plant', 'penstock-study'];
// The studies, many designs over the record each, are asked once the design settles.
const SETTLED_STUDIES = ['width-study', 'penstock-study'];
// What the penstock study needs beside the record: the pipe and its steel's price.
const PENSTOCK_STUDY_INPUTS = ['penstockLengthM', 'penstockStricklerK', 'steelEurPerKg'];
// The plant's parts, each a folded section of its inputs, in the order of the plant's case.
const PLANT_GROUPS = ['channel', 'line', 'costs', 'finance'];
// The plant's figures in the order its section shows them; its parts' own records follow.
const PLANT_FIGURES = [
  'installedKw', 'forebayHeadM', 'generatedEnergyKwh', 'lineLossesKwh', 'deliveredEnergyKwh',
  'p90DeliveredEnergyKwh', 'lineLossesAtInstalledKw', 'capitalCostEur', 'annualOmEur', 'lcoeEurPerKwh',
  'npvEur', 'irrPercent', 'simplePaybackYears', 'discountedPaybackYears',
];

// The design's figures as the screens show them, and those only a designer of the turbine
// reads, behind a disclosure.
const DESIGN_FIGURES = [
  'modelName', 'runnerWidthCm', 'proposedWidthCm', 'turbineFlowLps', 'ratedFlowLps', 'minFlowLps',
  'runnerSpeedRpm', 'ratedSpeedRpm', 'runawaySpeedRpm', 'runnerLengthMm', 'turbinePrice',
  'turbinePriceEur', 'rotorPrice', 'spareRotorPrice',
];
const INTERNAL_FIGURES = [
  'dividedQuestionAsked', 'minFlowDivisor', 'kwPerRpm', 'minShaftDiameterMm', 'torqueClass',
  'compartments', 'spans', 'bladeBending', 'rotors', 'spacers', 'gateTorqueNm',
];
// What the summary says of a design, and of its energy: [calculation, path, key of its words].
const SUMMARY = [
  ['turbine', 'modelName', 'modelName'], ['turbine', 'partLoadRows.0.electricKw', 'ratedPowerKw'],
  ['turbine', 'turbineFlowLps', 'turbineFlowLps'], ['turbine', 'runnerSpeedRpm', 'runnerSpeedRpm'],
  ['turbine', 'turbinePriceEur', 'turbinePriceEur'],
  ['energy', 'meanAnnualEnergyKwh', 'meanAnnualEnergyKwh'], ['plant', 'lcoeEurPerKwh', 'lcoeEurPerKwh'],
];
// The figures the comparison holds of each calculation.
const COMPARED = {
  'turbine': [...DESIGN_FIGURES, 'operatingPoint', 'partLoadRows'],
  'energy': ['meanAnnualEnergyKwh', 'capacityFactor', 'fullLoadHours', 'runningSharePercent',
             'turbinedVolumeSharePercent', 'eurPerAnnualKwh', 'yearlyRevenueEur', 'turbinePaybackYears'],
  'width-study': ['lowestPricePerKwhWidthCm', 'mostEnergyWidthCm'],
  'plant': PLANT_FIGURES,
  'penstock-study': ['lowestLcoeDiameterMm', 'highestNpvDiameterMm'],
};
// A design is settled when its inputs stay unchanged this long (or when the field is left).
const SETTLE_MS = 600;
// The low end of a range that takes any value above 0: the smallest single above it.
const ABOVE_ZERO = 1.401298464324817e-45;
const WIDTH_LABELS_EVERY_CM = [5, 10];
const NARROWEST_CHART_PX = 280, WIDEST_CHART_PX = 680;

function studio(core) {
  const state = {
    language: 'en',
    words: null,       // the core's figure words in the language
    record: null,      // {name, handle} of the record the core keeps
    recordError: null, // the core's error record for a record that cannot be used
    answer: null,      // the core's answer to the inputs as they are
    settled: {},       // by calculation: the last settled record, with the design's extras
    pinned: null,      // {texts, answer}
    fields: {},        // by calculation: its input fields as the core describes them
    quiet: false,      // while typing: refusals wait for a pause
    plantAsked: false, // with a record and any of the plant's parts given
    penstockStudyAsked: false, // with a record, the penstock's length and roughness and a steel price
    chartWidthPx: WIDEST_CHART_PX,
  };
  let settleTimer = 0;
  for (const name of ['turbine', 'energy', 'width-study', 'penstock', 'plant', 'penstock-study']) {
    state.fields[name] = core.answer({fields: name}).fields || [];
  }

  const t = () => TEXTS[state.language];
  // The plant's inputs that the form has nowhere else (the electricity price is the energy's),
  // and the penstock study's steel price among the costs.
  const plantFields = [...state.fields.plant, ...state.fields['penstock-study']].filter(
      (field, i, all) => PLANT_GROUPS.includes(field.group) && !form.elements[field.key] &&
                         all.findIndex((f) => f.key === field.key) === i);
  const plantKeys = new Set(state.fields.plant.filter((f) => plantFields.includes(f)).map((f) => f.key));
  const context = () => ({texts: t(), words: state.words, language: state.language});

  // --- the request ------------------------------------------------------------------------
  // The inputs as the calculation's case has them: a field of a group inside its group.
  function caseInputs(name, values) {
    const inputs = {};
    for (const field of state.fields[name]) {
      if (!(field.key in values)) continue;
      const home = field.group ? (inputs[field.group] ??= {}) : inputs;
      home[field.key] = values[field.key];
    }
    if (ENERGY_PART.includes(name)) inputs.flowRecordName = state.record.name;
    return inputs;
  }

  function withRecord() {
    return Boolean(state.record?.handle);
  }

  function casesFor(values, names) {
    const cases = {};
    for (const name of names) cases[name] = caseInputs(name, values);
    return cases;
  }

  function changeRequest(values, names, extra = {}) {
    const made = {language: state.language, cases: casesFor(values, names), ...extra};
    if (names.some((name) => ENERGY_PART.includes(name))) made.record = state.record.handle;
    return made;
  }

  const PENSTOCK_INPUTS = ['designFlowLps', 'grossHeadM', 'penstockDiameterMm', 'penstockLengthM',
                           'penstockStricklerK'];

  // The one request of a change: the design, its energy with a record, the advised penstock.
  // A case whose inputs did not change (the width study while the runner width is typed) keeps
  // its last record and is not asked again.
  const lastCases = new Map();  // by calculation: {key, record}

  // The plant is asked once any of its parts' inputs is given.
  function plantGiven(values) {
    return [...plantKeys].some((key) => key in values);
  }

  function penstockStudyGiven(values) {
    return PENSTOCK_STUDY_INPUTS.every((key) => key in values);
  }

  // The width study, a hundred designs over the record, waits for the design to settle.
  function ask(values, withStudy) {
    const names = ['turbine'];
    if (withRecord()) names.push('energy', 'width-study');
    if (withRecord() && plantGiven(values)) names.push('plant');
    if (withRecord() && penstockStudyGiven(values)) names.push('penstock-study');
    if (PENSTOCK_INPUTS.every((key) => typeof values[key] === 'number')) names.push('penstock');
    const request = changeRequest(values, names, {drawings: true});
    const keys = new Map(names.map((name) => [name, JSON.stringify([request.language, request.record ?? null,
                                                                      request.cases[name]])]));
    const kept = {};
    state.studyPending = false;
    for (const name of names.filter((n) => n !== 'turbine')) {
      if (lastCases.get(name)?.key === keys.get(name)) {
        kept[name] = lastCases.get(name).record;
      } else if (SETTLED_STUDIES.includes(name) && !withStudy) {
        state.studyPending = true;
      } else {
        continue;
      }
      delete request.cases[name];
    }
    try {
      const answer = {...core.answer(request), ...kept};
      for (const name of names) {
        if (answer[name]) lastCases.set(name, {key: keys.get(name), record: answer[name]});
      }
      return answer;
    } catch (fault) {
      return {error: {message: String(fault.message || fault)}};
    }
  }

  // --- the plant's inputs -----------------------------------------------------------------
  // Each part a folded section, its fields as the core describes them.
  function makePlantInputs() {
    const place = document.getElementById('plant-fields');
    for (const group of PLANT_GROUPS) {
      const part = element('details', {class: 'plant-part', 'data-group': group});
      part.append(element('summary', {id: `part-${group}`, 'data-text': group}, t()[group]));
      for (const field of plantFields.filter((f) => f.group === group)) {
        const box = element('div', {class: 'field', 'data-field': field.key});
        const entry = element('span', {class: 'entry'});
        entry.append(element('input', {id: `in-${field.key}`, name: field.key, type: 'text', autocomplete: 'off',
                                       inputmode: field.kind === 'number' ? 'decimal' : 'text',
                                       'data-plant-kind': field.kind,
                                       'aria-describedby': `range-${field.key} refusal-${field.key}`}),
                     element('span', {class: 'unit', id: `unit-${field.key}`}));
        box.append(element('label', {for: `in-${field.key}`, id: `label-${field.key}`}), entry,
                   element('span', {class: 'range', id: `range-${field.key}`}),
                   element('span', {class: 'refusal', id: `refusal-${field.key}`}));
        part.append(box);
      }
      place.append(part);
    }
  }

  // The plant's inputs in the core's words of the language.
  function labelPlantInputs() {
    for (const field of plantFields) {
      document.getElementById(`label-${field.key}`).textContent = labelOf(state.words, field.key, 'inputs');
      document.getElementById(`unit-${field.key}`).textContent = unitOf(state.words, field.key, 'inputs');
    }
  }

  // --- labels -----------------------------------------------------------------------------
  function applyTexts() {
    document.documentElement.lang = state.language;
    document.title = t().title;
    for (const place of document.querySelectorAll('[data-text]')) {
      const text = t()[place.dataset.text];
      if (typeof text === 'string') place.textContent = text;
    }
    for (const place of document.querySelectorAll('[data-label]')) {
      place.setAttribute('aria-label', t()[place.dataset.label]);
    }
    state.words = core.answer({labels: state.language});
    labelPlantInputs();
    document.getElementById('record-name').textContent = state.record ? state.record.name : t().noRecord;
    showRanges();
  }

  // Beside each input, the range the core accepts, as the core gives it.
  function showRanges() {
    const number = (value) => shownNumber(value, state.language);
    for (const name of ['turbine', 'energy', 'plant']) {
      for (const field of state.fields[name]) {
        const place = document.getElementById(`range-${field.key}`);
        if (!place || place.dataset.from && place.dataset.from !== name) continue;
        place.dataset.from = name;
        if (field.low === ABOVE_ZERO && 'high' in field) {
          place.textContent = t().aboveRange.replace('{min}', number(0)).replace('{max}', number(field.high));
        } else if ('low' in field && 'high' in field) {
          place.textContent = t().range.replace('{min}', number(field.low)).replace('{max}', number(field.high));
        } else if ('high' in field) {
          place.textContent = t().upTo.replace('{max}', number(field.high));
        } else if ('low' in field) {
          place.textContent = t().from.replace('{min}', number(field.low));
        } else if (field.accepted) {
          place.textContent = t().accepted[field.accepted] ?? field.accepted;
        }
      }
    }
  }

  // --- refusals ---------------------------------------------------------------------------
  function clearRefusals() {
    for (const place of document.querySelectorAll('.refusal')) {
      place.textContent = '';
      delete place.dataset.refusal;
    }
    for (const input of form.querySelectorAll('[aria-invalid]')) input.removeAttribute('aria-invalid');
  }

  function showRefusal(record) {
    const problem = record.refusal || record.error;
    const key = record.refusal ? REFUSAL_FIELDS[problem.code] :
                                 RECORD_FIELDS.includes(problem.field) ? 'flowRecord' : problem.field;
    const field = key && document.getElementById(`refusal-${key}`);
    const place = field || general;
    if (place.textContent) return;  // one message a place: the first
    place.textContent = problem.message;
    place.dataset.refusal = record.refusal ? problem.code : `error:${problem.field || ''}`;
    if (field) form.elements[key]?.setAttribute('aria-invalid', 'true');
  }

  // The problems of the inputs as they are, each by its field: shown after a pause or when the
  // field is left, never while a number is being typed.
  function showRefusals() {
    clearRefusals();
    if (state.quiet) return;
    if (state.recordError) showRefusal(state.recordError);
    const answer = state.answer;
    if (!answer) return;
    if (answer.error) {
      showRefusal(answer);
      return;
    }
    // The penstock is asked for its advised diameters alone: its refusals are the design's.
    for (const name of ['turbine', 'energy', 'width-study', 'plant', 'penstock-study']) {
      const record = answer[name];
      if (record && !record.results) showRefusal(record);
    }
  }

  // --- results ----------------------------------------------------------------------------
  function sectionOf(calculation) {
    const made = element('section', {class: 'record', 'data-record': calculation.name,
                                     'aria-labelledby': `heading-${calculation.name}`});
    made.append(element('h3', {id: `heading-${calculation.name}`}, t()[calculation.title]));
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

  function drawingsOf(drawings) {
    const box = element('div', {class: 'drawings'});
    for (const [key, label] of [['casing', t().casingDrawing], ['runner', t().runnerDrawing]]) {
      const text = drawings?.[key];
      if (!text) continue;
      let kept = shownDrawings.get(key);
      if (!kept || kept.text !== text) {
        kept = {text, element: svgFromCore(text, label)};
        shownDrawings.set(key, kept);
      }
      kept.element?.setAttribute('aria-label', label);
      if (kept.element) box.append(kept.element);
    }
    return box;
  }

  const chartFormat = (value) => shownNumber(value, state.language);

  // The part-load curve: electric power and water-to-wire efficiency against the turbine flow,
  // each row marked. Its figures are the part-load table above it.
  function partLoadChart(record, efficiency) {
    const {words} = context();
    const rows = record.results.partLoadRows || [];
    const byRow = new Map((efficiency || []).map((e) => [e.row, e.efficiencyPercent]));
    return lineChart({
      id: 'chart-part-load', title: labelOf(words, 'partLoadRows'), widthPx: state.chartWidthPx,
      format: chartFormat, x: {title: titleOf(words, 'flowLps')},
      left: {title: titleOf(words, 'electricKw')},
      right: {title: titleOf(words, 'efficiencyPercent'), ticks: roundTicks(0, 100)},
      series: [
        {mark: 'power', name: labelOf(words, 'electricKw'),
         points: rows.map((r) => ({x: r.flowLps, y: r.electricKw}))},
        {mark: 'efficiency', name: labelOf(words, 'efficiencyPercent'), right: true,
         points: rows.filter((r) => byRow.has(r.row)).map((r) => ({x: r.flowLps, y: byRow.get(r.row)}))},
      ],
    });
  }

  function energyCharts(record) {
    const ctx = context();
    const {words} = ctx;
    const results = record.results;
    const made = [];
    const range = results.workingRange || {};
    const residual = record.inputs?.residualFlowLps;
    if (Array.isArray(results.durationCurve) && results.durationCurve.length) {
      made.push(lineChart({
        id: 'chart-duration', title: labelOf(words, 'durationCurve'), widthPx: state.chartWidthPx,
        format: chartFormat, x: {title: titleOf(words, 'exceedancePercent'), ticks: roundTicks(0, 100)},
        left: {title: titleOf(words, 'flowLps'), log: true},
        series: [{mark: 'power', name: labelOf(words, 'flowLps'),
                  points: results.durationCurve.map((p) => ({x: p.exceedancePercent, y: p.flowLps}))}],
        levels: residual > 0 ? [{at: residual, text: `${labelOf(words, 'residualFlowLps')} ${
          shownNumber(residual, state.language)} ${unitOf(words, 'residualFlowLps')}`}] : [],
        bands: range.standStillRiverFlowLps > 0 ?
            [{from: range.standStillRiverFlowLps, to: range.fullLoadRiverFlowLps,
              text: labelOf(words, 'workingRange')}] : [],
        details: listDetails(ctx, results.durationCurve, 'durationCurve'),
      }));
    }
    if (Array.isArray(results.powerCurve) && results.powerCurve.length) {
      made.push(lineChart({
        id: 'chart-power', title: labelOf(words, 'powerCurve'), widthPx: state.chartWidthPx,
        format: chartFormat, x: {title: titleOf(words, 'riverFlowLps')},
        left: {title: titleOf(words, 'electricKw')},
        series: [{mark: 'power', name: labelOf(words, 'electricKw'),
                  points: results.powerCurve.map((p) => ({x: p.riverFlowLps, y: p.electricKw}))}],
        details: listDetails(ctx, results.powerCurve, 'powerCurve'),
      }));
    }
    if (Array.isArray(results.monthlyMeanEnergyKwh)) {
      const details = element('details');
      details.append(element('summary', {}, labelOf(words, 'monthlyMeanEnergyKwh')),
                     listTable(ctx, results.monthlyMeanEnergyKwh, 'monthlyMeanEnergyKwh',
                               labelOf(words, 'monthlyMeanEnergyKwh')));
      details.open = true;
      made.push(barChart({
        id: 'chart-months', title: labelOf(words, 'monthlyMeanEnergyKwh'), widthPx: state.chartWidthPx,
        format: chartFormat, x: {title: t().month}, yTitle: titleOf(words, 'monthlyMeanEnergyKwh'),
        bars: results.monthlyMeanEnergyKwh.map((value, i) => ({label: words.months[i], value: value ?? 0})),
        details,
      }));
    }
    if (Array.isArray(results.yearlyEnergyKwh)) {
      made.push(barChart({
        id: 'chart-years', title: labelOf(words, 'yearlyEnergyKwh'), widthPx: state.chartWidthPx,
        format: chartFormat, x: {title: labelOf(words, 'year')}, yTitle: titleOf(words, 'energyKwh'),
        bars: results.yearlyEnergyKwh.map((year) => ({label: String(year.year), value: year.energyKwh})),
        details: listDetails(ctx, results.yearlyEnergyKwh, 'yearlyEnergyKwh'),
      }));
    }
    return made;
  }

  // The width study's chart: the energy of each width the core could design, labelled every
  // 5 cm, the cheapest, the most productive and the current width marked; a click on a bar
  // takes its width.
  function widthChart(record) {
    const ctx = context();
    const {words} = ctx;
    const results = record.results;
    const current = state.answer?.turbine?.inputs?.runnerWidthCm;
    const designed = results.widths.filter((w) => Number.isFinite(w.meanAnnualEnergyKwh));
    if (!designed.length) return null;
    const low = Math.floor((designed[0].widthCm - 1) / 5) * 5;
    const high = Math.ceil((designed.at(-1).widthCm + 1) / 5) * 5;
    const ticks = [];
    for (let cm = low; cm <= high; ++cm) ticks.push(cm);
    const unit = unitOf(words, 'widthCm');
    // With costs and finance, the plant's two widths too.
    const marked = (w) => [w.lowestPricePerKwh ? 'cheapest' : '', w.mostEnergy ? 'most' : '',
                           w.lowestLcoe ? 'lcoe' : '', w.highestNpv ? 'npv' : '',
                           w.widthCm === current ? 'current' : ''].filter(Boolean);
    const plantMarks = [['lcoe', 'lowestLcoe', results.lowestLcoeWidthCm],
                        ['npv', 'highestNpv', results.highestNpvWidthCm]]
        .filter(([, , width]) => width !== null && width !== undefined)
        .map(([mark, key, width]) => [mark, `${labelOf(words, key)}: ${width} ${unit}`]);
    return barChart({
      id: 'chart-widths', title: `${labelOf(words, 'meanAnnualEnergyKwh')} · ${labelOf(words, 'widths')}`,
      widthPx: state.chartWidthPx, format: chartFormat,
      x: {title: titleOf(words, 'widthCm'), ticks, labelEvery: WIDTH_LABELS_EVERY_CM},
      yTitle: titleOf(words, 'meanAnnualEnergyKwh'),
      bars: designed.map((w) => ({
        at: w.widthCm, value: w.meanAnnualEnergyKwh, marks: marked(w),
        label: `${w.widthCm} ${unit}: ${shown(w.meanAnnualEnergyKwh, 'meanAnnualEnergyKwh', state.language)} ${
          unitOf(words, 'meanAnnualEnergyKwh')}`,
        onChoose: () => chooseWidth(w.widthCm),
      })),
      legend: [['cheapest', `${labelOf(words, 'lowestPricePerKwh')}: ${results.lowestPricePerKwhWidthCm ?? '–'} ${unit}`],
               ['most', `${labelOf(words, 'mostEnergy')}: ${results.mostEnergyWidthCm ?? '–'} ${unit}`],
               ...plantMarks, ['current', currentWidthText(current)]],
      details: listDetails(ctx, results.widths, 'widths'),
    });
  }

  function currentWidthText(current) {
    return `${t().currentWidth}: ${current ?? '–'} ${unitOf(state.words, 'widthCm')}`;
  }

  // The width study's chart with another current width marked, the rest as it is.
  function markCurrentWidth(section, current) {
    for (const bar of section.querySelectorAll('#chart-widths .bar')) {
      bar.classList.toggle('current', bar.dataset.at === String(current));
    }
    const legend = section.querySelector('#chart-widths + .legend .swatch.current')?.parentElement;
    if (legend) legend.lastChild.textContent = currentWidthText(current);
  }

  function chooseWidth(widthCm) {
    form.elements.runnerWidthCm.value = String(widthCm);
    change({settle: true});
  }

  // What a design's record holds besides the figures the section lays out itself (the
  // penstock's own figures and the warnings, with a penstock).
  const DESIGN_PARTS = new Set([...DESIGN_FIGURES, ...INTERNAL_FIGURES, 'operatingPoint', 'ratedPoint',
                                'partLoadRows']);

  function designSection(calculation, record, extras) {
    const ctx = context();
    const made = sectionOf(calculation);
    const results = record.results;
    const others = Object.keys(results).filter((key) => !DESIGN_PARTS.has(key));
    const otherFigures = others.filter((key) => results[key] === null || typeof results[key] !== 'object');
    made.append(scalarTable(ctx, results, '', [...DESIGN_FIGURES, ...otherFigures]));
    if (results.operatingPoint) made.append(recordTable(ctx, results.operatingPoint, 'operatingPoint', 'operatingPoint'));
    if (Array.isArray(results.partLoadRows)) {
      made.append(listTable(ctx, results.partLoadRows, 'partLoadRows', labelOf(ctx.words, 'partLoadRows')));
    }
    for (const key of others.filter((k) => !otherFigures.includes(k))) {
      const value = results[key];
      if (Array.isArray(value)) {
        if (value.length) made.append(listTable(ctx, value, key, labelOf(ctx.words, key)));
      } else {
        made.append(recordBlock(ctx, value, key, key));
      }
    }
    made.append(drawingsOf(extras.drawings));
    made.append(partLoadChart(record, extras.efficiency));
    const internal = element('details', {class: 'internal'});
    internal.append(element('summary', {}, t().internal), scalarTable(ctx, results, '', INTERNAL_FIGURES));
    if (results.ratedPoint) internal.append(recordTable(ctx, results.ratedPoint, 'ratedPoint', 'ratedPoint'));
    made.append(internal);
    return made;
  }

  function energySection(calculation, record) {
    const ctx = context();
    const made = sectionOf(calculation);
    const results = record.results;
    const design = new Set(Object.keys(state.answer?.turbine?.results || state.settled.turbine?.record.results || {}));
    const own = Object.keys(results).filter((key) => !design.has(key));
    made.append(scalarTable(ctx, results, '', own));
    for (const key of ['record', 'workingRange']) {
      if (results[key]) made.append(recordTable(ctx, results[key], key, key));
    }
    for (const chart of energyCharts(record)) made.append(chart);
    return made;
  }

  function studySection(calculation, record) {
    const ctx = context();
    const made = sectionOf(calculation);
    const results = record.results;
    made.append(scalarTable(ctx, results, ''));
    // What the record was stands with the energy, once.
    if (results.record && !figures.querySelector('section[data-record="energy"]')) {
      made.append(recordTable(ctx, results.record, 'record', 'record'));
    }
    const chart = Array.isArray(results.widths) && widthChart(record);
    if (chart) made.append(chart);
    return made;
  }

  // The plant's cumulative discounted cash by year, as its record gives it.
  function cashChart(record) {
    const ctx = context();
    const {words} = ctx;
    const cash = record.results.cumulativeDiscountedCashEur;
    return lineChart({
      id: 'chart-cash', title: labelOf(words, 'cumulativeDiscountedCashEur'), widthPx: state.chartWidthPx, format: chartFormat,
      x: {title: titleOf(words, 'lifetimeYears', 'inputs')},
      // The cash's words carry no unit; its amounts' do.
      left: {title: `${labelOf(words, 'cumulativeDiscountedCashEur')} (${unitOf(words, 'eur')})`},
      series: [{mark: 'power', name: labelOf(words, 'cumulativeDiscountedCashEur'),
                points: cash.map((c) => ({x: c.year, y: c.eur}))}],
      details: listDetails(ctx, cash, 'cumulativeDiscountedCashEur'),
    });
  }

  function plantSection(calculation, record) {
    const ctx = context();
    const made = sectionOf(calculation);
    const results = record.results;
    made.append(scalarTable(ctx, results, '', PLANT_FIGURES));
    if (results.costItems?.length) made.append(listTable(ctx, results.costItems, 'costItems', labelOf(ctx.words, 'costItems')));
    for (const key of ['warnings', 'missing']) {
      if (results[key]?.length) made.append(listTable(ctx, results[key], key, labelOf(ctx.words, key)));
    }
    if (results.cumulativeDiscountedCashEur?.length) made.append(cashChart(record));
    const parts = element('details', {class: 'internal'});
    parts.append(element('summary', {}, t().internal));
    for (const key of ['channel', 'penstock', 'line']) {
      if (results[key]) parts.append(recordBlock(ctx, results[key], key, key));
    }
    if (parts.childElementCount > 1) made.append(parts);
    return made;
  }

  // The penstock study's chart: the LCOE and the delivered energy of each diameter the core
  // could design, the lowest-LCOE and highest-NPV diameters marked.
  function diameterChart(record) {
    const ctx = context();
    const {words} = ctx;
    const results = record.results;
    const designed = results.diameters.filter((d) => !d.refusal);
    if (!designed.length) return null;
    const unit = unitOf(words, 'penstockDiameterMm', 'inputs');
    const diameter = (key) => `${labelOf(words, key)}: ${shown(results[key], key, state.language)} ${unit}`;
    const marks = [['lcoe', 'lowestLcoeDiameterMm'], ['npv', 'highestNpvDiameterMm']]
        .filter(([, key]) => Number.isFinite(results[key]))
        .map(([mark, key]) => ({mark, at: results[key], text: diameter(key)}));
    const at = designed.map((d) => d.penstockDiameterMm);
    return lineChart({
      id: 'chart-diameters', title: `${labelOf(words, 'lcoeEurPerKwh')} · ${labelOf(words, 'diameters')}`,
      widthPx: state.chartWidthPx, format: chartFormat,
      x: {title: titleOf(words, 'penstockDiameterMm', 'inputs'), ticks: roundTicks(Math.min(...at), Math.max(...at))},
      left: {title: titleOf(words, 'lcoeEurPerKwh')}, right: {title: titleOf(words, 'deliveredEnergyKwh')},
      series: [
        {mark: 'power', name: labelOf(words, 'lcoeEurPerKwh'),
         points: designed.filter((d) => Number.isFinite(d.lcoeEurPerKwh))
             .map((d) => ({x: d.penstockDiameterMm, y: d.lcoeEurPerKwh}))},
        {mark: 'efficiency', name: labelOf(words, 'deliveredEnergyKwh'), right: true,
         points: designed.map((d) => ({x: d.penstockDiameterMm, y: d.deliveredEnergyKwh}))},
      ],
      marks,
      details: listDetails(ctx, results.diameters, 'diameters'),
    });
  }

  function penstockStudySection(calculation, record) {
    const ctx = context();
    const made = sectionOf(calculation);
    const results = record.results;
    made.append(scalarTable(ctx, results, ''));
    const chart = Array.isArray(results.diameters) && diameterChart(record);
    if (chart) made.append(chart);
    else if (Array.isArray(results.diameters)) made.append(listDetails(ctx, results.diameters, 'diameters'));
    return made;
  }

  const SECTION_MAKERS = {'turbine': designSection, 'energy': energySection, 'width-study': studySection,
                          'plant': plantSection, 'penstock-study': penstockStudySection};

  // What each calculation shows: its current record, else the last one settled, dimmed.
  function shownRecords() {
    const shownNow = {};
    for (const calculation of CALCULATIONS) {
      if (calculation.needsRecord && !state.record) continue;
      if (calculation.needsPlant && !state.plantAsked) continue;
      if (calculation.needsPenstockStudy && !state.penstockStudyAsked) continue;
      const current = state.answer?.[calculation.name];
      if (current?.results) {
        shownNow[calculation.name] = {record: current, extras: state.answer, stale: false};
      } else if (state.settled[calculation.name]) {
        shownNow[calculation.name] = {...state.settled[calculation.name], stale: true};
      }
    }
    return shownNow;
  }

  // A section whose record is the one it shows already stays as it is (the width study while
  // the runner width is typed): only what depends on the current width is drawn again.
  const shownSections = new Map();  // by calculation: {record, language, widthPx, current, element}

  function sectionFor(calculation, shownOne) {
    const kept = shownSections.get(calculation.name);
    const current = state.answer?.turbine?.inputs?.runnerWidthCm;
    if (kept && kept.record === shownOne.record && kept.language === state.language &&
        kept.widthPx === state.chartWidthPx) {
      if (kept.current !== current) markCurrentWidth(kept.element, current);
      kept.current = current;
      return kept.element;
    }
    const element = SECTION_MAKERS[calculation.name](calculation, shownOne.record, shownOne.extras);
    shownSections.set(calculation.name, {record: shownOne.record, language: state.language,
                                         widthPx: state.chartWidthPx, current, element});
    return element;
  }

  function render(shownNow) {
    figures.replaceChildren();
    for (const calculation of CALCULATIONS) {
      const shownOne = shownNow[calculation.name];
      if (!shownOne) continue;
      const made = sectionFor(calculation, shownOne);
      made.classList.toggle('stale', shownOne.stale);
      if (shownOne.stale) made.setAttribute('aria-describedby', 'status');
      else made.removeAttribute('aria-describedby');
      figures.append(made);
    }
    renderSummary(shownNow);
    renderComparison();
  }

  function renderSummary(shownNow) {
    summary.replaceChildren();
    for (const [name, path, wordsKey] of SUMMARY) {
      const shownOne = shownNow[name];
      if (!shownOne) continue;
      const value = valueAt(shownOne.record.results, path);
      if (value === undefined) continue;
      const item = element('div', {class: shownOne.stale ? 'stale' : ''});
      const figure = figureCell('dd', value, path, wordsKey, state.language);
      figure.removeAttribute('data-key');
      figure.dataset.summary = path;
      const unit = unitOf(state.words, wordsKey);
      if (unit) figure.append(element('span', {class: 'unit'}, ` ${unit}`));
      item.append(element('dt', {}, labelOf(state.words, wordsKey)), figure);
      summary.append(item);
    }
  }

  // --- comparison with the pinned design ----------------------------------------------------
  function renderComparison() {
    document.getElementById('pin').textContent = state.pinned ? t().unpin : t().pin;
    if (!state.pinned) return;
    const shownNow = shownRecords();
    figures.prepend(comparisonOf(context(), CALCULATIONS.map((c) => ({
      name: c.name, caption: t()[c.title], keys: COMPARED[c.name],
      pinned: state.pinned.answer?.[c.name]?.results, current: shownNow[c.name]?.record.results,
    }))));
  }

  function pinnedAnswer(texts) {
    return ask(valuesOf(texts, state.language), true);
  }

  // --- exports ----------------------------------------------------------------------------
  // A file name that says the site: hydrodesign-turbine-20m-100lps.json.
  function exportName(name, format, values) {
    const site = [['grossHeadM', 'm'], ['designFlowLps', 'lps']]
        .filter(([key]) => typeof values[key] === 'number')
        .map(([key, unit]) => `${String(values[key]).replace(/[^0-9.eE+-]/g, '')}${unit}`);
    return [`hydrodesign-${name}`, ...site].join('-') + `.${format}`;
  }

  function exportLinks(values) {
    const box = document.getElementById('exports');
    box.replaceChildren();
    for (const calculation of CALCULATIONS) {
      if (!state.answer?.[calculation.name]?.results) continue;
      for (const format of ['json', 'csv']) {
        const button = element('button', {type: 'button', 'data-export': `${calculation.name}.${format}`},
                               `${t()[calculation.title]} ${format.toUpperCase()}`);
        button.addEventListener('click', () => {
          const made = changeRequest(values, [calculation.name], {format});
          // A JSON record is a line of the command's output.
          const text = core.answerText(made) + (format === 'json' ? '\n' : '');
          const type = format === 'csv' ? 'text/csv;charset=utf-8' : 'application/json';
          download(exportName(calculation.name, format, values), new Blob([text], {type}));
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
  function settle() {
    clearTimeout(settleTimer);
    state.quiet = false;
    if (state.studyPending) update(true);
    const answer = state.answer;
    for (const calculation of CALCULATIONS) {
      const record = answer?.[calculation.name];
      if (record?.results) state.settled[calculation.name] = {record, extras: answer};
    }
    if (!state.record) {
      for (const name of ENERGY_PART) delete state.settled[name];
    }
    if (!state.plantAsked) delete state.settled.plant;
    if (!state.penstockStudyAsked) delete state.settled['penstock-study'];
    showRefusals();
  }

  // What the live region says: the design in short (its designation and rated electric power),
  // or why the figures shown do not match the inputs.
  function statusOf(shownNow, values) {
    const design = shownNow.turbine;
    if (!('grossHeadM' in values) || !('designFlowLps' in values)) return {text: t().noResults};
    if (!design || design.stale) return {text: t().stale};
    const refused = (name) => shownNow[name]?.stale && !(SETTLED_STUDIES.includes(name) && state.studyPending);
    if (ENERGY_PART.some(refused) || state.recordError) {
      return {text: t().energyStale};
    }
    const rated = design.record.results.partLoadRows?.[0]?.electricKw;
    const power = rated === undefined ? [] : [`${labelOf(state.words, 'ratedPowerKw')} ${
      shown(rated, 'electricKw', state.language)} ${unitOf(state.words, 'electricKw')}`];
    return {text: [design.record.results.modelName ?? '', ...power].filter(Boolean).join(' · '),
            design: true};
  }

  function update(withStudy = false) {
    const values = formValues(form, state.language);
    const hasSite = 'grossHeadM' in values && 'designFlowLps' in values;
    state.plantAsked = withRecord() && plantGiven(values);
    state.penstockStudyAsked = withRecord() && penstockStudyGiven(values);
    state.answer = hasSite ? ask(values, withStudy) : null;
    const shownNow = shownRecords();
    const {text, design} = statusOf(shownNow, values);
    const stale = shownNow.turbine?.stale || !hasSite;
    status.classList.toggle('stale', Boolean(stale && shownNow.turbine) ||
                                     ENERGY_PART.some((name) => shownNow[name]?.stale));
    if (status.textContent !== text) status.textContent = text;
    // The design in short is the summary's own: said, not shown twice.
    status.classList.toggle('visually-hidden', Boolean(design));
    document.body.classList.toggle('has-results', Boolean(shownNow.turbine));
    render(shownNow);
    showRefusals();
    // A divided runner the design no longer offers is neither exported nor kept in the link.
    if (!offerDividedRunner(state.answer?.turbine)) delete values.dividedRunner;
    history.replaceState(null, '', fragmentOf(typedTexts(form), state.language, state.pinned?.texts));
    showAdvisedDiameters(state.answer?.penstock);
    exportLinks(values);
    document.body.dataset.updates = String(Number(document.body.dataset.updates || 0) + 1);
  }

  // A change typed: the figures follow at once, refusals wait for the design to settle.
  function change({settle: now = false} = {}) {
    clearTimeout(settleTimer);
    state.quiet = !now;
    update(now);
    if (now) settle();
    else settleTimer = setTimeout(settle, SETTLE_MS);
  }

  // The penstock diameters the core advises for the site and the pipe, beside the diameter.
  function showAdvisedDiameters(record) {
    const place = document.getElementById('advised-penstockDiameterMm');
    place.replaceChildren();
    if (!record?.results) return;
    const [before, between, after] = t().advisedRange.split(/\{min\}|\{max\}/);
    const figure = (key) => figureCell('span', record.results[key], key, key, state.language);
    place.append(before, figure('minAdvisedDiameterMm'), between, figure('maxAdvisedDiameterMm'), after);
  }

  // The divided runner is offered only where the design offers it, and a hidden box is left
  // unchecked. Whether the box is checked now.
  function offerDividedRunner(record) {
    const box = form.elements.dividedRunner;
    const offered = record?.results?.dividedQuestionAsked;
    if (offered !== undefined) {
      document.querySelector('[data-field="dividedRunner"]').hidden = !offered;
      if (!offered) box.checked = false;
    }
    return box.checked;
  }

  // --- the flow record --------------------------------------------------------------------
  // The record is read by the core once, when it is chosen, and kept there under a handle.
  async function takeRecord(file) {
    if (!file) return;
    const text = await file.text();
    const answer = core.answer({record: {name: file.name, text}});
    state.record = {name: file.name, handle: answer.record?.handle ?? null};
    // A record that cannot be used leaves the last energy figures, dimmed, under its message.
    state.recordError = answer.error ? answer : null;
    document.getElementById('record-name').textContent = file.name;
    document.getElementById('remove-record').hidden = false;
    change({settle: true});
  }

  function removeRecord() {
    state.record = null;
    state.recordError = null;
    form.elements.flowRecord.value = '';
    document.getElementById('record-name').textContent = t().noRecord;
    document.getElementById('remove-record').hidden = true;
    change({settle: true});
  }

  // --- print ------------------------------------------------------------------------------
  // The design sheet as the PDF sheet has it: the report's lines in pages as the printer breaks
  // them (the core says how many lines a page holds), the drawings on a page of their own, then
  // the performance: the part-load curve and, with a record, the energy inputs and figures. The
  // width study is a study of other designs and stays on the screen.
  function reportPages(design) {
    if (!design) return [];
    const answer = core.answer({language: state.language, cases: {turbine: design.record.inputs}, sheet: true});
    const lines = answer.report || [];
    const perPage = answer.reportLinesPerPage;
    const pages = [];
    for (let first = 0; first < lines.length; first += perPage) {
      pages.push(element('pre', {class: 'report-page'}, lines.slice(first, first + perPage).join('\n')));
    }
    return pages;
  }

  // A copy for paper: disclosures open, no ids twice in the page, each drawing at the size the
  // core gives it (the PDF sheet's).
  function paperCopy(original) {
    const copy = original.cloneNode(true);
    for (const details of copy.querySelectorAll('details')) details.open = true;
    for (const named of [copy, ...copy.querySelectorAll('[id]')]) named.removeAttribute('id');
    for (const svg of copy.querySelectorAll('svg.drawing')) {
      svg.style.width = svg.getAttribute('width');
      svg.style.height = svg.getAttribute('height');
    }
    return copy;
  }

  // The energy's inputs as the energy record echoes them: the record and the options.
  function energyInputsTable(record) {
    const ctx = context();
    const inputs = record.inputs || {};
    const table = scalarTable(ctx, inputs, 'inputs', ['flowRecordName', ...ENERGY_OPTIONS]);
    table.prepend(element('caption', {}, t().energyInputs));
    return table;
  }

  function fillSheet() {
    sheet.replaceChildren();
    const shownNow = shownRecords();
    if (shownNow.turbine?.stale || status.classList.contains('stale')) {
      sheet.append(element('p', {class: 'stale-note'}, status.textContent));
    }
    sheet.append(...reportPages(shownNow.turbine));
    const design = figures.querySelector('section.record[data-record="turbine"]');
    const drawings = design?.querySelector('.drawings');
    if (drawings) sheet.append(paperCopy(drawings));
    const performance = element('section', {class: 'performance'});
    const partLoad = design?.querySelector('figure.chart-figure');
    if (partLoad) performance.append(paperCopy(partLoad));
    const energy = figures.querySelector('section.record[data-record="energy"]');
    if (energy && shownNow.energy) performance.append(energyInputsTable(shownNow.energy.record), paperCopy(energy));
    sheet.append(performance);
  }

  // --- the link ---------------------------------------------------------------------------
  async function copyLink() {
    const note = document.getElementById('copy-note');
    try {
      await navigator.clipboard.writeText(location.href);
      note.textContent = t().copied;
    } catch {
      note.textContent = t().notCopied;
    }
  }

  // --- wiring -----------------------------------------------------------------------------
  function setLanguage(language) {
    state.language = language;
    languageSelect.value = language;
    applyTexts();
  }

  // The charts are drawn at the width they are shown at, so that their text keeps its size.
  function measureCharts() {
    const width = Math.floor(figures.getBoundingClientRect().width) - 2 * 13;
    const chosen = Math.max(NARROWEST_CHART_PX, Math.min(WIDEST_CHART_PX, width));
    if (chosen === state.chartWidthPx) return false;
    state.chartWidthPx = chosen;
    return true;
  }

  form.addEventListener('input', (event) => {
    if (event.target.name !== 'flowRecord') change();
  });
  form.addEventListener('focusout', (event) => {
    if (state.quiet && event.target.name !== 'flowRecord') settle();
  });
  form.addEventListener('submit', (event) => event.preventDefault());
  languageSelect.addEventListener('change', () => {
    setLanguage(languageSelect.value);
    change({settle: true});
  });
  form.elements.flowRecord.addEventListener('change', () => takeRecord(form.elements.flowRecord.files[0]));
  document.getElementById('remove-record').addEventListener('click', removeRecord);
  document.getElementById('sample-record').addEventListener('click', () => {
    download('hydrodesign-sample-record.csv', new Blob([sampleRecord()], {type: 'text/csv;charset=utf-8'}));
  });
  document.addEventListener('dragover', (event) => {
    if (event.dataTransfer?.types?.includes('Files')) event.preventDefault();
  });
  document.addEventListener('drop', (event) => {
    const file = event.dataTransfer?.files?.[0];
    if (!file) return;
    event.preventDefault();
    // The file control names the dropped file, as it names a chosen one.
    try {
      form.elements.flowRecord.files = event.dataTransfer.files;
    } catch {
      form.elements.flowRecord.value = '';
    }
    takeRecord(file);
  });
  document.getElementById('pin').addEventListener('click', () => {
    state.pinned = state.pinned ? null : {texts: typedTexts(form), answer: state.answer};
    change({settle: true});
  });
  document.getElementById('copy-link').addEventListener('click', copyLink);
  document.getElementById('print').addEventListener('click', () => window.print());
  window.addEventListener('beforeprint', fillSheet);
  window.addEventListener('afterprint', () => sheet.replaceChildren());
  function restore() {
    const restored = restoreFragment(form, location.hash, LANGUAGES);
    setLanguage(restored.language || state.language);
    // A fragment without a pin leaves the pin as it is.
    if (restored.pinned) state.pinned = {texts: restored.pinned, answer: pinnedAnswer(restored.pinned)};
  }
  window.addEventListener('hashchange', () => {
    restore();
    change({settle: true});
  });
  window.addEventListener('resize', () => {
    if (measureCharts()) update(true);
  });

  makePlantInputs();
  measureCharts();
  restore();
  change({settle: true});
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
