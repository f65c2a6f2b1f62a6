// The calculation core, compiled to WebAssembly, as the studio reaches it: one exported
// function that takes a request record and answers with the record `hydrodesign calc` writes.
// The answer text is kept as it came, for the exports.
export function openCore(module) {
  const studio = module._hydro_studio_open();
  const calculate = module.cwrap('hydro_calculate', 'number', ['number', 'string']);
  return {
    // The answer as text (one JSON record, or a CSV header and row).
    answerText(request) {
      const pointer = calculate(studio, JSON.stringify(request));
      const text = module.UTF8ToString(pointer);
      module._free(pointer);
      return text;
    },
    answer(request) {
      return JSON.parse(this.answerText(request));
    },
  };
}
