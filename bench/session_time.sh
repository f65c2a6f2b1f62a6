#!/usr/bin/env bash
# The time of a complete headless session (the five calculations and a printed turbine report,
# then the quit screen) as a ratio to starting the same program with --version.
#   bench/session_time.sh [PROGRAM] [RUNS]   (default build-bench/hydrodesign, 20 runs of each)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
program=$(realpath "${1:-$root/build-bench/hydrodesign}")
runs=${2:-20}
[ -x "$program" ] || { echo "no program at $program: build it first" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
{ printf 'E\nxxx'; cat "$root/tests/soak/every_calculation.keys"; printf 'Q\n'; } >"$work/keys.txt"

nanoseconds() { date +%s%N; }

session() {
  (cd "$work" && "$program" --display=headless --keys=keys.txt --lpt1=report.prn --lpt2=report2.prn)
}
session || { echo "the session did not end at the quit screen (status $?)" >&2; exit 1; }
[ -s "$work/report.prn" ] || { echo "the session printed no report" >&2; exit 1; }

start=$(nanoseconds)
for _ in $(seq "$runs"); do session; done
sessions=$(($(nanoseconds) - start))
start=$(nanoseconds)
for _ in $(seq "$runs"); do "$program" --version >/dev/null; done
versions=$(($(nanoseconds) - start))

awk -v s="$sessions" -v v="$versions" -v n="$runs" 'BEGIN {
  printf "full session / start-up: %.1f (session %.2f ms, --version %.2f ms, mean of %d runs)\n",
         s / v, s / n / 1e6, v / n / 1e6, n }'
