// SPDX-License-Identifier: Apache-2.0
// The strip replayed on a screen of device pixel ratio 2: drawn again at twice the resolution,
// lines one device pixel thin, not a bitmap of ratio 1 blown up.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <vector>

#include "QtApp.h"
#include "app/QPainterSurface.h"
#include "draw/DisplayList.h"
#include "draw/WorldStrip.h"
#include "sim/CzCircuit.h"

namespace velmora {
namespace {

const QSize kStripInside(607, 463);  // 9135 x 6975 twips less the one-pixel frame

class StripReplayTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { testing::EnsureApp(); }

  // A CZ run for marked state 0, view 0.
  static std::vector<DrawOp> CzStrip() {
    DisplayList list;
    WorldStripState strip;
    DrawWorldStrip(list, strip, 0, 0, 0, CzWorldsFor(0), CxWorldCodes{});
    return list.Ops();
  }

  static QImage Render(const std::vector<DrawOp>& ops, double ratio) {
    QImage image(kStripInside * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::red);  // anything the replay leaves unpainted stands out
    QPainter painter(&image);
    QPainterSurface surface(painter, Qt::white, kStripInside, ratio);
    Replay(ops, surface);
    return image;
  }

  static bool Dark(const QImage& image, int x, int y) { return qGray(image.pixel(x, y)) < 128; }

  static int Px(double twips, double ratio) { return QPainterSurface::DevicePixel(twips, ratio); }
};

TEST_F(StripReplayTest, WiresLandAtTwiceTheRowsAndStayOnePixelThick) {
  const auto ops = CzStrip();
  const QImage one = Render(ops, 1), two = Render(ops, 2);
  ASSERT_EQ(two.size(), one.size() * 2);

  // A column right of the gates and between two arrow stages crosses only the eight wires.
  const double wires[] = {500, 1166, 2200, 2866, 3900, 4566, 5600, 6266};
  for (double ratio : {1.0, 2.0}) {
    const QImage& image = ratio == 1 ? one : two;
    const int x = Px(6200, ratio);
    std::vector<int> darkRows;
    for (int y = 0; y < image.height(); ++y) {
      if (Dark(image, x, y)) darkRows.push_back(y);
    }
    std::vector<int> expected;
    for (double wire : wires) expected.push_back(Px(wire, ratio));
    EXPECT_EQ(darkRows, expected) << "ratio " << ratio << ": each wire one device pixel";
  }
  for (double wire : wires) {
    const int row1 = Px(wire, 1), row2 = Px(wire, 2);
    EXPECT_TRUE(row2 == 2 * row1 || row2 == 2 * row1 + 1) << wire;
  }
}

TEST_F(StripReplayTest, ShaftIsOneDevicePixelWideAtTwiceTheColumn) {
  const auto ops = CzStrip();
  // The plain lower-row arrow of stage 0 in the first panel, halfway down its shaft.
  for (double ratio : {1.0, 2.0}) {
    const QImage image = Render(ops, ratio);
    const int y = Px(1333, ratio);
    std::vector<int> darkColumns;
    for (int x = 0; x < Px(700, ratio); ++x) {
      if (Dark(image, x, y)) darkColumns.push_back(x);
    }
    EXPECT_EQ(darkColumns, std::vector<int>{Px(500, ratio)}) << "ratio " << ratio;
  }
  EXPECT_EQ(Px(500, 2), 2 * Px(500, 1));
}

TEST_F(StripReplayTest, InkGrowsWithLengthNotWithArea) {
  // Thin lines twice as long give about twice the dark pixels; a bitmap scaled up gives four.
  const auto ops = CzStrip();
  auto ink = [](const QImage& image) {
    long count = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) count += qGray(image.pixel(x, y)) < 128;
    }
    return count;
  };
  const double ratio = static_cast<double>(ink(Render(ops, 2))) / ink(Render(ops, 1));
  EXPECT_GT(ratio, 1.6);
  EXPECT_LT(ratio, 2.6);
}

}  // namespace
}  // namespace velmora
