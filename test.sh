#!/bin/bash
# SPDX-License-Identifier: Apache-2.0
# Builds Velmora and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh test
jobs=$(nproc)

echo "== build and test"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

echo "== the whole suite again with AddressSanitizer, UndefinedBehaviorSanitizer and leak checking"
# The test programs run at build time too (test discovery), so they get the same settings.
# Leaks that the toolkit's own libraries keep until exit are listed in tests/sanitizers/lsan.supp.
# The end-to-end tests run the sanitized program under Xvfb as well: a memory error ends it and
# fails them; its leaks go unchecked there, as the tests end it with SIGTERM.
sanitizers=(ASAN_OPTIONS=detect_leaks=1
  LSAN_OPTIONS=suppressions=$PWD/tests/sanitizers/lsan.supp
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1)
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMORA_SANITIZE=ON \
  -DVELMORA_BUILD_BENCH=OFF >/dev/null
env "${sanitizers[@]}" cmake --build build-asan -j "$jobs"
env "${sanitizers[@]}" ctest --test-dir build-asan --output-on-failure -j "$jobs"

echo "== fuzzing: a short run of each target (scripts/fuzz.sh SECONDS for a long one)"
scripts/fuzz.sh 20

echo "== benchmarks: one quick pass to show they run (scripts/bench.sh measures)"
if ! build/bench/velmora-bench --benchmark_min_time=0.01 >build/bench/quick.log 2>&1; then
  cat build/bench/quick.log >&2
  exit 1
fi
