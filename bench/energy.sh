#!/usr/bin/env bash
# The time the energy figures take (bench/energy_bench.cpp): one design over a 100-year daily
# record, and the width study of the site alone over a 20-year one. Goals: under 10 ms and
# under 100 ms.
#   bench/energy.sh [BUILD_DIR] [RUNS]   (default build-bench, a release build made if missing)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-bench}
runs=${2:-21}
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DHYDRO_SANITIZE=OFF >/dev/null
fi
cmake --build "$build" --target energy_bench >/dev/null
"$build/energy_bench" "$runs"
