// The calculation core, compiled to WebAssembly, as the studio reaches it: one exported
// function that takes a request record and answers with a record (see studio_answer.hpp).
// A request is handed over in memory allocated for it, not on the program's stack: a flow
// record's text may be many megabytes.
export function openCore(module) {
  const studio = module._hydro_studio_open();
  const calculate = module.cwrap('hydro_calculate', 'number', ['number', 'number']);
  return {
    // The answer as text (one JSON record, or a CSV header and row).
    answerText(request) {
      const text = JSON.stringify(request);
      const size = module.lengthBytesUTF8(text) + 1;
      const given = module._malloc(size);
      if (!given) throw new Error('no memory left for the request');
      try {
        module.stringToUTF8(text, given, size);
        const pointer = calculate(studio, given);
        if (!pointer) throw new Error('no memory left for the answer');
        const answer = module.UTF8ToString(pointer);
        module._free(pointer);
        return answer;
      } finally {
        module._free(given);
      }
    },
    answer(request) {
      return JSON.parse(this.answerText(request));
    },
  };
}
