// SPDX-License-Identifier: Apache-2.0
// The world strip's display list replayed onto an image at the process's device pixel ratio
// (velmora-bench --scale=N): through the program's QPainter surface, as Picture2 paints it,
// and through the floor surface, the cheapest rendering of the same list. And a repaint of
// Picture2 with nothing changed, as when the window is uncovered, beside a memcpy of as many
// bytes.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <cstring>
#include <vector>

#include "app/shell/Window.h"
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
  Window form;
  if (circuitKind != form.circuitKind) form.Command1->click();
  form.Command2->click();
  return {form.Picture2->Display().Ops(), form.Picture2->DrawingSize(),
          form.Picture2->Background()};
}

// The bytes of a part of a box at the process's ratio, as the window's 32-bit pixels.
std::size_t ExposedBytes(QSize logical) {
  const double ratio = qApp->devicePixelRatio();
  return static_cast<std::size_t>(std::ceil(logical.width() * ratio)) *
         static_cast<std::size_t>(std::ceil(logical.height() * ratio)) * 4;
}

QImage ImageFor(const Strip& strip, double ratio) {
  QImage image(static_cast<int>(std::ceil(strip.size.width() * ratio)),
               static_cast<int>(std::ceil(strip.size.height() * ratio)),
               QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(ratio);
  return image;
}

// The timed part of each benchmark is a function of its own, named Measured..., so that
// scripts/bench.sh can count its instructions alone under callgrind.
template <typename SurfaceType>
[[gnu::noinline]] void MeasuredReplay(QImage& image, const Strip& strip, double ratio) {
  QPainter painter(&image);
  SurfaceType surface(painter, strip.background, strip.size, ratio);
  Replay(strip.ops, surface);
}

[[gnu::noinline]] void MeasuredExpose(PictureBox& box, QRect exposed) {
  box.repaint(exposed);
}

template <typename SurfaceType>
void BM_Replay(benchmark::State& state, Byte circuitKind) {
  const double ratio = qApp->devicePixelRatio();
  const Strip strip = StripAfterRun(circuitKind);
  QImage image = ImageFor(strip, ratio);
  for (auto _ : state) MeasuredReplay<SurfaceType>(image, strip, ratio);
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
// changed, as when a window over it goes: a quarter of it uncovered, and the whole.
void BM_Expose(benchmark::State& state, Byte circuitKind, bool quarter) {
  Window form;
  if (circuitKind != form.circuitKind) form.Command1->click();
  ShowUntilPainted(form, {form.Picture1, form.Picture2, form.Picture4, form.Text5->viewport()});
  PaintWatch run({form.Picture2});
  form.Command2->click();
  run.Wait();
  const QRect whole = form.Picture2->rect();
  const QRect exposed = quarter ? QRect(whole.topLeft(), whole.size() / 2) : whole;
  for (auto _ : state) MeasuredExpose(*form.Picture2, exposed);
  state.counters["scale"] = form.devicePixelRatioF();
  state.counters["bytes"] = static_cast<double>(ExposedBytes(exposed.size()));
}
BENCHMARK_CAPTURE(BM_Expose, CX_quarter, Byte{1}, true)->ComputeStatistics("min", Fastest);
BENCHMARK_CAPTURE(BM_Expose, CX_whole, Byte{1}, false)->ComputeStatistics("min", Fastest);

// The physical floor of a copy: a memcpy of as many bytes as the exposed part of the picture
// holds at the process's ratio, between two buffers of that size.
void BM_CopyFloor(benchmark::State& state, bool quarter) {
  const QSize box = Form1().Picture2->size();
  const std::size_t bytes = ExposedBytes(quarter ? box / 2 : box);
  std::vector<char> from(bytes, 1), to(bytes);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), bytes);
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK_CAPTURE(BM_CopyFloor, quarter, true)->ComputeStatistics("min", Fastest);
BENCHMARK_CAPTURE(BM_CopyFloor, whole, false)->ComputeStatistics("min", Fastest);

}  // namespace
}  // namespace velmora::bench
