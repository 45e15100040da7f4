// SPDX-License-Identifier: Apache-2.0
// What the world strip shows under a point: the arrows of the worked worlds stage by stage, gate
// boxes, and the empty space around and between the panels.
#include <gtest/gtest.h>

#include <vector>

#include "draw/HitTest.h"
#include "sim/CxCircuit.h"
#include "sim/CzCircuit.h"

namespace velmora {
namespace {

using Stage = StripStage;

// Both circuits run for one marked state, so a test can query either kind from the same object.
// The step codes are needed only to call the runs and are dropped afterwards.
struct Tables {
  CzWorldCodes cz{};
  CxWorldCodes cx{};
  explicit Tables(Integer markedState) {
    CzStepCodes czStep{};
    CxStepCodes cxStep{};
    RunCzCircuit(markedState, cz, czStep);
    RunCxCircuit(markedState, cx, cxStep);
  }
};

// Only the view that belongs to the circuit kind selects the worlds; the tests leave the other at
// 0.
StripHit At(const Tables& run, Byte kind, Integer czView, Integer cxView, double x, double y) {
  return HitTestWorldStrip(x, y, kind, czView, cxView, run.cz, run.cx);
}

// One world with everything a hit on its arrows must report. The world number follows from view
// and panel: view 3, panel 3 is world 4 * 3 + 3 = 15.
struct WorkedWorld {
  const char* name;
  Integer markedState;
  Byte circuitKind;
  Integer czView;
  Integer cxView;
  int panel;
  int world;
  int inputState;
  // Holds one X for each pair in codes, end branches included, so the two lists must have the same
  // length.
  std::vector<double> stageX;
  std::vector<Stage> stages;  // before the end branches
  // Upper-row code first, lower-row code second, in stage order.
  std::vector<std::pair<Byte, Byte>> codes;
};

// Panels differ only in Y, so a point in panel j is the first panel's point plus 1700 * j.
constexpr double kPanelPitch = 1700;
// Middle of an arrow's shaft, upper and lower row, in the first panel.
constexpr double kUpperRowMiddle = 333;
// Each middle is the row's top plus half the arrow length of 200: 233 + 100 and 1233 + 100.
constexpr double kLowerRowMiddle = 1333;

// Five stages here against nine code pairs leave four end branches; the CX list has seven against
// eleven, which leaves four as well.
const std::vector<Stage> kCzStages = {Stage::Input, Stage::FirstHadamard, Stage::FirstNot,
                                      Stage::ControlledGate, Stage::SecondNot};
const std::vector<Stage> kCxStages = {Stage::Input,          Stage::FirstHadamard,
                                      Stage::FirstNot,       Stage::SecondQubitHadamard,
                                      Stage::ControlledGate, Stage::SecondQubitHadamardAgain,
                                      Stage::SecondNot};
// Stage 0 stands at the panel's left edge, stage 1 at 500 + 864, and the following ones 1000
// apart. The end branches are only 333 apart: 5364, 5697, 6030, 6363.
const std::vector<double> kCzStageX = {500, 1364, 2364, 3364, 4364, 5364, 5697, 6030, 6363};
const std::vector<double> kCxStageX = {500,  1364, 2364, 3364, 4364, 5364,
                                       6364, 7364, 7697, 8030, 8363};

const WorkedWorld kWorkedWorlds[] = {
    {"CZ world 0, marked state 0",
     0,
     0,
     0,
     0,
     0,
     0,
     0,
     kCzStageX,
     kCzStages,
     {{2, 1}, {2, 1}, {4, 3}, {4, 4}, {2, 2}, {2, 2}, {2, 4}, {4, 2}, {4, 4}}},
    {"CZ world 15, marked state 0",
     0,
     0,
     3,
     0,
     3,
     15,
     3,
     kCzStageX,
     kCzStages,
     {{3, 3}, {4, 4}, {2, 2}, {2, 2}, {4, 4}, {2, 2}, {2, 3}, {3, 2}, {3, 3}}},
    {"CZ world 15, marked state 6",
     6,
     0,
     3,
     0,
     3,
     15,
     3,
     kCzStageX,
     kCzStages,
     {{4, 3}, {3, 4}, {1, 2}, {1, 2}, {3, 4}, {1, 2}, {1, 3}, {4, 2}, {4, 3}}},
    {"CX world 0, marked state 0",
     0,
     1,
     0,
     0,
     0,
     0,
     0,
     kCxStageX,
     kCxStages,
     {{2, 1}, {2, 1}, {4, 3}, {4, 1}, {4, 3}, {4, 1}, {2, 3}, {2, 1}, {2, 4}, {4, 1}, {4, 4}}},
};

TEST(HitTest, ArrowsOfTheWorkedWorldsGiveTheirCodesStageByStage) {
  for (const WorkedWorld& w : kWorkedWorlds) {
    SCOPED_TRACE(w.name);
    const Tables run(w.markedState);
    const double shift = kPanelPitch * w.panel;
    for (std::size_t k = 0; k < w.codes.size(); ++k) {
      for (int q = 0; q < 2; ++q) {
        SCOPED_TRACE(testing::Message() << "stage " << k << ", qubit " << q);
        const double y = (q == 0 ? kUpperRowMiddle : kLowerRowMiddle) + shift;
        const StripHit hit = At(run, w.circuitKind, w.czView, w.cxView, w.stageX[k], y);
        // Has to be an ASSERT: std::get below throws if the hit is of another type.
        ASSERT_TRUE(std::holds_alternative<ArrowHit>(hit));
        const ArrowHit& a = std::get<ArrowHit>(hit);
        EXPECT_EQ(a.panel, w.panel);
        EXPECT_EQ(a.world, w.world);
        EXPECT_EQ(a.inputState, w.inputState);
        EXPECT_EQ(a.stage, static_cast<int>(k));
        EXPECT_EQ(a.qubit, q);
        EXPECT_EQ(a.code, q == 0 ? w.codes[k].first : w.codes[k].second);
        // Stages past the named list are end branches, and their end state counts from 0. For CZ,
        // stage 7 is end state 7 - 5 = 2; a stage before the end reports -1.
        const bool end = k >= w.stages.size();
        EXPECT_EQ(a.stageKind, end ? Stage::EndBranch : w.stages[k]);
        EXPECT_EQ(a.endState, end ? static_cast<int>(k - w.stages.size()) : -1);
      }
    }
  }
}

// The last three points lie off the strokes: 440 is 27 left of 467, 590 is 37 right of 553 and 200
// is 33 above 233. The area that counts as a hit therefore reaches beyond the drawn lines.
TEST(HitTest, AnArrowIsFoundOverItsStrokesAndJustBesideThem) {
  const Tables run(0);
  // World 0 stage 0, first qubit: code 2, a bold arrow whose strokes run X 467..553, Y 233..433.
  for (const auto& [x, y] : std::vector<std::pair<double, double>>{
           {467, 233}, {553, 433}, {520, 240}, {440, 333}, {590, 333}, {500, 200}}) {
    SCOPED_TRACE(testing::Message() << x << ", " << y);
    EXPECT_TRUE(std::holds_alternative<ArrowHit>(At(run, 0, 0, 0, x, y)));
  }
}

TEST(HitTest, BetweenOrOutsideThePanelsIsNothing) {
  const Tables run(0);
  // In the first panel the lower arrows end at Y 1433, and the second panel's upper arrows begin
  // at 1933, so 1550 and 1800 fall between them. The last panel's arrows end at 1433 + 3 * 1700 =
  // 6533, well above 7000.
  const std::vector<std::pair<double, double>> points = {
      {500, 1550},   // between the first and second panel
      {3000, 1800},  // between panels, below the lower arrow row
      {500, 7000},   // below the last panel
      {-100, 333},   // left of the strip
      {300, 333},    // left of the stage 0 arrows
      {850, 333},    // between stage 0 and stage 1, above the boxes
      {6800, 500},   // right of the CZ wires
      {9100, 1166},  // right of every panel
  };
  for (Byte kind : {Byte{0}, Byte{1}}) {
    for (const auto& [x, y] : points) {
      if (kind == 1 && x == 6800) continue;  // the CX wires run on to 8500
      SCOPED_TRACE(testing::Message() << "kind " << int(kind) << " at " << x << ", " << y);
      EXPECT_TRUE(std::holds_alternative<std::monostate>(At(run, kind, 0, 0, x, y)));
    }
  }
  // Before a run every code is 0: no arrows anywhere.
  const CzWorldCodes emptyCz{};
  const CxWorldCodes emptyCx{};
  // The same point lies on an arrow once a circuit has run, so the codes decide here and not the
  // position.
  EXPECT_TRUE(std::holds_alternative<std::monostate>(
      HitTestWorldStrip(500, 333, 0, 0, 0, emptyCz, emptyCx)));
}

TEST(HitTest, GateBoxesGiveTheirGate) {
  const Tables run(0);
  struct Case {
    Byte kind;
    double x, y;
    int panel, column, qubit;
    GateLetter letter;
    bool controlled, dot;
  };
  // The first box spans X 699.8 to 965.8, with Y 367 to 633 on the upper wire and 1033 to 1299 on
  // the lower; each further column adds 1000 to X and each panel 1700 to Y. Most points are near a
  // box's middle, while (700, 1040) is just inside a corner. The control dot sits on the upper
  // wire, so it reports qubit 0 with the letter of the gate it controls.
  const Case cases[] = {
      {0, 832, 500, 0, 0, 0, GateLetter::H, false, false},
      {0, 700, 1040, 0, 0, 1, GateLetter::H, false, false},
      {0, 1832, 500 + 1700, 1, 1, 0, GateLetter::X, false, false},
      {0, 2832, 1166, 0, 2, 1, GateLetter::Z, true, false},
      {0, 2832.8, 500, 0, 2, 0, GateLetter::Z, true, true},
      {0, 4832, 1166 + 3 * 1700, 3, 4, 1, GateLetter::H, false, false},
      {1, 2832, 1166, 0, 2, 1, GateLetter::H, false, false},
      {1, 3832, 1166, 0, 3, 1, GateLetter::X, true, false},
      {1, 3832.8, 500 + 1700, 1, 3, 0, GateLetter::X, true, true},
      {1, 6832, 500, 0, 6, 0, GateLetter::H, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << int(c.kind) << " at " << c.x << ", " << c.y);
    const StripHit hit = At(run, c.kind, 0, 0, c.x, c.y);
    ASSERT_TRUE(std::holds_alternative<GateHit>(hit));
    const GateHit& g = std::get<GateHit>(hit);
    EXPECT_EQ(g.panel, c.panel);
    EXPECT_EQ(g.column, c.column);
    EXPECT_EQ(g.qubit, c.qubit);
    EXPECT_EQ(g.letter, c.letter);
    // True for both ends of the controlled gate; controlDot then separates the dot from the box.
    EXPECT_EQ(g.controlled, c.controlled);
    EXPECT_EQ(g.controlDot, c.dot);
  }
  // Where a column has no box on the upper wire there is only the wire.
  EXPECT_TRUE(std::holds_alternative<std::monostate>(At(run, 1, 0, 0, 2832, 500)));
  // Columns 2 and 4 of CX hold a Hadamard on the lower wire alone, unlike column 3, where the
  // upper wire carries the control dot.
  EXPECT_TRUE(std::holds_alternative<std::monostate>(At(run, 1, 0, 0, 4832, 500)));
}

TEST(HitTest, ViewsChooseTheWorlds) {
  const Tables run(0);
  for (Integer view = 0; view < 4; ++view) {
    // Two pitches down is panel 2, so view 3 must give world 4 * 3 + 2 = 14. For CZ the view
    // number is also the input state.
    const auto hit = std::get<ArrowHit>(At(run, 0, view, 0, 500, kUpperRowMiddle + 2 * 1700));
    EXPECT_EQ(hit.world, 4 * view + 2);
    EXPECT_EQ(hit.inputState, view);
  }
  // CX has sixteen views of four worlds, and four views in a row share an input state. View 5 in
  // panel 1 is world 21 with input state 5 / 4 = 1.
  for (Integer view : {0, 5, 15}) {
    const auto hit = std::get<ArrowHit>(At(run, 1, 0, view, 500, kLowerRowMiddle + 1700));
    EXPECT_EQ(hit.world, 4 * view + 1);
    EXPECT_EQ(hit.inputState, view / 4);
  }
}

}  // namespace
}  // namespace velmora
