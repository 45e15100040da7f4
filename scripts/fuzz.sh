#!/bin/bash
# SPDX-License-Identifier: Apache-2.0
# Builds the libFuzzer targets with clang (build-fuzz/) and runs each for SECONDS, side by
# side, starting from the texts and tables of real runs and from the corpus of earlier runs.
#   scripts/fuzz.sh 20     the short run of the test command
#   scripts/fuzz.sh 600    a long run (docs/fuzzing.md)
#   scripts/fuzz.sh 600 coverage   the same, then the line coverage that the corpora reach
# Prints executions, coverage and crashes per target; fails when any target crashed.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:?usage: scripts/fuzz.sh SECONDS [coverage]}
report=${2:-}
out=build-fuzz

(cd fuzz && cmake --preset fuzz >/dev/null)
# The targets as fuzz/CMakeLists.txt lists them.
IFS=';' read -r -a targets <"$out/fuzz-targets.txt"
cmake --build "$out" -j 8 >/dev/null
rm -rf "$out/seeds"
"$out/write_seeds" "$out/seeds"

pids=()
for target in "${targets[@]}"; do
  rm -rf "$out/artifacts/$target"
  mkdir -p "$out/corpus/$target" "$out/artifacts/$target" "$out/logs"
  "$out/$target" "$out/corpus/$target" "$out/seeds/$target" -max_total_time="$seconds" \
    -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$out/artifacts/$target/" >"$out/logs/$target.log" 2>&1 &
  pids+=($!)
done

failed=0
for i in "${!targets[@]}"; do
  target=${targets[$i]}
  status=0
  wait "${pids[$i]}" || status=$?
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
  cov=$out/coverage
  (cd fuzz && cmake --preset fuzz-coverage >/dev/null)
  cmake --build "$cov" -j 8 >/dev/null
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
