// SPDX-License-Identifier: Apache-2.0
// The raw sign tables of both circuits: signs, totals, layout and line lengths.
#include <gtest/gtest.h>

#include <string>

#include "Runs.h"
#include "sim/StateTable.h"

namespace velmora {
namespace {

using testing::SplitLines;

// Line t of a sign table as "a b c d | a b c d | ...".
template <std::size_t Groups>
std::string SignRow(const EndSigns<Groups>& signs, int t) {
  // The bar stands between groups only, so a row of one group would have none.
  std::string row;
  for (std::size_t g = 0; g < Groups; ++g) {
    if (g > 0) row += " | ";
    for (std::size_t k = 0; k < 4; ++k) {
      if (k > 0) row += ' ';
      row += std::to_string(signs[t][g][k]);
    }
  }
  return row;
}

TEST(CzStateTableTest, SignsOfMarkedStateZero) {
  // Row 0 has twelve minus and four plus signs, which add up to -8; each other row has eight of
  // both and adds up to 0.
  const char* const kRows[4] = {
      "1 -1 -1 -1 | -1 -1 1 -1 | -1 1 -1 -1 | -1 -1 -1 1",
      "1 1 -1 1 | -1 1 1 1 | -1 -1 -1 1 | -1 1 -1 -1",
      "1 -1 1 1 | -1 -1 -1 1 | -1 1 1 1 | -1 -1 1 -1",
      "1 1 1 -1 | -1 1 -1 -1 | -1 -1 1 -1 | -1 1 1 1",
  };
  const CzEndSigns signs = CzEndBranchSigns(CzWorldsFor(0));
  for (int t = 0; t < 4; ++t) EXPECT_EQ(SignRow(signs, t), kRows[t]) << "t " << t;
}

TEST(CzStateTableTest, WorkedLines) {
  const auto zero = SplitLines(WriteCzStateTable(CzWorldsFor(0)));
  // The raw text has no CR LF after its last line, so the split gives four parts and no empty
  // fifth one.
  ASSERT_EQ(zero.size(), 4u);
  EXPECT_EQ(zero[0], "1  -1  -1  -1     -1  -1  1  -1     -1  1  -1  -1     -1  -1  -1  1     -8");
  EXPECT_EQ(zero[1], "1  1  -1  1     -1  1  1  1     -1  -1  -1  1     -1  1  -1  -1     0");
  const std::string six = WriteCzStateTable(CzWorldsFor(6));
  const std::string lastLine =
      "-1  -1  -1  1     -1  1  -1  -1     -1  -1  1  -1     1  -1  -1  -1     -8";
  // With the line break in front, the match covers the whole last line and not just its tail.
  EXPECT_TRUE(six.ends_with("\r\n" + lastLine)) << six;
}

// One -8 total on the marked basis state's line, 74 characters; 0 and 69 on the others.
TEST(CzStateTableTest, TotalsAndLengthsForEveryMarkedState) {
  for (Integer marked = 0; marked < 8; ++marked) {
    const std::string text = WriteCzStateTable(CzWorldsFor(marked));
    EXPECT_EQ(text.size(), 287u) << "markedState " << marked;
    const auto lines = SplitLines(text);
    ASSERT_EQ(lines.size(), 4u);
    for (int t = 0; t < 4; ++t) {
      const bool isMarked = t == marked / 2;
      // Sixteen digits, twelve gaps of two blanks and four of five make 60. The marked line adds
      // twelve minus signs and -8, giving 74; the others add eight minus signs and 0, giving 69.
      EXPECT_EQ(lines[t].size(), isMarked ? 74u : 69u) << "markedState " << marked << ", t " << t;
      // The last gap of five blanks stands before the total, so what follows it is the total
      // alone.
      EXPECT_EQ(lines[t].substr(lines[t].rfind("     ") + 5), isMarked ? "-8" : "0") << lines[t];
    }
  }
}

TEST(CzStateTableTest, MarkedStatesOfOneBasisStateGiveTheSameText) {
  for (Integer j = 0; j < 4; ++j) {
    // The text holds signs and totals only, so it cannot show which qubit carries the minus sign.
    EXPECT_EQ(WriteCzStateTable(CzWorldsFor(2 * j)), WriteCzStateTable(CzWorldsFor(2 * j + 1)));
  }
}

TEST(CxStateTableTest, GroupsOfMarkedStateZero) {
  // Sixteen groups of four: each of the 64 worlds gives one sign per line.
  const CxEndSigns signs = CxEndBranchSigns(CxWorldsFor(0));
  EXPECT_EQ(SignRow(signs, 0),
            "-1 1 1 1 | -1 1 -1 -1 | -1 -1 1 -1 | -1 -1 -1 1 | 1 -1 -1 -1 | -1 1 -1 -1 | "
            "1 1 -1 1 | -1 -1 -1 1 | 1 -1 -1 -1 | 1 -1 1 1 | -1 -1 1 -1 | -1 -1 -1 1 | "
            "1 -1 -1 -1 | -1 1 -1 -1 | -1 -1 1 -1 | 1 1 1 -1");
  EXPECT_EQ(SignRow(signs, 1),
            "1 1 -1 1 | 1 1 1 -1 | 1 -1 -1 -1 | 1 -1 1 1 | -1 -1 1 -1 | 1 1 1 -1 | "
            "-1 1 1 1 | 1 -1 1 1 | -1 -1 1 -1 | -1 -1 -1 1 | 1 -1 -1 -1 | 1 -1 1 1 | "
            "-1 -1 1 -1 | 1 1 1 -1 | 1 -1 -1 -1 | -1 1 -1 -1");
}

TEST(CxStateTableTest, LayoutOfMarkedStateZero) {
  const std::string text = WriteCxStateTable(CxWorldsFor(0));
  const auto lines = SplitLines(text);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0].size(), 251u);
  EXPECT_EQ(lines[1].size(), 241u);
  EXPECT_EQ(lines[2].size(), 241u);
  EXPECT_EQ(lines[3].size(), 241u);
  EXPECT_TRUE(lines[0].starts_with("-1  1  1  1   -1  ")) << lines[0];
  EXPECT_TRUE(lines[0].ends_with("   1  1  1  -1   -16")) << lines[0];
}

// -16 ends the marked basis state's line and 0 the others; three CR LF, none at the end.
TEST(CxStateTableTest, SumsAndLineBreaksForEveryMarkedState) {
  for (Integer marked = 0; marked < 8; ++marked) {
    const std::string text = WriteCxStateTable(CxWorldsFor(marked));
    const auto lines = SplitLines(text);
    ASSERT_EQ(lines.size(), 4u) << "markedState " << marked;
    EXPECT_EQ(text.find_first_of("\r\n"), lines[0].size());
    EXPECT_FALSE(text.ends_with("\n"));
    for (int u = 0; u < 4; ++u) {
      const std::string& line = lines[u];
      EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos);
      // Gaps inside a group have two blanks, so the last run of three is the one before the sum.
      const std::string sum = line.substr(line.rfind("   ") + 3);
      EXPECT_EQ(sum, u == marked / 2 ? "-16" : "0") << "markedState " << marked << ", u " << u;
    }
  }
}

}  // namespace
}  // namespace velmora
