#!/usr/bin/env bash
# The calc command on a batch: 100 000 random turbine cases from CSV to JSON Lines on one core
# (its designs per second, and how many times faster that is than one headless dialogue session
# per design), then the peak memory of 1 000 and of 1 000 000 cases, which streaming keeps the
# same. Needs GNU time.
#   bench/calc_batch.sh [PROGRAM] [CASES]   (default build-bench/hydrodesign, 100000 cases)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
program=$(realpath "${1:-$root/build-bench/hydrodesign}")
cases=${2:-100000}
[ -x "$program" ] || { echo "no program at $program: build it first" >&2; exit 2; }
[ -x /usr/bin/time ] || { echo "GNU time is not installed (Debian package: time)" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# COUNT random sites: heads of 3 to 75 m, flows of 50 to 650 l/s, a typed width for one in four.
random_cases() {  # COUNT SEED
  awk -v n="$1" -v seed="$2" 'BEGIN {
    srand(seed)
    print "grossHeadM,designFlowLps,runnerWidthCm"
    for (i = 0; i < n; i++) {
      width = rand() < 0.25 ? int(6 + rand() * 60) : ""
      printf "%.2f,%.1f,%s\n", 3 + rand() * 72, 50 + rand() * 600, width
    }
  }'
}

random_cases "$cases" 1 >"$work/cases.csv"
one_core() { taskset -c 0 "$@"; }
run_batch() {  # INPUT OUTPUT: the batch's status is 4 when some designs are refused
  local status=0
  one_core "$program" calc turbine --input="$1" >"$2" || status=$?
  [ "$status" -eq 0 ] || [ "$status" -eq 4 ] || { echo "calc ended with status $status" >&2; exit 1; }
}
nanoseconds() { date +%s%N; }

run_batch "$work/cases.csv" "$work/records.jsonl"  # once to warm the caches
start=$(nanoseconds)
run_batch "$work/cases.csv" "$work/records.jsonl"
batch=$(($(nanoseconds) - start))
records=$(wc -l <"$work/records.jsonl")
[ "$records" -eq "$cases" ] || { echo "$records records for $cases cases" >&2; exit 1; }

# One dialogue session per design: start-up, one turbine design, no report, quit.
printf 'E\nxxx4\n20\n100\n9\nxyN\nQ\n' >"$work/session.keys"
sessions=20
start=$(nanoseconds)
for _ in $(seq "$sessions"); do
  (cd "$work" && one_core "$program" --display=headless --keys=session.keys)
done
session=$((($(nanoseconds) - start) / sessions))

awk -v b="$batch" -v n="$cases" -v s="$session" 'BEGIN {
  printf "calc batch: %d turbine designs in %.3f s on one core: %.0f designs/s, %.0f times one dialogue session per design (%.2f ms a session)\n",
         n, b / 1e9, n / (b / 1e9), s * n / b, s / 1e6 }'

peak() {  # COUNT: the peak resident memory, KiB
  random_cases "$1" 2 >"$work/peak.csv"
  /usr/bin/time -f '%M' -o "$work/rss.txt" "$program" calc turbine --input="$work/peak.csv" \
    >/dev/null || true
  tail -n 1 "$work/rss.txt"  # after the line GNU time adds for a status other than 0
}
small=$(peak 1000)
large=$(peak 1000000)
awk -v s="$small" -v l="$large" 'BEGIN {
  printf "calc peak memory: %.1f MiB for 1 000 cases, %.1f MiB for 1 000 000 (%+.2f MiB)\n",
         s / 1024, l / 1024, (l - s) / 1024 }'
