// SPDX-License-Identifier: Apache-2.0
// The realignment on arbitrary texts. A model with zero-filled fixed buffers gives the
// expected results wherever a text fits its buffers; run under the sanitizers this also
// shows that no text makes the realignment read or write outside its memory.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "Runs.h"
#include "sim/Realign.h"
#include "sim/StateTable.h"

namespace velmora {
namespace {

// A zero-filled buffer of fixed size with a fill position; any access outside its positions
// marks the text as not fitting.
class FixedBuffer {
 public:
  FixedBuffer(std::size_t size, bool& outside) : cells_(size, 0), outside_(outside) {}
  void Append(unsigned char c) {
    if (fill_ >= cells_.size()) {
      outside_ = true;
      return;
    }
    cells_[fill_++] = c;
  }
  unsigned char operator()(std::size_t j) const {
    if (j >= cells_.size()) {
      outside_ = true;
      return 0;
    }
    return cells_[j];
  }
  std::size_t Fill() const { return fill_; }
  std::string Text() const { return std::string(cells_.begin(), cells_.begin() + fill_); }

 private:
  std::vector<unsigned char> cells_;
  std::size_t fill_ = 0;
  bool& outside_;
};

struct ModelResult {
  int blankRunCount = 0;
  std::string pass4;
  std::string text;
};

bool Digit(unsigned char c) {
  return c >= '0' && c <= '9';
}

// The six passes, index by index, on buffers of size `small` (A to D) and `large` (E, F).
std::optional<ModelResult> FixedBufferModel(const std::string& s, std::size_t small,
                                            std::size_t large) {
  bool outside = false;
  FixedBuffer a(small, outside), b(small, outside), c(small, outside), d(small, outside);
  FixedBuffer e(large, outside), f(large, outside);
  ModelResult result;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const auto ch = static_cast<unsigned char>(s[i]);
    if (ch == ' ') {
      if (i == 0 || s[i - 1] != ' ') {
        a.Append(ch);
        ++result.blankRunCount;
      }
    } else if (Digit(ch) || ch == '-') {
      a.Append(ch);
    }
  }
  for (std::size_t j = 0; j < a.Fill(); ++j) {
    b.Append(a(j));
    if (a(j) != '-') b.Append(' ');
  }
  for (std::size_t j = 0; j + 1 < b.Fill(); ++j) {
    if (b(j + 1) != '-') c.Append(b(j));
  }
  if (c.Fill() > 0) d.Append(c(0));
  for (std::size_t j = 0; j + 1 < c.Fill(); ++j) {
    if (!(c(j + 1) == ' ' && Digit(c(j)) && Digit(c(j + 2)))) d.Append(c(j + 1));
  }
  int finished = 0;
  for (std::size_t j = 0; j < d.Fill(); ++j) {
    if (Digit(d(j)) && d(j + 1) == ' ') ++finished;
    e.Append(d(j));
    if (finished == 4) {
      finished = 0;
      for (int k = 0; k < 4; ++k) e.Append(' ');
    }
  }
  for (std::size_t j = 0; j < e.Fill(); ++j) {
    if (e(j) == '8' || e(j) == '0') {
      const unsigned char line[] = {' ', ' ', e(j), '\r', '\n'};
      for (unsigned char ch : line) f.Append(ch);
    } else {
      f.Append(e(j));
    }
  }
  if (outside) return std::nullopt;
  result.pass4 = d.Text();
  // Without a number there is no table.
  if (std::any_of(s.begin(), s.end(), [](char ch) { return Digit(ch); })) result.text = f.Text();
  return result;
}

void ExpectMatchesModel(const std::string& s, bool& fitsTheTableBuffers) {
  const RealignResult actual = RealignStateTable(s);
  ASSERT_EQ(actual.textLength, static_cast<int>(s.size()));
  const auto fixed = FixedBufferModel(s, 301, 401);
  fitsTheTableBuffers = fixed.has_value();
  // Buffers big enough for any pass: what the growable buffers must give beyond the fixed sizes.
  const auto roomy = FixedBufferModel(s, 2 * s.size() + 2, 8 * s.size() + 8);
  ASSERT_TRUE(roomy.has_value());
  for (const auto& expected : {fixed, roomy}) {
    if (!expected) continue;
    ASSERT_EQ(actual.blankRunCount, expected->blankRunCount) << ::testing::PrintToString(s);
    ASSERT_EQ(actual.text, expected->text) << ::testing::PrintToString(s);
  }
}

TEST(RealignPropertyTest, TheCzTablesFitTheBuffersExactly) {
  for (Integer marked = 0; marked < 8; ++marked) {
    const std::string table = WriteCzStateTable(CzWorldsFor(marked));
    bool fits = false;
    ExpectMatchesModel(table, fits);
    EXPECT_TRUE(fits) << "markedState " << marked;
  }
}

TEST(RealignPropertyTest, SelfTestSampleFillsThirtyOnePositions) {
  const std::string sample = "1 -1  1 1 -1  -1 18\r\n";
  // Passes 5 and 6 are not part of the self-test; their buffers keep the table sizes.
  const auto fits = FixedBufferModel(sample, 31, 401);
  ASSERT_TRUE(fits.has_value());
  EXPECT_FALSE(FixedBufferModel(sample, 30, 401).has_value());
  EXPECT_EQ(fits->pass4, RunTokenizerSelfTest().pass4Text);
}

TEST(RealignPropertyTest, EdgeTexts) {
  const std::string kTexts[] = {
      "",
      " ",
      "-",
      "8",
      "0",
      "1",
      "-8",
      "--",
      "  ",
      "1 ",
      " 1",
      "\r\n",
      "1 1",
      "1  1",
      "-1-",
      std::string(1, '\0'),
      std::string("1\0"
                  "2",
                  3),
      "\xff 8\x80",
      "-  8",
      "18 ",
      std::string(150, '1'),
      std::string(151, '1'),
      std::string(301, '-'),
      std::string(302, '-'),
  };
  for (const std::string& text : kTexts) {
    bool fits = false;
    ExpectMatchesModel(text, fits);
  }
  // No number: no table, and never the zero character that a look-ahead past C would see.
  for (const char* text : {"", "\r\nx", "-", "  ", " - -\r\n"}) {
    EXPECT_EQ(RealignStateTable(text).text, "") << ::testing::PrintToString(text);
  }
}

// Random texts of all sizes: mostly table characters, some of any byte value, and edited
// copies of real tables.
TEST(RealignPropertyTest, RandomTexts) {
  std::mt19937 random(20240611);
  const std::string kTableCharacters = "0123456789 -\r\n";
  std::vector<std::string> tables;
  for (Integer marked = 0; marked < 8; ++marked) {
    tables.push_back(WriteCzStateTable(CzWorldsFor(marked)));
  }
  auto pick = [&](std::size_t bound) {
    return std::uniform_int_distribution<std::size_t>(0, bound - 1)(random);
  };
  auto randomCharacter = [&]() -> char {
    if (pick(8) == 0) return static_cast<char>(pick(256));
    return kTableCharacters[pick(kTableCharacters.size())];
  };
  int fitting = 0;
  for (int round = 0; round < 4000; ++round) {
    std::string text;
    switch (round % 4) {
      case 0: {
        text = tables[pick(tables.size())];
        for (std::size_t edits = 1 + pick(6); edits > 0; --edits) {
          text[pick(text.size())] = randomCharacter();
        }
        break;
      }
      case 1:
        text.resize(pick(170));
        break;
      case 2:
        text.resize(pick(400));
        break;
      default:
        text.resize(pick(6000));
        break;
    }
    if (round % 4 != 0) {
      for (char& c : text) c = randomCharacter();
    }
    bool fits = false;
    ExpectMatchesModel(text, fits);
    if (HasFatalFailure()) return;
    fitting += fits ? 1 : 0;
  }
  // Enough texts fit the fixed buffers for the comparison with them to mean something.
  EXPECT_GT(fitting, 1000);
}

}  // namespace
}  // namespace velmora
