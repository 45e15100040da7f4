// SPDX-License-Identifier: Apache-2.0
// The strip: a clear, then four panels 1700 twips apart, showing the worlds of the view.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "OpMatchers.h"
#include "draw/WorldStrip.h"

namespace velmora {
namespace {

using Kind = DrawOp::Kind;
using ::testing::ElementsAre;
using ::testing::Pointwise;

// Every world carries its number in its upper arrows: stage b points down when bit b is set.
template <typename Table>
Table NumberedWorlds(int bits) {
  Table table{};
  for (std::size_t w = 0; w < table.size(); ++w) {
    for (int b = 0; b < bits; ++b) table[w][b][0] = ((w >> b) & 1) ? 3 : 1;
  }
  return table;
}

// The world numbers read back from the strip's arrows, panel by panel. A left barb (33 to the
// left, 80 along the shaft) starts at the tip; its panel is found from its Y, its stage from X.
std::vector<int> PanelWorlds(const std::vector<DrawOp>& ops) {
  std::map<int, std::vector<std::pair<double, bool>>> barbsByPanel;
  for (const DrawOp& op : ops) {
    if (op.kind != Kind::Segment || op.x1 - op.x2 != 33 || std::abs(op.y2 - op.y1) != 80) {
      continue;
    }
    const int panel = static_cast<int>((op.y1 - 233) / 1700);
    barbsByPanel[panel].push_back({op.x1, op.y2 < op.y1});
  }
  std::vector<int> worlds;
  for (auto& [panel, barbs] : barbsByPanel) {
    std::sort(barbs.begin(), barbs.end());
    int world = 0;
    for (std::size_t b = 0; b < barbs.size(); ++b) world |= barbs[b].second << b;
    worlds.push_back(world);
  }
  return worlds;
}

// Y of every wire: a black horizontal segment from the wires' left end at X 500.
std::vector<double> WireYs(const std::vector<DrawOp>& ops, double wireEnd) {
  std::vector<double> ys;
  for (const DrawOp& op : ops) {
    if (op.kind == Kind::Segment && op.x1 == 500 && op.x2 == wireEnd && op.y1 == op.y2) {
      ys.push_back(op.y1);
    }
  }
  return ys;
}

struct Strip {
  std::vector<DrawOp> ops;
  WorldStripState state;
};

Strip DrawStrip(Byte circuitKind, Integer czViewIndex, Integer cxViewIndex) {
  static const auto cz = NumberedWorlds<CzWorldCodes>(4);
  static const auto cx = NumberedWorlds<CxWorldCodes>(6);
  DisplayList canvas;
  canvas.Segment(0, 0, 9000, 6000, kBlack);  // left over from an earlier view
  Strip strip;
  DrawWorldStrip(canvas, strip.state, circuitKind, czViewIndex, cxViewIndex, cz, cx);
  strip.ops = canvas.Ops();
  return strip;
}

TEST(WorldStripTest, ClearsThenDrawsFourCzPanels) {
  const Strip strip = DrawStrip(0, 0, 7);
  ASSERT_FALSE(strip.ops.empty());
  EXPECT_EQ(strip.ops.front().kind, Kind::Clear);
  EXPECT_EQ(std::count_if(strip.ops.begin(), strip.ops.end(),
                          [](const DrawOp& op) { return op.kind == Kind::Clear; }),
            1);
  EXPECT_THAT(WireYs(strip.ops, 6500), ElementsAre(500, 1166, 2200, 2866, 3900, 4566, 5600, 6266));
  EXPECT_THAT(PanelWorlds(strip.ops), ElementsAre(0, 1, 2, 3));
  EXPECT_EQ(strip.state.panelTop, 5600);
  EXPECT_EQ(strip.state.metrics.arrowTop, 5333);
  EXPECT_EQ(strip.state.panelIndex, 3);
}

TEST(WorldStripTest, PanelsAreTheFirstMovedDownAndNeverOverlap) {
  const Strip strip = DrawStrip(0, 0, 0);
  // Each CZ panel here: 47 circuit operations and four arrows of three strokes.
  const std::size_t perPanel = 47 + 4 * 3;
  ASSERT_EQ(strip.ops.size(), 1 + 4 * perPanel);
  const auto panel = [&](std::size_t j) {
    return std::vector<DrawOp>(strip.ops.begin() + 1 + j * perPanel,
                               strip.ops.begin() + 1 + (j + 1) * perPanel);
  };
  const auto first = panel(0);
  for (std::size_t j = 0; j < 4; ++j) {
    SCOPED_TRACE(j);
    const double dy = 1700.0 * j;
    auto moved = first;
    for (DrawOp& op : moved) {
      if (op.kind == Kind::FillStyle) continue;
      op.y1 += dy;
      if (op.kind != Kind::Circle) op.y2 += dy;
    }
    // Panel j shows world j, whose arrows differ: compare the circuit, and the band of all.
    const auto ops = panel(j);
    EXPECT_THAT(std::vector<DrawOp>(ops.begin(), ops.begin() + 47),
                Pointwise(SameOp(), std::vector<DrawOp>(moved.begin(), moved.begin() + 47)));
    for (const DrawOp& op : ops) {
      if (op.kind == Kind::FillStyle) continue;
      const double top = op.kind == Kind::Circle ? op.y1 - op.x2 : std::min(op.y1, op.y2);
      const double bottom = op.kind == Kind::Circle ? op.y1 + op.x2 : std::max(op.y1, op.y2);
      EXPECT_GE(top, 233 + dy);
      EXPECT_LE(bottom, 1433 + dy);
    }
  }
}

TEST(WorldStripTest, EachViewShowsItsFourWorlds) {
  struct Case {
    Byte circuitKind;
    Integer czViewIndex, cxViewIndex;
    std::vector<int> worlds;
  };
  const Case cases[] = {
      {0, 2, 0, {8, 9, 10, 11}},    {0, 3, 15, {12, 13, 14, 15}}, {1, 0, 0, {0, 1, 2, 3}},
      {1, 3, 15, {60, 61, 62, 63}}, {1, 0, 5, {20, 21, 22, 23}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << int{c.circuitKind} << " cz " << c.czViewIndex
                                    << " cx " << c.cxViewIndex);
    const Strip strip = DrawStrip(c.circuitKind, c.czViewIndex, c.cxViewIndex);
    EXPECT_EQ(strip.ops.front().kind, Kind::Clear);
    EXPECT_THAT(PanelWorlds(strip.ops), ::testing::ElementsAreArray(c.worlds));
  }
}

TEST(WorldStripTest, AnyNonZeroCircuitKindDrawsCxPanels) {
  for (Byte kind : {Byte{1}, Byte{2}, Byte{255}}) {
    SCOPED_TRACE(int{kind});
    const Strip strip = DrawStrip(kind, 2, 15);
    EXPECT_THAT(WireYs(strip.ops, 8500),
                ElementsAre(500, 1166, 2200, 2866, 3900, 4566, 5600, 6266));
    EXPECT_THAT(WireYs(strip.ops, 6500), ::testing::IsEmpty());
    EXPECT_THAT(PanelWorlds(strip.ops), ElementsAre(60, 61, 62, 63));
    EXPECT_EQ(strip.state.panelIndex, 63);
  }
}

}  // namespace
}  // namespace velmora
