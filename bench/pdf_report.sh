#!/usr/bin/env bash
# The time it takes to make one PDF report: a headless session that designs a divided-runner
# turbine and prints its report to a .pdf sink, against the same session printing to a plain
# printer file; the difference is the PDF document with its drawings page.
#   bench/pdf_report.sh [PROGRAM] [RUNS]   (default build-bench/hydrodesign, 20 runs of each)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
program=$(realpath "${1:-$root/build-bench/hydrodesign}")
runs=${2:-20}
[ -x "$program" ] || { echo "no program at $program: build it first" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf 'E\nxxx4\n5\n300\n56\nxyo\n\nQ\n' >"$work/keys.txt"

nanoseconds() { date +%s%N; }

session() {
  (cd "$work" && rm -f report*.pdf report.prn &&
   "$program" --display=headless --keys=keys.txt --lpt1="$1" --data-dir="$root/data")
}
session report.pdf || { echo "the session did not end at the quit screen (status $?)" >&2; exit 1; }
[ -s "$work/report.pdf" ] || { echo "the session made no PDF report" >&2; exit 1; }

# The runs of the two kinds take turns, and the medians are compared, so that the load of the
# machine weighs on both alike.
pdf_times=() plain_times=()
for _ in $(seq "$runs"); do
  start=$(nanoseconds); session report.pdf; pdf_times+=($(($(nanoseconds) - start)))
  start=$(nanoseconds); session report.prn; plain_times+=($(($(nanoseconds) - start)))
done
median() { printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
pdf=$(median "${pdf_times[@]}")
plain=$(median "${plain_times[@]}")

awk -v p="$pdf" -v t="$plain" -v n="$runs" 'BEGIN {
  printf "one PDF report: %.1f ms (session to a .pdf sink %.1f ms, to a printer file %.1f ms, medians of %d runs)\n",
         (p - t) / 1e6, p / 1e6, t / 1e6, n }'
