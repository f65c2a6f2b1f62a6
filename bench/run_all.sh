#!/usr/bin/env bash
# Builds a release build in build-bench and runs every benchmark once; each prints one figure:
# a full session as a ratio to the bare start-up, the peak memory of a session, the energy,
# plant and penstock-study timings, the calc command's designs per second and its memory on a
# batch, the Python module's designs (where it is built), the call depth over 100 000 passes
# through every calculation, and the idle CPU of the window and terminal front-ends at the
# language prompt (those two when their scripts and tools are there).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DHYDRO_SANITIZE=OFF >/dev/null
cmake --build build-bench >build-bench/build.log 2>&1 || { tail -n 30 build-bench/build.log >&2; exit 1; }
program=$PWD/build-bench/hydrodesign

bench/session_time.sh "$program"
bench/peak_memory.sh "$program"
bench/pdf_report.sh "$program"
bench/energy.sh build-bench
bench/plant.sh build-bench
bench/penstock_study.sh build-bench
bench/calc_batch.sh "$program"
[ -d build-bench/python ] && bench/python_module.sh build-bench
HYDRO_DEPTH_PASSES=${HYDRO_DEPTH_PASSES:-100000} build-bench/hydro_tests \
  --gtest_filter='MenuDepth.*' | grep '^menu depth' || { echo "the menu depth test failed" >&2; exit 1; }
if [ -x bench/idle_cpu_sdl.sh ]; then bench/idle_cpu_sdl.sh --program="$program" | sed 's/^/window: /'; fi
if [ -x bench/idle_cpu_terminal.sh ]; then bench/idle_cpu_terminal.sh "$program" | sed 's/^/terminal: /'; fi
# The browser edition, when it is built (tools/web --single-file) and its test packages are there.
if [ -f build-web/site/hydrodesign.wasm ] && [ -d tests/browser/node_modules ]; then
  bench/web_size.sh
  node bench/web_startup.mjs
  node bench/web_idle_cpu.mjs
  node bench/web_studio.mjs
fi
