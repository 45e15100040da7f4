// SPDX-License-Identifier: Apache-2.0
// The button commands, the Ready and Shown states, and the view and marked-state pictures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "QtApp.h"
#include "app/shell/Window.h"

namespace velmora {
namespace {

using Kind = DrawOp::Kind;

// Each test gets a new fixture and so a new window, which the tests rely on when they expect
// circuit kind, marked state and view indexes to start at 0.
class CommandsTest : public ::testing::Test {
 protected:
  // Widgets need a running application object. This runs before the first fixture is built, and so
  // before its form member.
  static void SetUpTestSuite() { testing::EnsureApp(); }

  // Ready means that a run can be started but there is no view to step through: both result
  // pictures are blank and the table is empty.
  void ExpectReady() {
    EXPECT_TRUE(form.Command2->isEnabled());
    EXPECT_FALSE(form.Command15->isEnabled());
    EXPECT_TRUE(form.Picture2->Display().IsBlank());
    EXPECT_TRUE(form.Picture4->Display().IsBlank());
    EXPECT_EQ(form.Text5->Text(), "");
  }
  // Only the buttons are checked, the reverse of Ready; what the pictures hold depends on the
  // circuit and view, so tests compare that themselves.
  void ExpectShown() {
    EXPECT_FALSE(form.Command2->isEnabled());
    EXPECT_TRUE(form.Command15->isEnabled());
  }

  Window form;
};

// An arrow as three segments: shaft, left barb, right barb, each barb from the tip.
std::vector<DrawOp> Arrow(double x, double top, double length, double halfWidth, double barbLength,
                          bool down, Colour colour) {
  // y grows downwards, so a down arrow's tip is at the larger y. With top 100, length 300 and barb
  // length 120, a down arrow has its tip at 400 and barbs ending at 280; an up arrow has its tip
  // at 100 and barbs ending at 220.
  const double tip = down ? top + length : top;
  const double barbY = down ? tip - barbLength : tip + barbLength;
  // The shaft runs from top to bottom whichever way the arrow points, so only the barbs tell up
  // from down.
  return {DrawOp::MakeSegment(x, top, x, top + length, colour),
          DrawOp::MakeSegment(x, tip, x - halfWidth, barbY, colour),
          DrawOp::MakeSegment(x, tip, x + halfWidth, barbY, colour)};
}

// Gives the operations after the leading clear. An empty list is reported and returned early,
// because front() needs an element.
std::vector<DrawOp> Drawn(const PictureBox* box) {
  const auto& ops = box->Display().Ops();
  EXPECT_FALSE(ops.empty());
  if (ops.empty()) return {};
  EXPECT_EQ(ops.front().kind, Kind::Clear) << "every redraw starts from a clear";
  return {ops.begin() + 1, ops.end()};
}

TEST_F(CommandsTest, ExecuteShowsAndEachPictureTogglesBackToReady) {
  ExpectReady();
  form.Command2->click();
  ExpectShown();
  EXPECT_FALSE(form.Picture4->Display().IsBlank());

  // Stepping the marked state ends the run, and the step itself still counts.
  form.Command16->click();
  ExpectReady();
  EXPECT_EQ(form.markedState, 1);

  form.Command2->click();
  // Changing the circuit also ends the run, and puts the marked state back from 1 to 0.
  form.Command1->click();
  ExpectReady();
  EXPECT_EQ(form.circuitKind, 1);
  EXPECT_EQ(form.Text6->text(), QStringLiteral("CX"));
  EXPECT_EQ(form.markedState, 0);
}

TEST_F(CommandsTest, DisabledButtonsIgnoreClicks) {
  form.Command15->click();  // before any run
  ExpectReady();
  form.Command2->click();
  // A copy, so that a redraw by the next click could not change both sides of the comparison.
  const std::vector<DrawOp> strip = form.Picture4->Display().Ops();
  form.Command2->click();  // disabled in Shown
  EXPECT_EQ(form.Picture4->Display().Ops(), strip);
  EXPECT_EQ(form.czViewIndex, 0);
}

// Starting from 3 puts the wrap inside the loop: the fifth press gives (3 + 5) % 8 = 0. The first
// press leaves Shown and the others start from Ready.
TEST_F(CommandsTest, EightMarkedStateStepsComeBackFromAnyState) {
  for (int presses = 0; presses < 3; ++presses) form.Command16->click();
  form.Command2->click();
  const Integer before = form.markedState;
  for (int i = 1; i <= 8; ++i) {
    form.Command16->click();
    EXPECT_EQ(form.markedState, (before + i) % 8);
    ExpectReady();
  }
  EXPECT_EQ(form.markedState, before);
}

TEST_F(CommandsTest, TwoCircuitTogglesComeBackWithMarkedStateZero) {
  for (int presses = 0; presses < 5; ++presses) form.Command16->click();
  form.Command1->click();
  EXPECT_EQ(form.Text6->text(), QStringLiteral("CX"));
  // This press makes the marked state nonzero again, so the zero at the end has to come from the
  // second toggle.
  form.Command16->click();
  form.Command1->click();
  EXPECT_EQ(form.circuitKind, 0);
  EXPECT_EQ(form.Text6->text(), QStringLiteral("CZ"));
  EXPECT_EQ(form.markedState, 0);
  ExpectReady();
}

// The two left arrows of CZ view v: upper for bit 1, lower for bit 0.
std::vector<DrawOp> CzView(int v) {
  // A set bit points its arrow down: view 2, binary 10, has the upper arrow down and the lower one
  // up.
  std::vector<DrawOp> ops = Arrow(150, 100, 300, 50, 120, (v >> 1) & 1, kBlack);
  const auto lower = Arrow(150, 600, 300, 50, 120, v & 1, kBlack);
  ops.insert(ops.end(), lower.begin(), lower.end());
  return ops;
}

// Bits 3 and 2 are the left column's upper and lower arrows, bits 1 and 0 the right column's. View
// 8 therefore has only the upper left arrow down. The places also give the drawing order, which
// matters because the lists are compared element by element.
std::vector<DrawOp> CxView(int g) {
  std::vector<DrawOp> ops;
  const struct {
    double x, top;
    int bit;
  } places[] = {{150, 100, 3}, {150, 600, 2}, {450, 100, 1}, {450, 600, 0}};
  for (const auto& p : places) {
    const auto arrow = Arrow(p.x, p.top, 300, 50, 120, (g >> p.bit) & 1, kBlack);
    ops.insert(ops.end(), arrow.begin(), arrow.end());
  }
  return ops;
}

TEST_F(CommandsTest, CzViewStepsCycleThroughFourViews) {
  form.Command2->click();
  EXPECT_EQ(form.czViewIndex, 0);
  EXPECT_EQ(form.Text1->text(), QStringLiteral("0"));
  EXPECT_EQ(Drawn(form.Picture4), CzView(0));
  // The closing "0" checks the wrap from view 3 to the first view, still in Shown.
  for (const char* expected : {"1", "2", "3", "0"}) {
    form.Command15->click();
    EXPECT_EQ(form.Text1->text(), QString::fromLatin1(expected));
    EXPECT_EQ(Drawn(form.Picture4), CzView(form.czViewIndex));
    ExpectShown();
  }
  EXPECT_EQ(form.czViewIndex, 0);
}

TEST_F(CommandsTest, CxViewStepsCycleThroughSixteenViewsAndLeaveText1Alone) {
  form.Command1->click();
  form.Command2->click();
  EXPECT_EQ(form.cxViewIndex, 0);
  EXPECT_EQ(Drawn(form.Picture4), CxView(0));
  const QString text1 = form.Text1->text();
  // The sixteenth step has to land on view 0 again, since 16 % 16 = 0.
  for (int step = 1; step <= 16; ++step) {
    form.Command15->click();
    EXPECT_EQ(form.cxViewIndex, step % 16);
    EXPECT_EQ(Drawn(form.Picture4), CxView(step % 16)) << "view " << step % 16;
    EXPECT_EQ(form.Text1->text(), text1);
  }
}

// View 5 (binary 0101) on the window itself, independent of the CxView helper above: in each
// column the upper arrow points up and the lower one down, so an up arrow's barbs start at its
// top (100) and a down arrow's at its bottom (900).
TEST_F(CommandsTest, CxViewFiveIsUpOverDownInBothColumns) {
  form.Command1->click();
  form.Command2->click();
  for (int step = 0; step < 5; ++step) form.Command15->click();
  ASSERT_EQ(form.cxViewIndex, 5);
  const auto ops = Drawn(form.Picture4);
  // Stops here on a wrong count, since the loop below reads up to index 11.
  ASSERT_EQ(ops.size(), 12u) << "four arrows of three segments";
  const struct { double x, barbY; } arrows[] = {{150, 100}, {150, 900}, {450, 100}, {450, 900}};
  for (std::size_t a = 0; a < std::size(arrows); ++a) {
    SCOPED_TRACE("arrow " + std::to_string(a));
    // Arrow a fills three places from 3 * a: its shaft, then two barbs that start at the tip.
    // Arrow 1 is at 3 to 5, with its tip at 600 + 300 = 900.
    EXPECT_EQ(ops[3 * a].x1, arrows[a].x);
    for (std::size_t barb = 3 * a + 1; barb <= 3 * a + 2; ++barb) {
      EXPECT_EQ(ops[barb].y1, arrows[a].barbY);
      EXPECT_EQ(ops[barb].x1, arrows[a].x);
    }
  }
}

// Worked figures for the marked-state picture.
TEST_F(CommandsTest, MarkedStateZeroDoublesTheUpperArrowInBlue) {
  // Both shafts come first, then the upper barbs, the lower barbs and the whole second arrow, 17
  // to the right of the one it doubles.
  const std::vector<DrawOp> expected = {
      DrawOp::MakeSegment(150, 100, 150, 400, kBlue),
      DrawOp::MakeSegment(150, 600, 150, 900, kBlack),
      DrawOp::MakeSegment(150, 100, 100, 220, kBlue),
      DrawOp::MakeSegment(150, 100, 200, 220, kBlue),
      DrawOp::MakeSegment(150, 600, 100, 720, kBlack),
      DrawOp::MakeSegment(150, 600, 200, 720, kBlack),
      DrawOp::MakeSegment(167, 100, 167, 400, kBlue),
      DrawOp::MakeSegment(167, 100, 117, 220, kBlue),
      DrawOp::MakeSegment(167, 100, 217, 220, kBlue),
  };
  EXPECT_EQ(Drawn(form.Picture1), expected);
}

TEST_F(CommandsTest, EveryMarkedStateDrawsNineSegmentsAfterAClear) {
  // The loop counts presses, so the eighth one checks state 0 after the wrap.
  for (int state = 1; state <= 8; ++state) {
    form.Command16->click();
    const int s = state % 8;
    SCOPED_TRACE(s);
    const auto ops = Drawn(form.Picture1);
    ASSERT_EQ(ops.size(), 9u);
    const bool minusOnSecond = s & 1;
    const double doubledTop = minusOnSecond ? 600 : 100;
    // Bit 2 is the upper arrow's direction and bit 1 the lower's, while bit 0 picks the arrow to
    // double; the shift fetches that arrow's own direction. State 5, binary 101, gives a black
    // upper arrow down and a blue lower arrow up, doubled at top 600, also up.
    const bool doubledDown = (s >> (minusOnSecond ? 1 : 2)) & 1;
    const auto upper = Arrow(150, 100, 300, 50, 120, (s >> 2) & 1, minusOnSecond ? kBlack : kBlue);
    const auto lower = Arrow(150, 600, 300, 50, 120, (s >> 1) & 1, minusOnSecond ? kBlue : kBlack);
    const auto second = Arrow(167, doubledTop, 300, 50, 120, doubledDown, kBlue);
    // The two arrows are interleaved, shafts before barbs, so they cannot simply be joined as in
    // the view helpers.
    const std::vector<DrawOp> expected = {upper[0], lower[0],  upper[1],  upper[2], lower[1],
                                          lower[2], second[0], second[1], second[2]};
    EXPECT_EQ(ops, expected);
  }
}

TEST_F(CommandsTest, MarkedStateSevenPointsBothArrowsDownAndDoublesTheLower) {
  for (int i = 0; i < 7; ++i) form.Command16->click();
  ASSERT_EQ(form.markedState, 7);
  const auto ops = Drawn(form.Picture1);
  ASSERT_EQ(ops.size(), 9u);
  // The upper arrow's left barb goes from its tip at 400 back up to 400 - 120 = 280, in black
  // because the lower arrow is the doubled one.
  EXPECT_EQ(ops[2], DrawOp::MakeSegment(150, 400, 100, 280, kBlack));
  EXPECT_EQ(ops[4], DrawOp::MakeSegment(150, 900, 100, 780, kBlue));
  EXPECT_EQ(ops[6], DrawOp::MakeSegment(167, 600, 167, 900, kBlue));
  // The second arrow's right barb ends at x 167 + 50 = 217 and y 900 - 120 = 780.
  EXPECT_EQ(ops[8], DrawOp::MakeSegment(167, 900, 217, 780, kBlue));
}

}  // namespace
}  // namespace velmora
