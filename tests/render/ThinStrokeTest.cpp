// SPDX-License-Identifier: Apache-2.0
// The pixels the strokes' own filler writes straight into an image: the same as the plain
// arithmetic and the painter's fill they stand in for, so that the pictures do not change.
#include "render/ThinStroke.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

namespace velmora {
namespace {

// Each channel rounded to nearest on its own: how the pictures' edges have always been mixed.
QRgb ChannelByChannel(QRgb under, QRgb over, int alpha) {
  auto mix = [alpha](int a, int b) { return (b * alpha + a * (255 - alpha) + 127) / 255; };
  return qRgb(mix(qRed(under), qRed(over)), mix(qGreen(under), qGreen(over)),
              mix(qBlue(under), qBlue(over)));
}

TEST(ThinStrokeTest, MixEqualsEachChannelRoundedAtEveryAlpha) {
  // The extremes of every channel, the strip's colours, and channels that differ from each other.
  const QRgb colours[] = {qRgb(0, 0, 0),     qRgb(255, 255, 255), qRgb(0, 0, 255),
                          qRgb(255, 0, 0),   qRgb(0, 255, 0),     qRgb(1, 254, 128),
                          qRgb(127, 128, 3), qRgb(200, 17, 99)};
  for (QRgb under : colours) {
    for (QRgb over : colours) {
      for (int alpha = 1; alpha < 255; ++alpha) {
        ASSERT_EQ(MixPixel(under, over, alpha), ChannelByChannel(under, over, alpha))
            << std::hex << under << " " << over << " " << std::dec << alpha;
      }
    }
  }
}

TEST(ThinStrokeTest, OpaqueRectFillsWhatThePainterFills) {
  const QRect clip(3, 2, 90, 40);
  const QRect rects[] = {
      {10, 5, 2, 30},    // a vertical stroke, narrower than a row worth doubling
      {4, 6, 61, 2},     // a horizontal one, wide and not a power of two
      {20, 10, 16, 9},   // exactly as wide as the doubling's first run
      {0, 0, 200, 100},  // larger than the clip and the image
      {85, 38, 30, 10},  // across the clip's corner
      {50, 45, 10, 10},  // wholly outside the clip
  };
  for (const QRect& rect : rects) {
    for (auto format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
      QImage filled(100, 50, format);
      filled.fill(qRgb(250, 240, 230));
      QImage painted = filled.copy();
      FillOpaqueRect(filled, clip, rect, qRgb(0, 0, 255));
      {
        QPainter painter(&painted);
        painter.setClipRect(clip);
        painter.fillRect(rect, QColor(0, 0, 255));
      }
      EXPECT_EQ(filled, painted) << rect.x() << "," << rect.y() << " " << rect.width() << "x"
                                 << rect.height();
    }
  }
}

}  // namespace
}  // namespace velmora
