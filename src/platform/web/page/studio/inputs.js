// The studio's inputs as the core's request records: each input's name is its key in the
// record. A typed number goes as a number; any other text, and a number too large for a
// double, goes as typed, for the core to refuse with its message; an empty input is left out.
export const NUMBER_INPUTS = [
  'grossHeadM', 'designFlowLps', 'runnerWidthCm', 'penstockDiameterMm', 'penstockLengthM',
  'penstockStricklerK', 'residualFlowLps', 'downtimePercent', 'electricityPriceEurPerKwh',
];
export const TURBINE_INPUTS = [
  'grossHeadM', 'designFlowLps', 'runnerWidthCm', 'dividedRunner', 'penstockDiameterMm',
  'penstockLengthM', 'penstockStricklerK',
];
export const ENERGY_INPUTS = [...TURBINE_INPUTS, 'residualFlowLps', 'downtimePercent',
                              'electricityPriceEurPerKwh'];

const NUMBER_PATTERN = /^[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?$/;

function typedValue(text) {
  const trimmed = text.trim();
  const number = NUMBER_PATTERN.test(trimmed) ? Number(trimmed) : NaN;
  return Number.isFinite(number) ? number : trimmed;
}

// The form's values: {key: number | text | true}, empty inputs left out.
export function formValues(form) {
  const values = {};
  for (const key of NUMBER_INPUTS) {
    const text = form.elements[key].value;
    if (text.trim() !== '') values[key] = typedValue(text);
  }
  // The answer counts only where the design asks the question; the box is shown only there.
  if (form.elements.dividedRunner.checked) values.dividedRunner = true;
  return values;
}

export function pick(values, keys) {
  return Object.fromEntries(keys.filter((key) => key in values).map((key) => [key, values[key]]));
}

// The inputs as a URL fragment and back: every typed text as typed, and the language.
export function fragmentOf(form, language) {
  const parameters = new URLSearchParams();
  parameters.set('language', language);
  for (const key of NUMBER_INPUTS) {
    const text = form.elements[key].value;
    if (text !== '') parameters.set(key, text);
  }
  if (form.elements.dividedRunner.checked) parameters.set('dividedRunner', 'true');
  return `#${parameters.toString()}`;
}

// Sets the form from a fragment; the language it names, if any.
export function restoreFragment(form, fragment, languages) {
  const parameters = new URLSearchParams(fragment.replace(/^#/, ''));
  for (const key of NUMBER_INPUTS) form.elements[key].value = parameters.get(key) ?? '';
  form.elements.dividedRunner.checked = parameters.get('dividedRunner') === 'true';
  const language = parameters.get('language');
  return languages.includes(language) ? language : null;
}
