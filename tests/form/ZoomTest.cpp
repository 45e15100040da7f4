// SPDX-License-Identifier: Apache-2.0
// The zoom steps and the fit of the window to a screen.
#include <gtest/gtest.h>

#include "form/Controls.h"
#include "form/Zoom.h"

namespace velmora {
namespace {

TEST(ZoomTest, StepsStopAtBothEnds) {
  EXPECT_EQ(NextZoomStep(100), 125);
  EXPECT_EQ(NextZoomStep(150), 200);
  EXPECT_EQ(NextZoomStep(300), 300);
  EXPECT_EQ(PreviousZoomStep(100), 75);
  EXPECT_EQ(PreviousZoomStep(200), 150);
  EXPECT_EQ(PreviousZoomStep(75), 75);
  EXPECT_TRUE(IsZoomStep(250));
  EXPECT_FALSE(IsZoomStep(80));
  EXPECT_FALSE(IsZoomStep(0));
}

TEST(ZoomTest, PixelsAreTwipsTimesZoomRoundedHalfToEven) {
  EXPECT_EQ(ZoomedPixels(19350, 100), 1290);
  EXPECT_EQ(ZoomedPixels(19350, 75), 968);  // 967.5
  EXPECT_EQ(ZoomedPixels(8760, 75), 438);
  EXPECT_EQ(ZoomedPixels(19350, 125), 1612);  // 1612.5
  EXPECT_EQ(ZoomedPixels(615, 250), 102);     // 102.5
  EXPECT_EQ(ZoomedPixels(9135, 150), 914);    // 913.5
  EXPECT_EQ(ZoomedPixels(120, 300), 24);
}

TEST(ZoomTest, LargestStepThatFitsTheScreen) {
  const struct {
    int width, height, frameWidth, frameHeight;
    int zoom;
  } kCases[] = {
      {1024, 768, 16, 48, 75},   // 100 % is 1290 wide
      {1280, 800, 16, 48, 75},   // 100 % is 10 pixels too wide
      {1306, 632, 16, 48, 100},  // 100 % with its frame, exactly
      {1305, 632, 16, 48, 75},   // a pixel short
      {1920, 1080, 0, 0, 125},   // 150 % is 1935 wide
      {3840, 2160, 0, 0, 250},   // 300 % is 2628 high
      {640, 480, 16, 48, 75},    // nothing fits: the smallest step
      {1920, 1080, 16, 48, 125},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(LargestFittingZoom(kClientWidth, kClientHeight, c.frameWidth, c.frameHeight, c.width,
                                 c.height),
              c.zoom)
        << c.width << "x" << c.height;
  }
}

}  // namespace
}  // namespace velmora
