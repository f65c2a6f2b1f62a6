// The native program run headless on a key script: its transcript and screenshots, to hold the
// browser edition against.
import {execFileSync} from 'node:child_process';
import {mkdtempSync, readFileSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';

const EXIT_SCRIPT_USED_UP = 3;

export function nativeBinary() {
  const binary = process.env.HYDRO_NATIVE_BINARY;
  if (!binary) throw new Error('HYDRO_NATIVE_BINARY must name the native hydrodesign (tools/test-browser sets it)');
  return binary;
}

// Runs the keys; returns {directory, waits: [{header, rows}]} (the screenshots are
// directory/NNNN.png).
export function runNative(keys, dataDirectory) {
  const directory = mkdtempSync(join(tmpdir(), 'hydrodesign-native-'));
  writeFileSync(join(directory, 'keys.txt'), keys);
  try {
    execFileSync(nativeBinary(), [
      '--display=headless', `--keys=${join(directory, 'keys.txt')}`,
      `--transcript=${join(directory, 'transcript.txt')}`, `--screenshot-dir=${directory}`,
      `--data-dir=${dataDirectory}`, '--lpt1=lpt1.prn', '--lpt2=lpt2.prn',
    ], {cwd: directory, stdio: 'ignore'});
  } catch (error) {
    if (error.status !== EXIT_SCRIPT_USED_UP) throw error;
  }
  return {directory, waits: parseTranscript(readFileSync(join(directory, 'transcript.txt'), 'utf8'))};
}

export function parseTranscript(text) {
  const waits = [];
  for (const line of text.split('\n')) {
    if (line.startsWith('=== ')) {
      waits.push({header: line, rows: []});
    } else if (waits.length && waits.at(-1).rows.length < 30) {
      waits.at(-1).rows.push(line);
    }
  }
  return waits;
}
