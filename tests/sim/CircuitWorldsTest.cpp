// SPDX-License-Identifier: Apache-2.0
// The world tables of both circuits against the worked worlds.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "Runs.h"
#include "sim/QubitCode.h"

namespace velmora {
namespace {

// "(first,second) (first,second) ...", one pair per stage.
template <typename Stages>
std::string Pairs(const Stages& stages) {
  // The blank goes in front of every pair but the first, so the text neither starts nor ends with
  // one and an empty range gives "". As text, containers of different types can be compared.
  std::string text;
  for (const auto& codes : stages) {
    if (!text.empty()) text += ' ';
    text += '(' + std::to_string(codes[0]) + ',' + std::to_string(codes[1]) + ')';
  }
  return text;
}

// "c c c ...", one code of one qubit per column.
std::string Column(const CxWorldCodes::value_type& world, int qubit) {
  std::string text;
  for (const auto& codes : world) {
    if (!text.empty()) text += ' ';
    text += std::to_string(codes[qubit]);
  }
  return text;
}

struct CzWorldCase {
  Integer markedState;
  int world;
  const char* stages;
};

// World 15 starts from basis state 15 / 4 = 3, which markedState 0 to 5 leave at (3,3), so those
// six rows are equal. markedState 6 puts the minus sign on that state's first qubit: each first
// code swaps 1 with 2 or 3 with 4 down the whole row, and the second codes stay.
const CzWorldCase kCzWorlds[] = {
    {0, 0, "(2,1) (2,1) (4,3) (4,4) (2,2) (2,2) (2,4) (4,2) (4,4)"},
    {0, 1, "(2,1) (2,3) (4,1) (4,1) (2,3) (2,1) (2,4) (4,1) (4,4)"},
    {0, 15, "(3,3) (4,4) (2,2) (2,2) (4,4) (2,2) (2,3) (3,2) (3,3)"},
    {1, 15, "(3,3) (4,4) (2,2) (2,2) (4,4) (2,2) (2,3) (3,2) (3,3)"},
    {2, 15, "(3,3) (4,4) (2,2) (2,2) (4,4) (2,2) (2,3) (3,2) (3,3)"},
    {3, 15, "(3,3) (4,4) (2,2) (2,2) (4,4) (2,2) (2,3) (3,2) (3,3)"},
    {4, 15, "(3,3) (4,4) (2,2) (2,2) (4,4) (2,2) (2,3) (3,2) (3,3)"},
    {5, 15, "(3,3) (4,4) (2,2) (2,2) (4,4) (2,2) (2,3) (3,2) (3,3)"},
    {6, 15, "(4,3) (3,4) (1,2) (1,2) (3,4) (1,2) (1,3) (4,2) (4,3)"},
};

TEST(CzCircuitTest, WorkedWorlds) {
  for (const auto& c : kCzWorlds) {
    EXPECT_EQ(Pairs(CzWorldsFor(c.markedState)[c.world]), c.stages)
        << "markedState " << c.markedState << ", world " << c.world;
  }
}

TEST(CzCircuitTest, StepCodesHoldTheLastWorldAfterARun) {
  CzWorldCodes worlds{};
  CzStepCodes steps{};
  RunCzCircuit(6, worlds, steps);
  const auto& last = worlds[15];
  // The steps have no entry for the input codes, so stage 0 of world 15 is dropped, which leaves
  // eight pairs. The parentheses matter: braces would make a vector of two iterators.
  EXPECT_EQ(Pairs(steps), Pairs(std::vector(last.begin() + 1, last.end())));
}

struct CxWorldCase {
  int world;
  const char* first;
  const char* second;
};

// The first and the last world of the table, eleven codes per qubit with the input code in front.
// World 63 starts from basis state 63 / 16 = 3, so both its texts open with 3.
const CxWorldCase kCxWorlds[] = {
    {0, "2 2 4 4 4 4 2 2 2 4 4", "1 1 3 1 3 1 3 1 4 1 4"},
    {63, "3 4 2 2 2 2 4 2 2 3 3", "3 4 2 4 4 3 1 1 3 1 3"},
};

TEST(CxCircuitTest, WorkedWorlds) {
  const CxWorldCodes worlds = CxWorldsFor(0);
  for (const auto& c : kCxWorlds) {
    EXPECT_EQ(Column(worlds[c.world], 0), c.first) << "world " << c.world;
    EXPECT_EQ(Column(worlds[c.world], 1), c.second) << "world " << c.world;
  }
}

TEST(CxCircuitTest, StepCodesHoldTheLastWorldAfterARun) {
  CxWorldCodes worlds{};
  CxStepCodes steps{};
  RunCxCircuit(0, worlds, steps);
  const auto& last = worlds[63];
  EXPECT_EQ(Pairs(steps), Pairs(std::vector(last.begin() + 1, last.end())));
}

// Worlds of one group share the first qubit and columns 0 to 2; they split on the second
// qubit from the first Hadamard on it.
TEST(CxCircuitTest, WorldsOfAGroupDifferOnlyInTheSecondQubitFromColumnThree) {
  for (Integer marked = 0; marked < 8; ++marked) {
    const CxWorldCodes worlds = CxWorldsFor(marked);
    for (int w = 0; w < 64; ++w) {
      // The first world of the group of four: world 14 is compared with world 12.
      const auto& head = worlds[w - w % 4];
      for (int c = 0; c < 11; ++c) {
        EXPECT_EQ(worlds[w][c][0], head[c][0]) << marked << ' ' << w << ' ' << c;
        if (c < 3) {
          EXPECT_EQ(worlds[w][c][1], head[c][1]) << marked << ' ' << w << ' ' << c;
        }
      }
    }
  }
}

TEST(CxCircuitTest, AnyNonZeroBranchCountsAsOne) {
  // Both arrays keep what earlier rounds wrote, and Pairs prints every slot, so a step that wrote
  // to another slot would show as well as one that wrote another code.
  CxStepCodes one{}, other{};
  for (Byte first = 1; first <= 4; ++first) {
    for (Byte second = 1; second <= 4; ++second) {
      CxGateStep(first, second, 2, 1, 1, one);
      CxGateStep(first, second, 2, 7, 200, other);
      EXPECT_EQ(Pairs(one), Pairs(other));
    }
  }
}

// Stage-0 codes (first, second) of input basis state s = 0..3, per markedState.
using Codes = std::array<Byte, 2>;
// With no state marked the codes would be (1,1), (1,3), (3,1), (3,3). Row m changes only entry m /
// 2: an even m changes the first code, an odd m the second, with 1 turning to 2 and 3 to 4. Row 5
// thus has (3,2) in place of (3,1).
const Codes kInputCodes[8][4] = {
    {{2, 1}, {1, 3}, {3, 1}, {3, 3}}, {{1, 2}, {1, 3}, {3, 1}, {3, 3}},
    {{1, 1}, {2, 3}, {3, 1}, {3, 3}}, {{1, 1}, {1, 4}, {3, 1}, {3, 3}},
    {{1, 1}, {1, 3}, {4, 1}, {3, 3}}, {{1, 1}, {1, 3}, {3, 2}, {3, 3}},
    {{1, 1}, {1, 3}, {3, 1}, {4, 3}}, {{1, 1}, {1, 3}, {3, 1}, {3, 4}},
};

TEST(CircuitInputTest, StageZeroCodesOfEveryWorldForEveryMarkedState) {
  for (Integer marked = 0; marked < 8; ++marked) {
    const CzWorldCodes cz = CzWorldsFor(marked);
    const CxWorldCodes cx = CxWorldsFor(marked);
    for (int w = 0; w < 16; ++w) {
      EXPECT_EQ(cz[w][0], kInputCodes[marked][w / 4])
          << "CZ, markedState " << marked << ", world " << w;
    }
    for (int w = 0; w < 64; ++w) {
      // Each basis state has 16 worlds here against 4 for CZ: world 40 starts from state 2.
      EXPECT_EQ(cx[w][0], kInputCodes[marked][w / 16])
          << "CX, markedState " << marked << ", world " << w;
    }
  }
}

// The two markedState values of one basis state put the minus sign on different qubits,
// which changes codes but never a world's sign.
TEST(CircuitInputTest, MarkedStatesOfOneBasisStateGiveTheSameSigns) {
  for (Integer j = 0; j < 4; ++j) {
    const CzWorldCodes czEven = CzWorldsFor(2 * j), czOdd = CzWorldsFor(2 * j + 1);
    const CxWorldCodes cxEven = CxWorldsFor(2 * j), cxOdd = CxWorldsFor(2 * j + 1);
    // The codes must differ, or equal signs below would prove nothing.
    EXPECT_NE(czEven, czOdd);
    EXPECT_NE(cxEven, cxOdd);
    auto sameSigns = [](const auto& a, const auto& b) {
      for (std::size_t w = 0; w < a.size(); ++w) {
        for (std::size_t c = 0; c < a[w].size(); ++c) {
          // Basis state 0 starts as (2,1) for markedState 0 and as (1,2) for 1: one minus sign
          // either way, so the sign of the pair is the same.
          if (WorldSign(a[w][c][0], a[w][c][1]) != WorldSign(b[w][c][0], b[w][c][1])) {
            return false;
          }
        }
      }
      return true;
    };
    EXPECT_TRUE(sameSigns(czEven, czOdd)) << "basis state " << j;
    EXPECT_TRUE(sameSigns(cxEven, cxOdd)) << "basis state " << j;
  }
}

}  // namespace
}  // namespace velmora
