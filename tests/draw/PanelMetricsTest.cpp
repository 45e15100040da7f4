// SPDX-License-Identifier: Apache-2.0
// The thirteen panel metrics and their rounding.
#include <gtest/gtest.h>

#include "draw/PanelMetrics.h"

namespace velmora {
namespace {

TEST(PanelMetricsTest, ValuesForTheStripScale) {
  const PanelMetrics m = ComputePanelMetrics(500, 6000);
  EXPECT_EQ(m.arrowTop, 233);
  EXPECT_EQ(m.boxSize, 266);
  // Puts the lower wire at 500 + 666 = 1166.
  EXPECT_EQ(m.wireGap, 666);
  EXPECT_EQ(m.gatePitch, 1000);
  EXPECT_EQ(m.gateOffset, 199.8) << "keeps its fraction";
  // Minus half the box size of 266, which centres a box on its wire.
  EXPECT_EQ(m.boxTopOffset, -133);
  EXPECT_EQ(m.stepOffset, 864) << "6000 * 0.144 is 863.999... in double precision";
  EXPECT_EQ(m.arrowLength, 200);
  EXPECT_EQ(m.boldShift, 10);
  EXPECT_EQ(m.headHalfWidth, 33);
  EXPECT_EQ(m.headLength, 80);
  EXPECT_EQ(m.lowerRowOffset, 1000);
  EXPECT_EQ(m.tailPitch, 333);
}

TEST(PanelMetricsTest, ArrowTopOfEachPanel) {
  // Panel tops are 1700 apart and the arrow top stays 267 above each: 500 - 267 = 233, 5600 - 267
  // = 5333.
  const Integer tops[] = {500, 2200, 3900, 5600};
  const Integer arrowTops[] = {233, 1933, 3633, 5333};
  for (int j = 0; j < 4; ++j) {
    EXPECT_EQ(ComputePanelMetrics(tops[j], 6000).arrowTop, arrowTops[j]) << "panel " << j;
  }
}

TEST(PanelMetricsTest, HalfBoxRoundsToEven) {
  // A box of 265 gives -132.5, which goes to the even -132 (not -133).
  const PanelMetrics m = ComputePanelMetrics(500, 5970);
  // Only an odd box size has a half to round, so the check below means nothing unless this holds;
  // scale 6000 gives 266 and an exact 133.
  ASSERT_EQ(m.boxSize, 265);
  EXPECT_EQ(m.boxTopOffset, -132);
}

}  // namespace
}  // namespace velmora
