// SPDX-License-Identifier: Apache-2.0
// The zoom steps and the fit of the window to a screen.
#include <gtest/gtest.h>

#include "form/Controls.h"
#include "form/Zoom.h"

namespace velmora {
namespace {

TEST(ZoomTest, StepsStopAtBothEndsAndGoOnFromAFit) {
  const struct {
    int from, next, previous;
  } kCases[] = {
      {100, 125, 75},
      {150, 200, 125},
      {300, 300, 250},
      {75, 100, 75},
      // A fit to the screen goes on to the steps on either side, never past them.
      {97, 100, 75},
      {148, 150, 125},
      {48, 75, 48},
      {25, 75, 25},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(NextZoomStep(c.from), c.next) << c.from;
    EXPECT_EQ(PreviousZoomStep(c.from), c.previous) << c.from;
  }
  EXPECT_TRUE(IsZoomStep(250));
  EXPECT_FALSE(IsZoomStep(80));
  EXPECT_TRUE(IsZoom(80));
  EXPECT_TRUE(IsZoom(25));
  EXPECT_TRUE(IsZoom(300));
  EXPECT_FALSE(IsZoom(24));
  EXPECT_FALSE(IsZoom(301));
  EXPECT_FALSE(IsZoom(0));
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

TEST(ZoomTest, LargestWholePercentThatFitsTheScreen) {
  const struct {
    int width, height, frameWidth, frameHeight, most;
    int zoom;
  } kCases[] = {
      {1306, 632, 16, 48, 100, 100},                               // 100 % with its frame, exactly
      {1305, 632, 16, 48, 100, 99},                                // a pixel short
      {1306, 631, 16, 48, 100, 99},                                // a pixel short in height
      {1366, 740, 16, 48, 100, 100},                               // never above most
      {1280, 770, 16, 48, 100, 98},                                // 100 % is 1290 wide
      {1024, 740, 16, 48, 100, 78},  {800, 600, 16, 48, 100, 60},  // below the smallest step
      {640, 480, 16, 48, 100, 48},   {1280, 800, 0, 0, 300, 99},   // presentation on a laptop
      {1920, 1080, 0, 0, 300, 148},                                // 150 % is 1935 wide
      {3840, 2160, 0, 0, 300, 297},                                // 300 % is 3870 wide
      {7680, 4320, 0, 0, 300, 300},                                // never above the largest
      {200, 100, 16, 48, 100, 25},                                 // nothing fits: the smallest
  };
  for (const auto& c : kCases) {
    const ZoomFit fit{kClientWidth, kClientHeight, c.frameWidth, c.frameHeight, c.width, c.height};
    EXPECT_EQ(fit.Largest(c.most), c.zoom) << c.width << "x" << c.height;
    if (c.zoom > kSmallestZoom) {
      EXPECT_TRUE(fit.Fits(c.zoom)) << c.width << "x" << c.height;
      EXPECT_FALSE(c.zoom < c.most && fit.Fits(c.zoom + 1)) << c.width << "x" << c.height;
    }
  }
}

}  // namespace
}  // namespace velmora
