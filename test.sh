#!/bin/bash
# SPDX-License-Identifier: Apache-2.0
# Builds Velmora and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh test
# VELMORA_JOBS processors (default: all) for every build and for ctest; each preset
# (CMakePresets.json) builds in its own folder, build-<preset>/.
source scripts/presets.sh
export CTEST_PARALLEL_LEVEL=$VELMORA_JOBS

echo "== build and test (build-default/; it builds and tests the page in a browser too)"
velmora_configure default
cmake --build --preset default -j "$VELMORA_JOBS"
ctest --preset default -j "$VELMORA_JOBS"

echo "== the whole suite again with AddressSanitizer, UndefinedBehaviorSanitizer and leak checking"
# The sanitizer options and leak suppressions are compiled into the sanitized programs
# (cmake/SanitizerDefaults.cmake), so the suite runs here without any from the environment, as it
# does for anyone who calls ctest on build-sanitized. The sanitized window runs under Xvfb too,
# so that a memory error a real display brings out ends it; the heavy end-to-end tests (a window
# manager, a screen reader, browsers, an office suite) run once, in the default build above: a
# sanitized build does not add them.
unset ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS
velmora_configure sanitized
cmake --build --preset sanitized -j "$VELMORA_JOBS"
ctest --preset sanitized -j "$VELMORA_JOBS"

echo "== fuzzing: a short run of each target (scripts/fuzz.sh SECONDS for a long one)"
scripts/fuzz.sh 20

echo "== benchmarks: one quick pass to show they run (scripts/bench.sh measures)"
if ! build-default/bench/velmora-bench --benchmark_min_time=0.01 >build-default/bench/quick.log 2>&1; then
  cat build-default/bench/quick.log >&2
  exit 1
fi
