// SPDX-License-Identifier: Apache-2.0
// The execute sequence from the click to the finished display lists, with and without the
// repaint that follows; the run floor, which is the simulation and the table text alone; and
// one step of the view.
#include <benchmark/benchmark.h>

#include <optional>

#include "app/Form1.h"
#include "bench/FirstFrame.h"
#include "bench/Statistics.h"
#include "sim/CxCircuit.h"
#include "sim/CzCircuit.h"
#include "sim/Realign.h"
#include "sim/StateTable.h"

namespace velmora::bench {
namespace {

void SelectCircuit(Form1& form, Byte circuitKind) {
  if (circuitKind != form.circuitKind) form.Command1->click();
}

// Execute is disabled in Shown; enabling it again (untimed) lets the same run repeat.
void Rearm(benchmark::State& state, Form1& form) {
  state.PauseTiming();
  form.Command2->setEnabled(true);
  state.ResumeTiming();
}

void BM_Execute(benchmark::State& state, Byte circuitKind) {
  Form1 form;
  SelectCircuit(form, circuitKind);
  for (auto _ : state) {
    Rearm(state, form);
    form.Command2->click();
    benchmark::DoNotOptimize(form.Picture2->Display().Ops().data());
  }
  state.counters["strip_ops"] = static_cast<double>(form.Picture2->Display().Ops().size());
}
BENCHMARK_CAPTURE(BM_Execute, CZ, Byte{0})->ComputeStatistics("min", Fastest);
BENCHMARK_CAPTURE(BM_Execute, CX, Byte{1})->ComputeStatistics("min", Fastest);

// The run floor: what a click on Command2 cannot do without, the circuit's worlds and the
// table's text (realigned for CZ), with no widget, from the marked state a new window runs.
void BM_RunFloor(benchmark::State& state, Byte circuitKind) {
  const Integer markedState = Form1().markedState;
  CzWorldCodes czWorlds{};
  CzStepCodes czSteps{};
  CxWorldCodes cxWorlds{};
  CxStepCodes cxSteps{};
  for (auto _ : state) {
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

// The click, then every widget that the run changed painted into the window's backing
// store, at the window's device pixel ratio (QT_SCALE_FACTOR; scripts/bench.sh runs 1 and 2).
void BM_ExecuteAndRepaint(benchmark::State& state, Byte circuitKind) {
  Form1 form;
  SelectCircuit(form, circuitKind);
  ShowUntilPainted(form, {form.Picture1, form.Picture2, form.Picture4, form.Text5->viewport()});
  std::optional<PaintWatch> watch;
  for (auto _ : state) {
    state.PauseTiming();
    form.Command2->setEnabled(true);
    watch.emplace(std::initializer_list<QWidget*>{form.Picture2, form.Picture4,
                                                  form.Text5->viewport(), form.Command2});
    state.ResumeTiming();
    form.Command2->click();
    watch->Wait();
  }
  state.counters["scale"] = form.devicePixelRatioF();
}
BENCHMARK_CAPTURE(BM_ExecuteAndRepaint, CZ, Byte{0})->ComputeStatistics("min", Fastest);
BENCHMARK_CAPTURE(BM_ExecuteAndRepaint, CX, Byte{1})->ComputeStatistics("min", Fastest);

void BM_ViewStep(benchmark::State& state, Byte circuitKind) {
  Form1 form;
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
}  // namespace velmora::bench
