// SPDX-License-Identifier: Apache-2.0
// The SVG numbers of builds without a floating-point to_chars, held against to_chars here: the
// fast path, and the notation written from the shortest digits (to_chars's own here; the page's
// from the browser are held to the same table in web.numbers). The texts' six digits against
// printf's %g.
#include <gtest/gtest.h>

#include <charconv>
#include <cstdio>
#include <string>
#include <vector>

#include "draw/PictureNumbers.h"
#include "draw/ShortestDecimal.h"

namespace velmora {
namespace {

std::string ToChars(double value) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

TEST(ShortestDecimalTest, SameTextAsToCharsForThePicturesAndTheEdges) {
  const std::set<double> pictures = testing::PictureValues();
  ASSERT_GT(pictures.size(), 100u);
  for (double value : pictures) EXPECT_EQ(ShortestDecimal(value), ToChars(value));
  for (double value : testing::EdgeValues()) EXPECT_EQ(ShortestDecimal(value), ToChars(value));
}

std::string Printf(double value, int significant) {
  char text[400];
  std::snprintf(text, sizeof text, "%.*g", significant, value);
  return text;
}

TEST(ShortestDecimalTest, SignificantDecimalIsPrintfG) {
  std::vector<double> values = testing::TextValues();
  for (double value : testing::EdgeValues()) values.push_back(value);
  for (double value : testing::RandomValues(20'000)) values.push_back(value);
  int mismatches = 0;
  for (double value : values) {
    for (int significant : {6, 1, 3, 17}) {
      const std::string expected = Printf(value, significant);
      if (SignificantDecimal(value, significant) == expected) continue;
      ADD_FAILURE() << SignificantDecimal(value, significant) << " for " << expected << " (%."
                    << significant << "g)";
      if (++mismatches == 10) return;
    }
  }
}

TEST(ShortestDecimalTest, SameTextAsToCharsForRandomValues) {
  int mismatches = 0;
  for (double value : testing::RandomValues(60'000)) {
    const std::string expected = ToChars(value);
    if (ShortestDecimal(value) == expected) continue;
    ADD_FAILURE() << ShortestDecimal(value) << " for " << expected;
    if (++mismatches == 10) break;
  }
}

}  // namespace
}  // namespace velmora
