// SPDX-License-Identifier: Apache-2.0
// The strip replayed at device pixel ratios 1, 1.5, 2 and 3: drawn again at each resolution,
// every stroke one logical pixel wide, not a bitmap of ratio 1 blown up.
#include <gtest/gtest.h>

#include <QImage>

#include "GuiApp.h"
#include "pictures/StripStrokes.h"
#include "render/PictureImage.h"

namespace velmora {
namespace {

using testing::CzStripOps;
using testing::Px;

const QSize kStripInside(607, 463);  // 9135 x 6975 twips less the one-pixel frame

class StripReplayTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { testing::EnsureGuiApp(); }

  static QImage Render(double ratio) {
    return RenderPicture(CzStripOps(), Qt::white, kStripInside, ratio);
  }
};

TEST_F(StripReplayTest, StrokesAreOneLogicalPixelAtEveryRatio) {
  for (double ratio : {1.0, 1.5, 2.0, 3.0}) testing::ExpectCzStripStrokes(Render(ratio), ratio);
}

TEST_F(StripReplayTest, TwiceTheRatioIsTwiceTheResolution) {
  const QImage one = Render(1), two = Render(2);
  ASSERT_EQ(two.size(), one.size() * 2);
  // Each wire of ratio 1 becomes two rows at ratio 2, at most one device pixel lower.
  for (double wire : {500, 1166, 2200, 2866, 3900, 4566, 5600, 6266}) {
    const int row1 = Px(wire, 1), row2 = Px(wire, 2);
    EXPECT_TRUE(row2 == 2 * row1 || row2 == 2 * row1 + 1) << wire;
  }
  // Ink is four times as much: strokes grow in width as well as in length.
  auto ink = [](const QImage& image) {
    long count = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) count += testing::Dark(image, x, y);
    }
    return count;
  };
  const double growth = static_cast<double>(ink(two)) / ink(one);
  EXPECT_GT(growth, 3.4);
  EXPECT_LT(growth, 4.6);
}

}  // namespace
}  // namespace velmora
