// SPDX-License-Identifier: Apache-2.0
// One CZ or CX world panel: its fixed circuit shape by shape, and where its arrow stages stand.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "OpMatchers.h"
#include "draw/CxWorldPanel.h"
#include "draw/CzWorldPanel.h"

namespace velmora {
namespace {

using Kind = DrawOp::Kind;
using ::testing::ElementsAreArray;
using ::testing::Pointwise;

// Boxes are centred on their wires, half of 266 above them: 500 - 133 = 367 and 1166 - 133 = 1033.
constexpr double kUpperBoxTop = 367;
constexpr double kLowerBoxTop = 1033;

// A 266-twip gate box at (x0, y0) with its letter.
std::vector<DrawOp> Box(double x0, double y0, char letter) {
  const double x1 = x0 + 266, y1 = y0 + 266;
  // The fill comes first, then the outline and the letter; in another order the grey would cover
  // them.
  std::vector<DrawOp> ops = {{Kind::FilledBox, x0, y0, x1, y1, kLightGrey, kFillTransparent},
                             {Kind::OutlineBox, x0, y0, x1, y1, kBlack, kFillTransparent}};
  // Letters keep 100 from either side, which leaves 66 of the 266 for their width. The H is taller
  // than X and Z: it starts 50 from the top instead of 100, with its bar at half height, 133.
  const double l = x0 + 100, r = x1 - 100;
  if (letter == 'H') {
    ops.push_back(Seg(l, y0 + 50, l, y1 - 50));
    ops.push_back(Seg(r, y0 + 50, r, y1 - 50));
    ops.push_back(Seg(l, y0 + 133, r, y0 + 133));
  } else if (letter == 'X') {
    ops.push_back(Seg(l, y0 + 100, r, y1 - 100));
    ops.push_back(Seg(l, y1 - 100, r, y0 + 100));
  } else {  // Z
    ops.push_back(Seg(l, y0 + 100, r, y0 + 100));
    ops.push_back(Seg(l, y1 - 100, r, y1 - 100));
    ops.push_back(Seg(l, y1 - 100, r, y0 + 100));
  }
  return ops;
}

struct BoxAt {
  double x0;
  double y0;
  char letter;
};

// Wires, the boxes before the controlled gate, its control line and dot, the boxes after.
std::vector<DrawOp> Circuit(double wireEnd, std::initializer_list<BoxAt> before, double middle,
                            std::initializer_list<BoxAt> after) {
  std::vector<DrawOp> ops = {Seg(500, 500, wireEnd, 500), Seg(500, 1166, wireEnd, 1166)};
  auto boxes = [&](std::initializer_list<BoxAt> list) {
    for (const BoxAt& b : list) {
      const auto box = Box(b.x0, b.y0, b.letter);
      ops.insert(ops.end(), box.begin(), box.end());
    }
  };
  boxes(before);
  // Runs from the top of the controlled gate's box on the lower wire up to the upper wire.
  ops.push_back(Seg(middle, 1033, middle, 500));
  // The solid fill applies to the dot alone and is switched back at once, so the shapes after it
  // are recorded as transparent again.
  ops.push_back({Kind::FillStyle, 0, 0, 0, 0, 0, kFillSolid});
  // A circle keeps its centre in x1 and y1 and its radius in x2; y2 stays 0.
  ops.push_back({Kind::Circle, middle, 500, 80, 0, kBlack, kFillSolid});
  ops.push_back({Kind::FillStyle, 0, 0, 0, 0, 0, kFillTransparent});
  boxes(after);
  return ops;
}

// The metrics are left unset on purpose: drawing a panel has to place everything from the left,
// top and scale given here.
WorldStripState FirstPanel() {
  WorldStripState strip;
  strip.panelLeft = 500;
  strip.panelTop = 500;
  strip.panelScale = 6000;
  return strip;
}

std::vector<DrawOp> CzPanel(const CzWorldCodes& codes, Integer czViewIndex = 0) {
  RecordingSurface canvas;
  WorldStripState strip = FirstPanel();
  DrawCzWorldPanel(canvas, strip, czViewIndex, codes);
  // Checked on each call, so every test using this helper also proves that the dot's solid fill
  // does not leak into later drawing.
  EXPECT_EQ(canvas.FillStyle(), kFillTransparent);
  return canvas.Ops();
}

// Takes no view, because a CX panel reads its world straight from the strip's panel index, which
// is 0 here.
std::vector<DrawOp> CxPanel(const CxWorldCodes& codes) {
  RecordingSurface canvas;
  WorldStripState strip = FirstPanel();
  DrawCxWorldPanel(canvas, strip, codes);
  EXPECT_EQ(canvas.FillStyle(), kFillTransparent);
  return canvas.Ops();
}

struct Tally {
  int segmentsAndBoxes = 0, circles = 0, fillStyles = 0;
};

// Splits the operations by kind, so the totals can be held against a count made by hand.
Tally Count(const std::vector<DrawOp>& ops) {
  Tally t;
  for (const DrawOp& op : ops) {
    t.circles += op.kind == Kind::Circle;
    t.fillStyles += op.kind == Kind::FillStyle;
    t.segmentsAndBoxes +=
        op.kind == Kind::Segment || op.kind == Kind::OutlineBox || op.kind == Kind::FilledBox;
  }
  return t;
}

// X of each upper-row shaft (x1 == x2, 200 long, from the upper arrow row's top).
std::vector<double> UpperShaftXs(const std::vector<DrawOp>& ops) {
  std::vector<double> xs;
  for (const DrawOp& op : ops) {
    // The exact ends 233 and 433 keep out the control line and the upright strokes of an H. A bold
    // arrow has three shafts and so adds three entries.
    if (op.kind == Kind::Segment && op.x1 == op.x2 && op.y1 == 233 && op.y2 == 433) {
      xs.push_back(op.x1);
    }
  }
  return xs;
}

TEST(CzWorldPanelTest, FirstPanelCircuitShapeByShape) {
  // With every code 0 no arrow is drawn, which leaves the bare circuit.
  const auto ops = CzPanel(CzWorldCodes{});
  EXPECT_THAT(ops, Pointwise(SameOp(), Circuit(6500,
                                               {{699.8, kUpperBoxTop, 'H'},
                                                {699.8, kLowerBoxTop, 'H'},
                                                {1699.8, kUpperBoxTop, 'X'},
                                                {1699.8, kLowerBoxTop, 'X'},
                                                {2699.8, kLowerBoxTop, 'Z'}},
                                               2832.8,
                                               {{3699.8, kUpperBoxTop, 'X'},
                                                {3699.8, kLowerBoxTop, 'X'},
                                                {4699.8, kUpperBoxTop, 'H'},
                                                {4699.8, kLowerBoxTop, 'H'}})));
  const Tally t = Count(ops);
  // Two wires, the control line and nine boxes: four H and one Z of five operations each, and four
  // X of four, so 3 + 25 + 16 = 44.
  EXPECT_EQ(t.segmentsAndBoxes, 44);
  EXPECT_EQ(t.circles, 1);
  EXPECT_EQ(t.fillStyles, 2);
}

TEST(CxWorldPanelTest, FirstPanelCircuitShapeByShape) {
  const auto ops = CxPanel(CxWorldCodes{});
  EXPECT_THAT(ops, Pointwise(SameOp(), Circuit(8500,
                                               {{699.8, kUpperBoxTop, 'H'},
                                                {699.8, kLowerBoxTop, 'H'},
                                                {1699.8, kUpperBoxTop, 'X'},
                                                {1699.8, kLowerBoxTop, 'X'},
                                                {2699.8, kLowerBoxTop, 'H'},
                                                {3699.8, kLowerBoxTop, 'X'}},
                                               3832.8,
                                               {{4699.8, kLowerBoxTop, 'H'},
                                                {5699.8, kUpperBoxTop, 'X'},
                                                {5699.8, kLowerBoxTop, 'X'},
                                                {6699.8, kUpperBoxTop, 'H'},
                                                {6699.8, kLowerBoxTop, 'H'}})));
  const Tally t = Count(ops);
  // Two wires, the control line, six H of five operations and five X of four: 3 + 30 + 20 = 53.
  EXPECT_EQ(t.segmentsAndBoxes, 53);
  EXPECT_EQ(t.circles, 1);
  EXPECT_EQ(t.fillStyles, 2);
}

TEST(CzWorldPanelTest, NineStagesAfterTheCircuitUpperArrowFirst) {
  CzWorldCodes codes{};
  // World 0 gets a plain up arrow above and a plain down arrow below in each stage, six strokes
  // per stage.
  for (auto& stage : codes[0]) stage = {1, 3};
  const auto ops = CzPanel(codes);
  // Skips the circuit, whose 44 shapes, one circle and two fill style changes make 47 operations.
  const std::vector<DrawOp> arrows(ops.begin() + 47, ops.end());
  ASSERT_EQ(arrows.size(), 9u * 6);
  EXPECT_THAT(UpperShaftXs(arrows),
              ElementsAreArray({500, 1364, 2364, 3364, 4364, 5364, 5697, 6030, 6363}));
  for (std::size_t k = 0; k < 9; ++k) {
    // An arrow's first stroke is its shaft, so y1 is the top of its row whichever way it points.
    EXPECT_EQ(arrows[6 * k].y1, 233) << "stage " << k << " starts in the upper row";
    EXPECT_EQ(arrows[6 * k + 3].y1, 1233) << "stage " << k << " then the lower row";
  }
}

TEST(CxWorldPanelTest, ElevenStagesAfterTheCircuit) {
  CxWorldCodes codes{};
  // Code 0 leaves the lower row empty, so each stage adds just three strokes.
  for (auto& stage : codes[0]) stage = {1, 0};
  const auto ops = CxPanel(codes);
  // The CX circuit takes 53 shapes, one circle and two fill style changes, 56 operations.
  const std::vector<DrawOp> arrows(ops.begin() + 56, ops.end());
  ASSERT_EQ(arrows.size(), 11u * 3);
  EXPECT_THAT(UpperShaftXs(arrows),
              ElementsAreArray({500, 1364, 2364, 3364, 4364, 5364, 6364, 7364, 7697, 8030, 8363}));
}

TEST(CzWorldPanelTest, ShowsWorldOfViewAndPanelIndex) {
  // Only world 9 (view 2, panel 1) has arrows.
  CzWorldCodes codes{};
  // World 9 is 4 * 2 + 1. Code 2 in stage 4 is a bold arrow at X 4364, hence the shafts at 4364,
  // 4374 and 4384.
  codes[9][4] = {2, 0};
  RecordingSurface canvas;
  WorldStripState strip = FirstPanel();
  strip.panelIndex = 1;
  DrawCzWorldPanel(canvas, strip, 2, codes);
  EXPECT_THAT(UpperShaftXs(canvas.Ops()), ElementsAreArray({4364, 4374, 4384}));
  EXPECT_EQ(CzPanel(codes, 2).size(), 47u) << "panel 0 of view 2 is world 8, without arrows";
}

TEST(WorldPanelTest, WorldOutsideTheTableShowsTheCircuitOnly) {
  CzWorldCodes cz{};
  // Every world gets arrows, so a world number that was clamped or wrapped into the table would
  // show up as extra operations.
  for (auto& world : cz) world.fill({1, 1});
  EXPECT_EQ(CzPanel(cz, 4).size(), 47u) << "view 4 would read past world 15";
  CxWorldCodes cx{};
  for (auto& world : cx) world.fill({1, 1});
  RecordingSurface canvas;
  WorldStripState strip = FirstPanel();
  // The CX table ends at world 63, so this is the first index past it.
  strip.panelIndex = 64;
  DrawCxWorldPanel(canvas, strip, cx);
  EXPECT_EQ(canvas.Ops().size(), 56u);
}

}  // namespace
}  // namespace velmora
