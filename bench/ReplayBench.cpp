// SPDX-License-Identifier: Apache-2.0
// The world strip's display list replayed onto an image through the QPainter surface, as
// Picture2 paints it, at device pixel ratios 1 and 2.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include "app/Form1.h"
#include "app/QPainterSurface.h"
#include "bench/Statistics.h"

namespace velmora::bench {
namespace {

void BM_StripReplay(benchmark::State& state, Byte circuitKind, int scale) {
  Form1 form;
  if (circuitKind != form.circuitKind) form.Command1->click();
  form.Command2->click();
  const std::vector<DrawOp> ops = form.Picture2->Display().Ops();
  const QSize size = form.Picture2->DrawingSize();
  QImage image(size * scale, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(scale);
  for (auto _ : state) {
    QPainter painter(&image);
    QPainterSurface surface(painter, form.Picture2->Background(), size, scale);
    surface.Cls();
    Replay(ops, surface);
  }
  state.counters["ops"] = static_cast<double>(ops.size());
}
BENCHMARK_CAPTURE(BM_StripReplay, CZ_scale1, Byte{0}, 1)->ComputeStatistics("min", Fastest);
BENCHMARK_CAPTURE(BM_StripReplay, CZ_scale2, Byte{0}, 2)->ComputeStatistics("min", Fastest);
BENCHMARK_CAPTURE(BM_StripReplay, CX_scale1, Byte{1}, 1)->ComputeStatistics("min", Fastest);
BENCHMARK_CAPTURE(BM_StripReplay, CX_scale2, Byte{1}, 2)->ComputeStatistics("min", Fastest);

}  // namespace
}  // namespace velmora::bench
