#!/usr/bin/env bash
# The Python module beside the calc command: 100 000 random turbine designs from numpy arrays
# to a DataFrame on one core (median of 5 runs), then the same sites through `hydrodesign calc`
# from CSV to CSV.
#   bench/python_module.sh [BUILD]   (default build-bench, a release build with the module)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath "${1:-$root/build-bench}")
[ -d "$build/python" ] || { echo "no module in $build/python: build it first" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
PYTHONPATH=$build/python taskset -c 0 /usr/bin/python3 - "$work/cases.csv" <<'PY'
import sys, time
import numpy as np
import hydrodesign
n = 100_000
random = np.random.default_rng(1)
heads, flows = random.uniform(3, 75, n).round(2), random.uniform(50, 650, n).round(1)
with open(sys.argv[1], "w") as out:
    out.write("grossHeadM,designFlowLps\n")
    out.writelines(f"{h},{q}\n" for h, q in zip(heads, flows))
times = []
for _ in range(5):
    start = time.perf_counter()
    frame = hydrodesign.turbine(gross_head_m=heads, design_flow_lps=flows)
    times.append(time.perf_counter() - start)
print(f"python module: {n} turbine designs from numpy arrays to a DataFrame in "
      f"{sorted(times)[2]:.3f} s on one core ({frame.shape[1]} columns)")
PY
start=$(date +%s%N)
status=0
taskset -c 0 "$build/hydrodesign" calc turbine --input="$work/cases.csv" --format=csv >"$work/out.csv" || status=$?
[ "$status" -eq 0 ] || [ "$status" -eq 4 ] || { echo "calc ended with status $status" >&2; exit 1; }
awk -v t=$(($(date +%s%N) - start)) 'BEGIN { printf "calc command: the same sites from CSV to CSV in %.3f s on one core\n", t / 1e9 }'
