#!/bin/bash
# SPDX-License-Identifier: Apache-2.0
# Builds the libFuzzer targets with clang (fuzz/CMakePresets.json: build-fuzz/) and runs each for
# SECONDS, VELMORA_JOBS of them side by side, starting from the texts and tables of real runs and from the corpus of earlier runs.
#   scripts/fuzz.sh 20     the short run of the test command
#   scripts/fuzz.sh 600    a long run (docs/fuzzing.md)
#   scripts/fuzz.sh 600 coverage   the same, then the line coverage that the corpora reach
# Prints executions, coverage and crashes per target; fails when any target crashed.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:?usage: scripts/fuzz.sh SECONDS [coverage]}
report=${2:-}
out=build-fuzz
source scripts/presets.sh

velmora_configure fuzz
# The targets as fuzz/CMakeLists.txt lists them.
IFS=';' read -r -a targets <"$out/fuzz-targets.txt"
(cd fuzz && cmake --build --preset fuzz -j "$VELMORA_JOBS" >/dev/null)
rm -rf "$out/seeds"
"$out/write_seeds" "$out/seeds"

for target in "${targets[@]}"; do
  # At most VELMORA_JOBS at once: wait for one of the running targets to end. Each leaves its
  # exit status in a file.
  while (($(jobs -pr | wc -l) >= VELMORA_JOBS)); do wait -n || true; done
  rm -rf "$out/artifacts/$target"
  mkdir -p "$out/corpus/$target" "$out/artifacts/$target" "$out/logs"
  (
    status=0
    "$out/$target" "$out/corpus/$target" "$out/seeds/$target" -max_total_time="$seconds" \
      -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$out/artifacts/$target/" >"$out/logs/$target.log" 2>&1 || status=$?
    echo "$status" >"$out/logs/$target.status"
  ) &
done
wait

failed=0
for target in "${targets[@]}"; do
  status=$(cat "$out/logs/$target.status")
  log=$out/logs/$target.log
  runs=$(sed -n 's/^stat::number_of_executed_units: //p' "$log")
  coverage=$(grep -o 'cov: [0-9]* ft: [0-9]* corp: [0-9]*' "$log" | tail -1 || true)
  crashes=$(find "$out/artifacts/$target" -type f | wc -l)
  echo "fuzz $target: ${runs:-0} executions in ${seconds}s, ${coverage:-no coverage}, $crashes crash files, exit $status"
  if ((status != 0)); then
    failed=1
    grep -E 'ERROR|property broken|SUMMARY|Test unit written' "$log" | head -20 >&2 || true
  fi
done

if [[ $report == coverage ]]; then
  # The corpora replayed once by a build that records source coverage.
  cov=build-fuzz-coverage
  velmora_configure fuzz-coverage
  (cd fuzz && cmake --build --preset fuzz-coverage -j "$VELMORA_JOBS" >/dev/null)
  profiles=()
  for target in "${targets[@]}"; do
    LLVM_PROFILE_FILE="$cov/$target.profraw" "$cov/$target" -runs=0 "$out/corpus/$target" \
      "$out/seeds/$target" >/dev/null 2>&1
    profiles+=("$cov/$target.profraw")
  done
  llvm-profdata merge -sparse "${profiles[@]}" -o "$cov/all.profdata"
  objects=()
  for target in "${targets[@]:1}"; do objects+=(-object "$cov/$target"); done
  llvm-cov report "$cov/${targets[0]}" "${objects[@]}" -instr-profile="$cov/all.profdata" \
    "$PWD/sim" "$PWD/draw" "$PWD/tools/ExportArguments.cpp" "$PWD/export/Printable.cpp"
fi
exit "$failed"
