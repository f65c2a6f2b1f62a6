// A sample flow record to download: a year of daily flows in the record's CSV form (a date and
// a flow in l/s), a stream high in spring and low in late summer, to show what a record
// looks like and to try the energy figures with.
const SAMPLE_YEAR = 2021;
const DAYS = 365;
const MEAN_FLOW_LPS = 140, SEASON_LPS = 90, PEAK_DAY = 105;

export function sampleRecord() {
  const lines = ['date,flowLps'];
  const day = new Date(Date.UTC(SAMPLE_YEAR, 0, 1));
  for (let n = 0; n < DAYS; ++n, day.setUTCDate(day.getUTCDate() + 1)) {
    const flow = MEAN_FLOW_LPS + SEASON_LPS * Math.cos((2 * Math.PI * (n - PEAK_DAY)) / DAYS);
    lines.push(`${day.toISOString().slice(0, 10)},${flow.toFixed(1)}`);
  }
  return `${lines.join('\n')}\n`;
}
