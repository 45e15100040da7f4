// SPDX-License-Identifier: Apache-2.0
// The execute sequence on the user's path: in a shown window, a click on Command16 (a new marked
// state, untimed), then a click on Command2, timed with or without the repaint that follows, so
// that every run meets a new table and new glyphs as a user's does; the first run of a new
// process; the run floor, which is the simulation and the table text alone; and a view step.
#include "bench/ExecuteBench.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QStyleFactory>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "app/shell/Window.h"
#include "bench/FirstFrame.h"
#include "bench/Statistics.h"
#include "sim/CxCircuit.h"
#include "sim/CzCircuit.h"
#include "sim/Realign.h"
#include "sim/StateTable.h"

namespace velmora::bench {
namespace {

using Clock = std::chrono::steady_clock;

void SelectCircuit(Form1& form, Byte circuitKind) {
  if (circuitKind != form.circuitKind) form.Command1->click();
}

// What a run repaints: the strip, the view, the table and the button it turns off.
std::vector<QWidget*> RunRepaints(Form1& form) {
  return {form.Picture2, form.Picture4, form.Text5->viewport(), form.Command2};
}

// A shown window with a circuit chosen and its first frame painted, as a user meets it.
void ShowForm(Form1& form, Byte circuitKind) {
  SelectCircuit(form, circuitKind);
  ShowUntilPainted(form, {form.Picture1, form.Picture2, form.Picture4, form.Text5->viewport()});
}

// The step a user takes before a run: the next marked state, with its repaint.
void NextMarkedState(Form1& form) {
  PaintWatch watch({form.Picture1});
  form.Command16->click();
  watch.Wait();
  QCoreApplication::processEvents();  // the buttons and cleared boxes it changed
}

void BM_Execute(benchmark::State& state, Byte circuitKind) {
  Window form;
  ShowForm(form, circuitKind);
  for (auto _ : state) {
    state.PauseTiming();
    NextMarkedState(form);
    state.ResumeTiming();
    form.Command2->click();
    benchmark::DoNotOptimize(form.Picture2->Display().Ops().data());
  }
  state.counters["strip_ops"] = static_cast<double>(form.Picture2->Display().Ops().size());
}
BENCHMARK_CAPTURE(BM_Execute, CZ, Byte{0})->ComputeStatistics("min", Fastest);
BENCHMARK_CAPTURE(BM_Execute, CX, Byte{1})->ComputeStatistics("min", Fastest);

// The run floor: what a click on Command2 cannot do without, the circuit's worlds and the
// table's text (realigned for CZ), with no widget, for every marked state in turn.
void BM_RunFloor(benchmark::State& state, Byte circuitKind) {
  CzWorldCodes czWorlds{};
  CzStepCodes czSteps{};
  CxWorldCodes cxWorlds{};
  CxStepCodes cxSteps{};
  Integer markedState = 0;
  for (auto _ : state) {
    markedState = static_cast<Integer>((markedState + 1) % 8);
    std::string table;
    if (circuitKind == 0) {
      RunCzCircuit(markedState, czWorlds, czSteps);
      table = RealignStateTable(WriteCzStateTable(czWorlds)).text;
    } else {
      RunCxCircuit(markedState, cxWorlds, cxSteps);
      table = WriteCxStateTable(cxWorlds);
    }
    benchmark::DoNotOptimize(table.data());
  }
}
BENCHMARK_CAPTURE(BM_RunFloor, CZ, Byte{0})->ComputeStatistics("min", Fastest);
BENCHMARK_CAPTURE(BM_RunFloor, CX, Byte{1})->ComputeStatistics("min", Fastest);

// Named so that scripts/bench.sh can count its instructions alone under callgrind.
[[gnu::noinline]] void MeasuredRunAndRepaint(Form1& form, PaintWatch& watch) {
  form.Command2->click();
  watch.Wait();
}

// The click, then every widget that the run changed painted into the window's backing store,
// at the window's device pixel ratio (QT_SCALE_FACTOR; scripts/bench.sh runs 1, 1.5 and 2).
void BM_ExecuteAndRepaint(benchmark::State& state, Byte circuitKind) {
  Window form;
  ShowForm(form, circuitKind);
  // One run first: the first run of a window makes its boxes' kept pictures (BM_FirstRun has
  // it), so that each timed run, and the one run that callgrind counts, is a later one.
  {
    NextMarkedState(form);
    PaintWatch first(RunRepaints(form));
    form.Command2->click();
    first.Wait();
  }
  std::optional<PaintWatch> watch;
  for (auto _ : state) {
    state.PauseTiming();
    NextMarkedState(form);
    watch.emplace(RunRepaints(form));
    state.ResumeTiming();
    MeasuredRunAndRepaint(form, *watch);
  }
  state.counters["scale"] = form.devicePixelRatioF();
}
BENCHMARK_CAPTURE(BM_ExecuteAndRepaint, CZ, Byte{0})->ComputeStatistics("min", Fastest);
BENCHMARK_CAPTURE(BM_ExecuteAndRepaint, CX, Byte{1})->ComputeStatistics("min", Fastest);

// The first run of a new process (this program run with --first-run), timed by that process:
// nothing of the run has been met before, no glyph of the table is cached.
void BM_FirstRun(benchmark::State& state, const char* circuit) {
  const std::string command = std::filesystem::read_symlink("/proc/self/exe").string() +
                              " --first-run=" + std::string(circuit);
  for (auto _ : state) {
    FILE* child = popen(command.c_str(), "r");
    double ns = 0;
    const bool read = child != nullptr && std::fscanf(child, "%lf", &ns) == 1;
    const int status = child != nullptr ? pclose(child) : -1;
    if (!read || status != 0) {
      state.SkipWithError("the first-run process failed");
      break;
    }
    state.SetIterationTime(ns * 1e-9);
  }
}
BENCHMARK_CAPTURE(BM_FirstRun, CZ, "CZ")
    ->UseManualTime()
    ->Iterations(1)
    ->ComputeStatistics("min", Fastest);
BENCHMARK_CAPTURE(BM_FirstRun, CX, "CX")
    ->UseManualTime()
    ->Iterations(1)
    ->ComputeStatistics("min", Fastest);

void BM_ViewStep(benchmark::State& state, Byte circuitKind) {
  Window form;
  SelectCircuit(form, circuitKind);
  form.Command2->click();
  for (auto _ : state) {
    form.Command15->click();
    benchmark::DoNotOptimize(form.Picture2->Display().Ops().data());
  }
}
BENCHMARK_CAPTURE(BM_ViewStep, CZ, Byte{0})->ComputeStatistics("min", Fastest);
BENCHMARK_CAPTURE(BM_ViewStep, CX, Byte{1})->ComputeStatistics("min", Fastest);

}  // namespace

int FirstRun(std::string_view circuit) {
  if (circuit != "CZ" && circuit != "CX") {
    std::fprintf(stderr, "velmora-bench: --first-run takes CZ or CX\n");
    return 2;
  }
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  Window form;
  ShowForm(form, circuit == "CX" ? Byte{1} : Byte{0});
  PaintWatch watch(RunRepaints(form));
  const Clock::time_point start = Clock::now();
  form.Command2->click();
  watch.Wait();
  const auto ns =
      std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - start).count();
  std::printf("%lld\n", static_cast<long long>(ns));
  return 0;
}

}  // namespace velmora::bench
