#!/bin/bash
# SPDX-License-Identifier: Apache-2.0
# Measures Velmora and judges each target as a ratio to a floor measured in the same run
# (RelWithDebInfo build of the "benchmark" preset in build-benchmark/):
# - start-up: the real velmora under a private Xvfb, from the moment it is started to the first
#   painted pixel of its mapped window (velmora-startwatch, X Damage), a new process each time,
#   against velmora-bare-window (Form1's size and font with only its four captioned buttons),
#   the two in random order in every repetition, with a session bus when dbus-run-session is
#   there, as on a desktop; resident memory at that pixel and a second later;
# - velmora-bench on Qt's offscreen platform: the strip replay against the old renderer, the
#   run with its repaint on the user's path against the replay floor, the expose of a quarter
#   of Picture2 against a memcpy of as many bytes; at device pixel ratio 1, and 1.5 and 2 for
#   what the ratio changes; thirty short repetitions interleaved at random;
# - instruction counts from callgrind beside the times, which the machine's load does not move;
# - the page (built by scripts/web.sh into build-benchmark/web-page/) in headless Chromium, timed
#   inside the page by bench/page_bench.py: a CX run, a view step and the load to Ready,
#   unthrottled and at 4x throttling, each beside its floor; its size raw and gzipped.
# Ratios are of the fastest repetitions (other work on the machine only adds time), the ratio
# of the medians beside them. A missed target is reported, not failed; a missing or failed
# benchmark fails. Output and JSON are kept in build-benchmark/bench/.
#   scripts/bench.sh                    REPS=N for N start-up repetitions (default 20),
#                                       PAGE_SAMPLES=N for N samples a page figure (default 60)
# To compare with an earlier build, VELMORA_BEFORE=FOLDER names its build folder (with velmora and
# a velmora-bench of these benchmarks): it is measured in the same run, each part right after
# this build's, and its figures are printed beside.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/presets.sh
build=build-benchmark
reps=${REPS:-20}
velmora_configure benchmark
cmake --build --preset benchmark -j "$VELMORA_JOBS" >/dev/null
page=$build/web-page
scripts/web.sh "$page" >/dev/null
out=$build/bench
bench=$out/velmora-bench
common=(--benchmark_repetitions=30 --benchmark_min_time=0.05 --benchmark_report_aggregates_only=true
  --benchmark_enable_random_interleaving=true --benchmark_out_format=json)
scaled='StripReplay|ReplayFloor|Expose|CopyFloor|ExecuteAndRepaint'
before=${VELMORA_BEFORE:-}
benches=("now=$bench")
[[ -n $before ]] && benches+=("before=$before/bench/velmora-bench")
run() {
  local scale=$1 entry
  shift
  for entry in "${benches[@]}"; do
    local name=${entry%%=*} file=$out/${entry%%=*}.scale$scale
    if ! "${entry#*=}" --scale="$scale" "$@" "${common[@]}" --benchmark_out="$file.json" \
      >"$file.log" 2>&1; then
      cat "$file.log" >&2
      echo "velmora-bench ($name) failed at scale $scale" >&2
      exit 1
    fi
  done
}
run 1
run 1.5 --benchmark_filter="$scaled"
run 2 --benchmark_filter="$scaled"

# Start-up under a private X server with no window manager: the map is the program's own.
display=:$((90 + RANDOM % 400))
Xvfb "$display" -screen 0 1600x1200x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
for _ in $(seq 50); do
  DISPLAY=$display xdpyinfo >/dev/null 2>&1 && break
  sleep 0.1
done
programs=("velmora=$build/app/velmora" "bare=$out/velmora-bare-window")
[[ -n $before ]] && programs+=("before=$before/app/velmora")
session=()
command -v dbus-run-session >/dev/null && session=(dbus-run-session --)
export DISPLAY=$display programs_list="${programs[*]}" reps watch=$out/velmora-startwatch
"${session[@]}" bash -c '
  read -r -a programs <<<"$programs_list"
  for ((i = 0; i < reps; i++)); do
    for entry in $(printf "%s\n" "${programs[@]}" | shuf); do
      echo "${entry%%=*} $("$watch" -- "${entry#*=}" 2>/dev/null)"
    done
  done' >"$out/startup.txt" 2>/dev/null

# Instructions: each benchmark's timed part alone (its Measured... function), and the start-up
# up to the first image put to the X server.
count() {
  local scale=$1 filter=$2 toggle=$3 file=$out/callgrind.$4 program=${5:-$bench}
  valgrind --tool=callgrind --callgrind-out-file="$file" --toggle-collect="$toggle" "$program" \
    --scale="$scale" --benchmark_filter="$filter" --benchmark_min_time=0.0001 \
    --benchmark_format=json >"$file.json" 2>/dev/null
  echo "$4 $(callgrind_annotate "$file" 2>/dev/null | awk '/PROGRAM TOTALS/ {gsub(",", "", $1); print $1}') $(python3 -c 'import json,sys; print(sum(b["iterations"] for b in json.load(open(sys.argv[1]))["benchmarks"]))' "$file.json")"
}
startCount() {
  local name=$1 program=$2 file=$out/callgrind.start.$1
  rm -f "$file" "$file".*
  DISPLAY=$display timeout 60 valgrind --tool=callgrind --callgrind-out-file="$file" \
    --dump-before=xcb_shm_put_image --dump-before=xcb_put_image "$program" >/dev/null 2>&1 &
  local pid=$!
  for _ in $(seq 600); do
    ls "$file".* >/dev/null 2>&1 && break
    sleep 0.1
  done
  sleep 1
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  local first
  first=$(ls "$file".* 2>/dev/null | sort -t. -k4 -n | head -1)
  echo "start-$name $(callgrind_annotate "$first" 2>/dev/null | awk '/PROGRAM TOTALS/ {gsub(",", "", $1); print $1}') 1"
}
# VELMORA_JOBS at a time: each is a whole process under valgrind.
counters=()
counting() {
  while ((${#counters[@]} >= VELMORA_JOBS)); do
    wait "${counters[0]}"
    counters=("${counters[@]:1}")
  done
  counted=$((counted + 1))
  "$@" >"$out/count.$counted" &
  counters+=($!)
}
counted=0
rm -f "$out"/count.*
for scale in 1 1.5 2; do
  for circuit in CZ CX; do
    counting count "$scale" "StripReplay/$circuit\$" '*MeasuredReplay<velmora::QPainterSurface>*' \
      "replay.$circuit.$scale"
    counting count "$scale" "ReplayFloor/$circuit\$" '*MeasuredReplay<velmora::bench::FloorSurface>*' \
      "floor.$circuit.$scale"
  done
done
counting count 2 'ExecuteAndRepaint/CX$' '*MeasuredRunAndRepaint*' run.CX.2
counting count 2 'Expose/CX_quarter$' '*MeasuredExpose*' expose.CX.2
counting startCount velmora "$build/app/velmora"
counting startCount bare "$out/velmora-bare-window"
if [[ -n $before ]]; then
  for scale in 1 2; do
    counting count "$scale" 'StripReplay/CX$' '*MeasuredReplay<velmora::QPainterSurface>*' \
      "before.replay.CX.$scale" "$before/bench/velmora-bench"
  done
  counting count 2 'ExecuteAndRepaint/CX$' '*MeasuredRunAndRepaint*' before.run.CX.2 \
    "$before/bench/velmora-bench"
  counting count 2 'Expose/CX_quarter$' '*MeasuredExpose*' before.expose.CX.2 \
    "$before/bench/velmora-bench"
  counting startCount before "$before/app/velmora"
fi
for pid in "${counters[@]}"; do wait "$pid"; done
cat "$out"/count.* >"$out/instructions.txt"

python3 - "$out" "$before" <<'PY'
import json
import statistics
import sys

folder = sys.argv[1]
versions = ("now", "before") if sys.argv[2] else ("now",)
scales = ("1", "1.5", "2")
aggregates = {}
errors = []
for version in versions:
    for scale in scales:
        for b in json.load(open("%s/%s.scale%s.json" % (folder, version, scale)))["benchmarks"]:
            if b.get("error_occurred"):
                errors.append("%s at scale %s: %s" % (b["name"], scale, b.get("error_message")))
            if b.get("run_type") == "aggregate":
                aggregates[(version, b["run_name"], scale, b["aggregate_name"])] = b
if errors:
    sys.exit("velmora-bench failed:\n  " + "\n  ".join(errors))

startup = {}
for line in open("%s/startup.txt" % folder):
    fields = line.split()
    if len(fields) != 5:
        sys.exit("velmora-startwatch failed: %r" % line)
    name, mapped, painted, kib, settled = fields[0], *map(float, fields[1:])
    startup.setdefault(name, []).append((mapped * 1e-6, painted * 1e-6, kib, settled))

instructions = {}
for line in open("%s/instructions.txt" % folder):
    name, total, iterations = line.split()
    if not total or int(iterations) == 0:
        sys.exit("callgrind gave no count for %s" % name)
    instructions[name] = int(total) / int(iterations)
if "start-before" in instructions:
    instructions["before.start-velmora"] = instructions["start-before"]


version = "now"


def entry(name, scale, statistic):
    key = (version, name, scale, statistic)
    if key not in aggregates:
        sys.exit("velmora-bench: no result for %s at scale %s" % (name, scale))
    return aggregates[key]


def ms(name, scale, statistic):
    b = entry(name, scale, statistic)
    return b["real_time"] * {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[b["time_unit"]]


def started(column):
    def measure(name, scale, statistic):
        values = [run[column] for run in startup[name]]
        return min(values) if statistic == "min" else statistics.median(values)
    return measure


first = "BM_FirstRun/CX/iterations:1/manual_time"
# (target, measure, unit, program or benchmark, floor, scale, limit, instruction counts)
targets = [
    ("start-up to the painted window", started(1), "ms", "velmora", "bare", "1", 1.05,
     ("start-velmora", "start-bare")),
    ("resident memory at the first pixel", started(2), "KiB", "velmora", "bare", "1", 1.05, None),
    ("resident memory a second later", started(3), "KiB", "velmora", "bare", "1", 1.05, None),
]
for scale in scales:
    for circuit in ("CZ", "CX"):
        targets.append(("%s strip replay, ratio %s" % (circuit, scale), ms, "ms",
                        "BM_StripReplay/" + circuit, "BM_ReplayFloor/" + circuit, scale, 1.00,
                        ("replay.%s.%s" % (circuit, scale), "floor.%s.%s" % (circuit, scale))))
targets.append(("CX run with its repaint, ratio 2", ms, "ms", "BM_ExecuteAndRepaint/CX",
                "BM_ReplayFloor/CX", "2", 2.5, ("run.CX.2", "floor.CX.2")))
for scale in scales:
    targets.append(("expose of a quarter of Picture2, ratio %s" % scale, ms, "ms",
                    "BM_Expose/CX_quarter", "BM_CopyFloor/quarter", scale, 1.5,
                    ("expose.CX.2", None) if scale == "2" else None))

def report(title, program):
    print("\nEach target against its floor, %s, from the fastest repetitions of this run;" % title)
    print("instructions (callgrind, millions) beside them. Start-up: %d repetitions under Xvfb." %
          len(startup[program]))
    print("%-42s %12s %12s %7s %7s %7s %-7s %s" %
          ("target", "measured", "floor", "ratio", "limit", "median", "", "instructions"))
    for what, measure, unit, name, floor, scale, limit, counted in targets:
        if name == "velmora":
            name = program
        value, bound = measure(name, scale, "min"), measure(floor, scale, "min")
        median = measure(name, scale, "median") / measure(floor, scale, "median")
        ratio = value / bound
        counts = ""
        prefix = "before." if version == "before" else ""
        if counted and (prefix + counted[0]) in instructions:
            mine = instructions[prefix + counted[0]]
            if counted[1]:
                theirs = instructions[counted[1]]
                counts = "%.2f / %.2f M = %.2fx" % (mine * 1e-6, theirs * 1e-6, mine / theirs)
            else:
                counts = "%.3f M" % (mine * 1e-6)
        print("%-42s %8.3f %-3s %8.3f %-3s %6.2fx %6.2fx %6.2fx %-7s %s" %
              (what, value, unit, bound, unit, ratio, limit, median,
               "met" if ratio <= limit else "missed", counts))


if len(versions) > 1:
    version = "before"
    report("the earlier build (VELMORA_BEFORE)", "before")
    version = "now"
report("this build", "velmora")

print("\nfor information (fastest repetitions):")
for name in sorted(startup):
    runs = startup[name]
    print("  %-8s map %.1f ms, first pixel %.1f ms (median %.1f), %d KiB resident" %
          (name, min(r[0] for r in runs), min(r[1] for r in runs),
           statistics.median(r[1] for r in runs), min(r[2] for r in runs)))
for circuit in ("CZ", "CX"):
    run, alone = ms("BM_Execute/" + circuit, "1", "min"), ms("BM_RunFloor/" + circuit, "1", "min")
    print("  %s click %.3f ms against the run floor (simulation and table text) %.3f ms: %.2fx" %
          (circuit, run, alone, run / alone))
print("  CX first run of a new process with its repaint %.3f ms (median %.3f), a later run %.3f ms" %
      (ms(first, "1", "min"), ms(first, "1", "median"), ms("BM_ExecuteAndRepaint/CX", "1", "min")))
print("  CX run with its repaint %.3f ms at ratio 1, %.3f ms at 1.5, %.3f ms at 2" %
      tuple(ms("BM_ExecuteAndRepaint/CX", s, "min") for s in scales))
for scale in scales:
    print("  ratio %s: expose of the whole Picture2 %.3f ms against a memcpy of as many bytes %.3f ms" %
          (scale, ms("BM_Expose/CX_whole", scale, "min"), ms("BM_CopyFloor/whole", scale, "min")))
PY

# The page, after the window's figures; Debian's python3 has Debian's selenium.
echo
VELMORA_PAGE_BENCH_JSON=$out/page.json /usr/bin/python3 bench/page_bench.py "$page/web/velmora.html" "${PAGE_SAMPLES:-60}" |
  tee "$out/page.txt"
