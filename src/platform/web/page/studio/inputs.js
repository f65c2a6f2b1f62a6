// The studio's inputs as the core's request records: each input's name is its key in the
// record. A typed number goes as a number (in French and Spanish with a decimal comma as well
// as a point, as the user means it); any other text, and a number too large for a double,
// goes as typed, for the core to refuse with its message; an empty input is left out.
export const NUMBER_INPUTS = [
  'grossHeadM', 'designFlowLps', 'runnerWidthCm', 'penstockDiameterMm', 'penstockLengthM',
  'penstockStricklerK', 'residualFlowLps', 'downtimePercent', 'electricityPriceEurPerKwh',
];
export const ENERGY_OPTIONS = ['residualFlowLps', 'downtimePercent', 'electricityPriceEurPerKwh'];

const NUMBER_PATTERN = /^[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?$/;
// The languages whose decimal sign is the comma.
const COMMA_LANGUAGES = ['fr', 'es'];

export function typedValue(text, language) {
  let trimmed = text.trim();
  // "1,5" is one and a half; "1,000" too is a decimal, never a thousand, as the fields say.
  if (COMMA_LANGUAGES.includes(language) && /^[^,.]*,[^,.]*$/.test(trimmed)) {
    trimmed = trimmed.replace(',', '.');
  }
  const number = NUMBER_PATTERN.test(trimmed) ? Number(trimmed) : NaN;
  return Number.isFinite(number) ? number : text.trim();
}

// The plant's inputs, made from the core's fields: {key: kind}. A code goes as typed.
export function plantKinds(form) {
  const kinds = {};
  for (const input of form.querySelectorAll('[data-plant-kind]')) kinds[input.name] = input.dataset.plantKind;
  return kinds;
}

// The typed texts of the form, as the link keeps them.
export function typedTexts(form) {
  const texts = {};
  for (const key of [...NUMBER_INPUTS, ...Object.keys(plantKinds(form))]) {
    const text = form.elements[key].value;
    if (text !== '') texts[key] = text;
  }
  // The answer counts only where the design asks the question; the box is shown only there.
  if (form.elements.dividedRunner.checked) texts.dividedRunner = 'true';
  return texts;
}

// The inputs as a URL fragment and back: every typed text as typed, the language, and the
// pinned design's typed texts under "pin.".
export function fragmentOf(texts, language, pinnedTexts) {
  const parameters = new URLSearchParams();
  parameters.set('language', language);
  for (const [key, text] of Object.entries(texts)) parameters.set(key, text);
  for (const [key, text] of Object.entries(pinnedTexts || {})) parameters.set(`pin.${key}`, text);
  return `#${parameters.toString()}`;
}

// Sets the form from a fragment; its language (or null) and its pinned texts (or null).
export function restoreFragment(form, fragment, languages) {
  const parameters = new URLSearchParams(fragment.replace(/^#/, ''));
  for (const key of [...NUMBER_INPUTS, ...Object.keys(plantKinds(form))]) {
    form.elements[key].value = parameters.get(key) ?? '';
  }
  form.elements.dividedRunner.checked = parameters.get('dividedRunner') === 'true';
  const language = parameters.get('language');
  let pinned = null;
  for (const [key, text] of parameters) {
    if (key.startsWith('pin.')) (pinned ??= {})[key.slice(4)] = text;
  }
  return {language: languages.includes(language) ? language : null, pinned};
}

// Typed texts as values, as formValues makes them of the form (`kinds` the plant's inputs).
export function valuesOf(texts, language, kinds = {}) {
  const values = {};
  for (const [key, text] of Object.entries(texts)) {
    if (key === 'dividedRunner') {
      if (text === 'true') values.dividedRunner = true;
    } else if (text.trim() === '') {
      continue;
    } else if (NUMBER_INPUTS.includes(key) || ['number', 'wholeNumber'].includes(kinds[key])) {
      values[key] = typedValue(text, language);
    } else if (key in kinds) {
      values[key] = text.trim();
    }
  }
  return values;
}

// The form's values: {key: number | text | true}, empty inputs left out.
export function formValues(form, language) {
  return valuesOf(typedTexts(form), language, plantKinds(form));
}
