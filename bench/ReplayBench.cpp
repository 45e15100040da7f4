// SPDX-License-Identifier: Apache-2.0
// The world strip's display list replayed onto an image at the process's device pixel ratio
// (velmora-bench --scale=N): through the program's QPainter surface, as Picture2 paints it,
// and through the floor surface, the cheapest rendering of the same list. And a repaint of
// Picture2 with nothing changed, as when the window is uncovered.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <cmath>

#include "app/Form1.h"
#include "bench/FirstFrame.h"
#include "bench/FloorSurface.h"
#include "bench/Statistics.h"
#include "render/QPainterSurface.h"

namespace velmora::bench {
namespace {

struct Strip {
  std::vector<DrawOp> ops;
  QSize size;
  QColor background;
};

Strip StripAfterRun(Byte circuitKind) {
  Form1 form;
  if (circuitKind != form.circuitKind) form.Command1->click();
  form.Command2->click();
  return {form.Picture2->Display().Ops(), form.Picture2->DrawingSize(),
          form.Picture2->Background()};
}

QImage ImageFor(const Strip& strip, double ratio) {
  QImage image(static_cast<int>(std::ceil(strip.size.width() * ratio)),
               static_cast<int>(std::ceil(strip.size.height() * ratio)),
               QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(ratio);
  return image;
}

template <typename SurfaceType>
void BM_Replay(benchmark::State& state, Byte circuitKind) {
  const double ratio = qApp->devicePixelRatio();
  const Strip strip = StripAfterRun(circuitKind);
  QImage image = ImageFor(strip, ratio);
  for (auto _ : state) {
    QPainter painter(&image);
    SurfaceType surface(painter, strip.background, strip.size, ratio);
    Replay(strip.ops, surface);
  }
  state.counters["ops"] = static_cast<double>(strip.ops.size());
  state.counters["scale"] = ratio;
}
void BM_StripReplay(benchmark::State& state, Byte circuitKind) {
  BM_Replay<QPainterSurface>(state, circuitKind);
}
void BM_ReplayFloor(benchmark::State& state, Byte circuitKind) {
  BM_Replay<FloorSurface>(state, circuitKind);
}
BENCHMARK_CAPTURE(BM_StripReplay, CZ, Byte{0})->ComputeStatistics("min", Fastest);
BENCHMARK_CAPTURE(BM_StripReplay, CX, Byte{1})->ComputeStatistics("min", Fastest);
BENCHMARK_CAPTURE(BM_ReplayFloor, CZ, Byte{0})->ComputeStatistics("min", Fastest);
BENCHMARK_CAPTURE(BM_ReplayFloor, CX, Byte{1})->ComputeStatistics("min", Fastest);

// Picture2 in a shown window after a run, painted again into the backing store with nothing
// changed: its frame and its picture.
void BM_Expose(benchmark::State& state, Byte circuitKind) {
  Form1 form;
  if (circuitKind != form.circuitKind) form.Command1->click();
  form.Command2->click();
  ShowUntilPainted(form, {form.Picture1, form.Picture2, form.Picture4, form.Text5->viewport()});
  for (auto _ : state) form.Picture2->repaint();
  state.counters["scale"] = form.devicePixelRatioF();
}
BENCHMARK_CAPTURE(BM_Expose, CZ, Byte{0})->ComputeStatistics("min", Fastest);
BENCHMARK_CAPTURE(BM_Expose, CX, Byte{1})->ComputeStatistics("min", Fastest);

}  // namespace
}  // namespace velmora::bench
