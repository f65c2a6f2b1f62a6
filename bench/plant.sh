#!/usr/bin/env bash
# The time the plant takes (bench/plant_bench.cpp): one whole plant over a 30-year daily record,
# and the plant's width study over a 20-year one. Goals: at most 15 ms and at most 150 ms.
#   bench/plant.sh [BUILD_DIR] [RUNS]   (default build-bench, a release build made if missing)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-bench}
runs=${2:-21}
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DHYDRO_SANITIZE=OFF >/dev/null
fi
cmake --build "$build" --target plant_bench >/dev/null
"$build/plant_bench" "$runs"
