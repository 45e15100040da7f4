#!/bin/bash
# SPDX-License-Identifier: Apache-2.0
# Builds Velmora and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh test
# The presets (CMakePresets.json) say how each build is configured; ctest runs as many tests at
# once as there are processors.
export CTEST_PARALLEL_LEVEL=${CTEST_PARALLEL_LEVEL:-$(nproc)}

echo "== the page in a browser, built by emscripten in a folder of its own"
scripts/web.sh build-web

echo "== build and test"
# Tests and benchmarks are asked for explicitly: a folder that ./run.sh made has them off.
cmake --workflow --preset default

echo "== the whole suite again with AddressSanitizer, UndefinedBehaviorSanitizer and leak checking"
# The sanitizer options and leak suppressions are compiled into the sanitized programs
# (cmake/SanitizerDefaults.cmake), so the suite runs here without any from the environment, as it
# does for anyone who calls ctest on build-asan. The end-to-end tests run the sanitized program
# under Xvfb as well: a memory error ends it and fails them; its leaks go unchecked there, as the
# tests end it with SIGTERM.
unset ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS
cmake --workflow --preset sanitized

echo "== fuzzing: a short run of each target (scripts/fuzz.sh SECONDS for a long one)"
scripts/fuzz.sh 20

echo "== benchmarks: one quick pass to show they run (scripts/bench.sh measures)"
if ! build/bench/velmora-bench --benchmark_min_time=0.01 >build/bench/quick.log 2>&1; then
  cat build/bench/quick.log >&2
  exit 1
fi
