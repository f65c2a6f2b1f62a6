#!/usr/bin/env bash
# The peak resident memory of a complete headless session (the five calculations and a printed
# turbine report), measured with GNU time.
#   bench/peak_memory.sh [PROGRAM]   (default build-bench/hydrodesign)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
program=$(realpath "${1:-$root/build-bench/hydrodesign}")
[ -x "$program" ] || { echo "no program at $program: build it first" >&2; exit 2; }
[ -x /usr/bin/time ] || { echo "GNU time is not installed (Debian package: time)" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
{ printf 'E\nxxx'; cat "$root/tests/soak/every_calculation.keys"; printf 'Q\n'; } >"$work/keys.txt"
(cd "$work" && /usr/bin/time -f '%M' -o rss.txt \
  "$program" --display=headless --keys=keys.txt --lpt1=report.prn --lpt2=report2.prn)
[ -s "$work/report.prn" ] || { echo "the session printed no report" >&2; exit 1; }
awk '{ printf "peak memory of a full session: %.1f MiB (%d KiB resident)\n", $1 / 1024, $1 }' "$work/rss.txt"
