// SPDX-License-Identifier: Apache-2.0
// The arrows of one stage: which arrow each code draws, where, and how an emphasised one looks.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "OpMatchers.h"
#include "draw/BranchGlyphs.h"

namespace velmora {
namespace {

using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using ::testing::Pointwise;

// The first panel of the strip.
WorldStripState FirstPanel() {
  WorldStripState strip;
  strip.panelLeft = 500;
  strip.panelTop = 500;
  strip.panelScale = 6000;
  // The glyph functions only read the strip, so its metrics have to be filled in here. They give
  // an arrow top of 233, a length of 200, barbs 33 wide and 80 long, and a shift of 10 between
  // bold strokes.
  strip.metrics = ComputePanelMetrics(500, 6000);
  return strip;
}

// The lower row is the upper one moved down by the metrics' lower row offset: 233 + 1000 = 1233.
constexpr double kUpperRow = 233;
constexpr double kLowerRow = 1233;

// Shaft, left barb, right barb, the barbs from the tip.
std::vector<DrawOp> Arrow(double x, double top, bool down, Colour colour = kBlack) {
  // The shaft covers the same span either way; only the barbs tell the direction. From top 233 a
  // down arrow has its tip at 433 and barbs ending at 353, an up arrow its tip at 233 and barbs
  // ending at 313.
  const double tip = down ? top + 200 : top;
  const double barbY = down ? tip - 80 : tip + 80;
  return {Seg(x, top, x, top + 200, colour), Seg(x, tip, x - 33, barbY, colour),
          Seg(x, tip, x + 33, barbY, colour)};
}

std::vector<DrawOp> Bold(double x, double top, bool down) {
  std::vector<DrawOp> ops;
  // A bold arrow is three whole arrows side by side, nine strokes in all. They are listed arrow by
  // arrow because Pointwise compares in drawing order.
  for (double shift : {0, 10, 20}) {
    const auto strokes = Arrow(x + shift, top, down, kBlue);
    ops.insert(ops.end(), strokes.begin(), strokes.end());
  }
  return ops;
}

std::vector<DrawOp> Concat(std::vector<DrawOp> a, const std::vector<DrawOp>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

std::vector<DrawOp> Glyphs(Byte upper, Byte lower, Integer offset) {
  RecordingSurface canvas;
  DrawQubitGlyphs(canvas, FirstPanel(), upper, lower, offset);
  return canvas.Ops();
}

TEST(BranchGlyphsTest, WorkedFiguresOfTheFirstPanel) {
  // Written as plain numbers, so that a mistake in the Arrow helper cannot hide the same mistake
  // in the drawing.
  EXPECT_THAT(Glyphs(1, 0, 0), ElementsAreArray({Seg(500, 233, 500, 433), Seg(500, 233, 467, 313),
                                                 Seg(500, 233, 533, 313)}));
  EXPECT_THAT(Glyphs(0, 3, 0),
              ElementsAreArray({Seg(500, 1233, 500, 1433), Seg(500, 1433, 467, 1353),
                                Seg(500, 1433, 533, 1353)}));
}

TEST(BranchGlyphsTest, EachCodeInEachRow) {
  struct Case {
    Byte code;
    bool down;
    bool emphasised;
  };
  const Case cases[] = {{1, false, false}, {2, false, true}, {3, true, false}, {4, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.code));
    // The offset is added to the panel's left edge: 500 + 864 = 1364.
    auto expected = [&](double top) {
      return c.emphasised ? Bold(1364, top, c.down) : Arrow(1364, top, c.down);
    };
    EXPECT_THAT(Glyphs(c.code, 0, 864), Pointwise(SameOp(), expected(kUpperRow)));
    EXPECT_THAT(Glyphs(0, c.code, 864), Pointwise(SameOp(), expected(kLowerRow)));
  }
}

TEST(BranchGlyphsTest, EmphasisedUpAboveAndPlainDownBelowAtOneX) {
  const auto ops = Glyphs(2, 3, 0);
  ASSERT_EQ(ops.size(), 12u) << "nine strokes above, three below";
  EXPECT_THAT(
      ops, Pointwise(SameOp(), Concat(Bold(500, kUpperRow, false), Arrow(500, kLowerRow, true))));
}

TEST(BranchGlyphsTest, CodesOutsideOneToFourDrawNothingInTheirRowOnly) {
  for (Byte none : {Byte{0}, Byte{5}, Byte{6}, Byte{255}}) {
    SCOPED_TRACE(static_cast<int>(none));
    EXPECT_THAT(Glyphs(none, none, 0), IsEmpty());
    // An unknown code in one row must not stop the other row from being drawn.
    EXPECT_THAT(Glyphs(none, 1, 0), Pointwise(SameOp(), Arrow(500, kLowerRow, false)));
    EXPECT_THAT(Glyphs(4, none, 0), Pointwise(SameOp(), Bold(500, kUpperRow, true)));
  }
}

TEST(BranchGlyphsTest, AnyNonZeroFlagIsBlueButOnlyOneIsBold) {
  RecordingSurface canvas;
  // Flag 2 gives three blue strokes, where an emphasised arrow would have nine.
  DrawLowerDownArrow(canvas, FirstPanel(), 0, 2);
  EXPECT_THAT(canvas.Ops(), Pointwise(SameOp(), Arrow(500, kLowerRow, true, kBlue)));
}

}  // namespace
}  // namespace velmora
