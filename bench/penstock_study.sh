#!/usr/bin/env bash
# The time the penstock study takes (bench/penstock_study_bench.cpp): every diameter of a site,
# each a whole plant, over a 20-year daily record. Goal: at most 200 ms.
#   bench/penstock_study.sh [BUILD_DIR] [RUNS]   (default build-bench, a release build made if missing)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-bench}
runs=${2:-21}
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DHYDRO_SANITIZE=OFF >/dev/null
fi
cmake --build "$build" --target penstock_study_bench >/dev/null
"$build/penstock_study_bench" "$runs"
