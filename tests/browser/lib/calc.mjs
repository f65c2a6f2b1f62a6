// The native `hydrodesign calc` run on cases, to hold the studio page against.
import {spawnSync} from 'node:child_process';

import {nativeBinary} from './native.mjs';

// The command's statuses when it wrote every record: all computed, or some refused.
const WROTE_EVERY_RECORD = [0, 4];

// Runs the calculation on the cases (one JSON Lines case each); its output as text.
export function nativeCalcText(calculation, cases, {format = 'json', language = 'en'} = {}) {
  const run = spawnSync(nativeBinary(), [
    'calc', calculation, '--input=-', '--input-format=jsonl', `--format=${format}`,
    `--language=${language}`,
  ], {input: cases.map((c) => JSON.stringify(c)).join('\n') + '\n', encoding: 'utf8'});
  if (!WROTE_EVERY_RECORD.includes(run.status)) {
    throw new Error(`calc ${calculation} ended with status ${run.status}: ${run.stderr}`);
  }
  return run.stdout;
}

// A case read from a file has its line before an error's message; the studio's one case has
// none.
export function messageOf(record) {
  const problem = record.refusal || record.error;
  return problem.message.replace(/^line [0-9]+: /, '');
}

// The records the calculation writes for the cases, in order.
export function nativeCalc(calculation, cases, options) {
  return nativeCalcText(calculation, cases, options).split('\n').filter(Boolean)
      .map((line) => JSON.parse(line));
}
