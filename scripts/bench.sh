#!/bin/bash
# SPDX-License-Identifier: Apache-2.0
# Measures Velmora with velmora-bench (RelWithDebInfo build in build-rel/, Qt's offscreen
# platform): every benchmark at device pixel ratio 1, the run with its repaint also at 2; ten
# repetitions each. Then the figures against their targets, from the fastest repetition (other
# work on the machine only adds time) with the median beside it. JSON results are kept in
# build-rel/bench/. Usage: scripts/bench.sh
set -euo pipefail
cd "$(dirname "$0")/.."
build=build-rel
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target velmora-bench >/dev/null
bench=$build/bench/velmora-bench
common=(--benchmark_repetitions=10 --benchmark_report_aggregates_only=true
  --benchmark_out_format=json)
"$bench" "${common[@]}" --benchmark_out="$build/bench/scale1.json"
"$bench" --scale=2 --benchmark_filter=ExecuteAndRepaint "${common[@]}" \
  --benchmark_out="$build/bench/scale2.json"

python3 - "$build/bench/scale1.json" "$build/bench/scale2.json" <<'PY'
import json
import sys

aggregates = {}
for path, scale in zip(sys.argv[1:], (1, 2)):
    for b in json.load(open(path))["benchmarks"]:
        if b.get("run_type") == "aggregate":
            aggregates[(b["run_name"], scale, b["aggregate_name"])] = b


def ms(name, scale=1, statistic="min"):
    b = aggregates[(name, scale, statistic)]
    factor = {"ns": 1e-6, "us": 1e-3, "ms": 1.0}[b["time_unit"]]
    return b["real_time"] * factor


def counter(name, key, statistic="min"):
    return aggregates[(name, 1, statistic)][key]


cold = "BM_ColdStart/%s/iterations:20/manual_time"
rows = [
    ("CX execute + repaint, scale 2", lambda s: ms("BM_ExecuteAndRepaint/CX", 2, s), 1.67, "ms"),
    ("cold start-up, Form1 / bare window",
     lambda s: ms(cold % "Form1", 1, s) / ms(cold % "BareWindow", 1, s), 1.15, "x"),
    ("warm start-up, Form1 / bare window",
     lambda s: ms("BM_WarmStart/Form1", 1, s) / ms("BM_WarmStart/BareWindow", 1, s), 1.15, "x"),
    ("resident memory at the first frame, ratio",
     lambda s: counter(cold % "Form1", "rss_first_frame_kib", s) /
     counter(cold % "BareWindow", "rss_first_frame_kib", s), 1.2, "x"),
    ("resident memory once started, ratio",
     lambda s: counter(cold % "Form1", "rss_kib", s) / counter(cold % "BareWindow", "rss_kib", s),
     1.2, "x"),
]
print("\n%-40s %10s %10s %8s" % ("target", "fastest", "median", "limit"))
for what, value, limit, unit in rows:
    fastest, middle = value("min"), value("median")
    print("%-40s %9.2f%s %9.2f%s %7.2f%s  %s" % (what, fastest, unit, middle, unit, limit, unit,
                                                "met" if fastest <= limit else "MISSED"))
print("\nfor comparison, a bare window whose button has a Japanese caption:")
print("  cold start-up Form1 / it %.2fx, resident memory %.2fx" % (
    ms(cold % "Form1") / ms(cold % "BareWindowJapanese"),
    counter(cold % "Form1", "rss_kib") / counter(cold % "BareWindowJapanese", "rss_kib")))
PY
