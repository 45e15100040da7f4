// SPDX-License-Identifier: Apache-2.0
// The realigned CZ table and the tokenizer self-test against the worked figures.
#include <gtest/gtest.h>

#include "Runs.h"
#include "sim/Realign.h"
#include "sim/StateTable.h"

namespace velmora {
namespace {

RealignResult RealignedRun(Integer markedState) {
  return RealignStateTable(WriteCzStateTable(CzWorldsFor(markedState)));
}

TEST(RealignTest, CountsAndLinesForEveryMarkedState) {
  for (Integer marked = 0; marked < 8; ++marked) {
    const RealignResult result = RealignedRun(marked);
    // The raw table has one line of 74 characters, three of 69 and three CR LF: 74 + 207 + 6 =
    // 287.
    EXPECT_EQ(result.textLength, 287) << "markedState " << marked;
    // Each line has 16 gaps, one after each sign, and a gap counts once however wide it is: 4 x 16
    // = 64.
    EXPECT_EQ(result.blankRunCount, 64) << "markedState " << marked;
    // A leading minus sign takes one more position: the lines open with 1 for markedState 0 and
    // with -1 for 6.
    const std::size_t lineLength = marked < 2 ? 83 : 84;
    // The last line ends with CR LF too: 4 x 85 = 340 or 4 x 86 = 344.
    EXPECT_EQ(result.text.size(), 4 * (lineLength + 2)) << "markedState " << marked;
    const auto lines = testing::SplitLines(result.text);
    ASSERT_EQ(lines.size(), 5u) << "markedState " << marked;
    EXPECT_EQ(lines[4], "") << "the text ends with CR LF";
    for (int t = 0; t < 4; ++t) {
      EXPECT_EQ(lines[t].size(), lineLength) << "markedState " << marked << ", t " << t;
      EXPECT_TRUE(lines[t].ends_with(t == marked / 2 ? "      -  8" : "         0")) << lines[t];
    }
  }
}

TEST(RealignTest, WorkedLines) {
  // A wrong run may give fewer lines: fail on the count, not on a read past the end.
  const auto zero = testing::SplitLines(RealignedRun(0).text);
  ASSERT_GE(zero.size(), 4u);
  EXPECT_EQ(zero[0],
            "1  -1  -1  -1      -1  -1   1  -1      -1   1  -1  -1      -1  -1  -1   1      -  8");
  EXPECT_EQ(zero[1],
            "1   1  -1   1      -1   1   1   1      -1  -1  -1   1      -1   1  -1  -1         0");
  const auto six = testing::SplitLines(RealignedRun(6).text);
  ASSERT_GE(six.size(), 4u);
  for (int t = 0; t < 4; ++t) EXPECT_TRUE(six[t].starts_with("-1 ")) << six[t];
  EXPECT_TRUE(six[3].ends_with("-  8")) << six[3];
}

TEST(RealignTest, TokenizerSelfTest) {
  const TokenizerSelfTest result = RunTokenizerSelfTest();
  EXPECT_EQ(result.sampleLength, 21);
  EXPECT_EQ(result.blankRunCount, 6);
  // CR LF is dropped and 18 keeps its two digits together. A positive number has one blank more in
  // front than a negative one, so the digits line up.
  EXPECT_EQ(result.pass4Text, "1  -1   1   1  -1  -1   18");
}

}  // namespace
}  // namespace velmora
