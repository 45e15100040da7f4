#!/bin/bash
# SPDX-License-Identifier: Apache-2.0
# Measures Velmora with velmora-bench (RelWithDebInfo build in build-rel/, Qt's offscreen
# platform) and judges each target as a ratio to a floor measured in the same run: every
# benchmark at device pixel ratio 1, and the replays, the expose and the run with its repaint
# again at 1.5 and 2. Thirty short repetitions each, interleaved at random so that the
# machine's load falls on a target and its floor alike; ratios are of the fastest repetitions
# (other work on the machine only adds time), with the ratio of the medians beside them. A
# missed target is reported, not failed; a missing or failed benchmark fails. The benchmarks'
# own output and JSON results are kept in build-rel/bench/. Usage: scripts/bench.sh
set -euo pipefail
cd "$(dirname "$0")/.."
build=build-rel
cmake --preset benchmark >/dev/null
cmake --build --preset benchmark >/dev/null
bench=$build/bench/velmora-bench
common=(--benchmark_repetitions=30 --benchmark_min_time=0.05 --benchmark_report_aggregates_only=true
  --benchmark_enable_random_interleaving=true --benchmark_out_format=json)
scaled='StripReplay|ReplayFloor|Expose|ExecuteAndRepaint'
run() {
  local scale=$1
  shift
  if ! "$bench" --scale="$scale" "$@" "${common[@]}" --benchmark_out="$build/bench/scale$scale.json" \
    >"$build/bench/scale$scale.log" 2>&1; then
    cat "$build/bench/scale$scale.log" >&2
    echo "velmora-bench failed at scale $scale" >&2
    exit 1
  fi
}
run 1
run 1.5 --benchmark_filter="$scaled"
run 2 --benchmark_filter="$scaled"

python3 - "$build/bench" <<'PY'
import json
import sys

folder = sys.argv[1]
scales = ("1", "1.5", "2")
aggregates = {}
errors = []
for scale in scales:
    for b in json.load(open("%s/scale%s.json" % (folder, scale)))["benchmarks"]:
        if b.get("error_occurred"):
            errors.append("%s at scale %s: %s" % (b["name"], scale, b.get("error_message")))
        if b.get("run_type") == "aggregate":
            aggregates[(b["run_name"], scale, b["aggregate_name"])] = b
if errors:
    sys.exit("velmora-bench failed:\n  " + "\n  ".join(errors))


def entry(name, scale, statistic):
    key = (name, scale, statistic)
    if key not in aggregates:
        sys.exit("velmora-bench: no result for %s at scale %s" % (name, scale))
    return aggregates[key]


def ms(name, scale, statistic):
    b = entry(name, scale, statistic)
    return b["real_time"] * {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[b["time_unit"]]


def kib(counter):
    return lambda name, scale, statistic: entry(name, scale, statistic)[counter]


cold = "BM_ColdStart/%s/iterations:5/manual_time"
form, floor = cold % "Form1", cold % "BareWindowJapanese"
# (target, measure, benchmark, floor benchmark, scale, limit)
targets = [
    ("cold start-up to the first frame", ms, form, floor, "1", 1.10),
    ("resident memory at the first frame", kib("rss_first_frame_kib"), form, floor, "1", 1.10),
    ("resident memory once started", kib("rss_kib"), form, floor, "1", 1.10),
]
for scale in scales:
    for circuit in ("CZ", "CX"):
        targets.append(("%s strip replay, ratio %s" % (circuit, scale), ms,
                        "BM_StripReplay/" + circuit, "BM_ReplayFloor/" + circuit, scale, 1.25))
targets.append(("CX run with its repaint, ratio 2", ms, "BM_ExecuteAndRepaint/CX",
                "BM_ReplayFloor/CX", "2", 2.0))
for scale in scales:
    targets.append(("CX expose of Picture2, ratio %s" % scale, ms, "BM_Expose/CX",
                    "BM_ReplayFloor/CX", scale, 0.25))


def unit(measure):
    return "KiB" if measure is not ms else "ms"


print("\nEach target against its floor, from the fastest repetitions of this run.")
print("floors: start-up and memory BareWindowJapanese (cold), replay BM_ReplayFloor/<circuit>")
print("%-36s %13s %13s %7s %7s %7s" % ("target", "measured", "floor", "ratio", "limit", "median"))
for what, measure, name, floorName, scale, limit in targets:
    value, bound = measure(name, scale, "min"), measure(floorName, scale, "min")
    median = measure(name, scale, "median") / measure(floorName, scale, "median")
    ratio = value / bound
    print("%-36s %9.3f %-3s %9.3f %-3s %6.2fx %6.2fx %6.2fx  %s" %
          (what, value, unit(measure), bound, unit(measure), ratio, limit, median,
           "met" if ratio <= limit else "missed"))

print("\nfor information (fastest repetitions):")
for circuit in ("CZ", "CX"):
    run, alone = ms("BM_Execute/" + circuit, "1", "min"), ms("BM_RunFloor/" + circuit, "1", "min")
    print("  %s click %.3f ms against the run floor (simulation and table text) %.3f ms: %.2fx" %
          (circuit, run, alone, run / alone))
print("  cold start-up Form1 %.1f ms, bare window %.1f ms (Latin caption), %.1f ms (Japanese), "
      "%.1f ms (Form1's four Japanese captions): Form1 / it %.2fx" %
      (ms(form, "1", "min"), ms(cold % "BareWindow", "1", "min"), ms(floor, "1", "min"),
       ms(cold % "BareWindowCaptions", "1", "min"),
       ms(form, "1", "min") / ms(cold % "BareWindowCaptions", "1", "min")))
print("  CX run with its repaint %.3f ms at ratio 1, %.3f ms at 1.5, %.3f ms at 2" %
      tuple(ms("BM_ExecuteAndRepaint/CX", s, "min") for s in scales))
PY
