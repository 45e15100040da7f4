#!/bin/bash
# SPDX-License-Identifier: Apache-2.0
# Builds Velmora and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh test
jobs=$(nproc)

echo "== build and test"
# Tests and benchmarks are asked for explicitly: a folder that ./run.sh made has them off.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON \
  -DVELMORA_BUILD_BENCH=ON >/dev/null
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

echo "== the whole suite again with AddressSanitizer, UndefinedBehaviorSanitizer and leak checking"
# The sanitizer options and leak suppressions are compiled into the sanitized programs
# (cmake/SanitizerDefaults.cmake), so the suite runs here without any from the environment, as it
# does for anyone who calls ctest on build-asan. The end-to-end tests run the sanitized program
# under Xvfb as well: a memory error ends it and fails them; its leaks go unchecked there, as the
# tests end it with SIGTERM.
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMORA_SANITIZE=ON \
  -DBUILD_TESTING=ON -DVELMORA_BUILD_BENCH=OFF >/dev/null
unset ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS
cmake --build build-asan -j "$jobs"
ctest --test-dir build-asan --output-on-failure -j "$jobs"

echo "== fuzzing: a short run of each target (scripts/fuzz.sh SECONDS for a long one)"
scripts/fuzz.sh 20

echo "== benchmarks: one quick pass to show they run (scripts/bench.sh measures)"
if ! build/bench/velmora-bench --benchmark_min_time=0.01 >build/bench/quick.log 2>&1; then
  cat build/bench/quick.log >&2
  exit 1
fi
