// SPDX-License-Identifier: Apache-2.0
// The scale factors that the toolkit would take from the environment unchecked.
#include <gtest/gtest.h>

#include "app/ScaleFactors.h"

namespace velmora {
namespace {

// Feeds pairs of variable name and value to ScaleFactorProblem and compares the returned text with
// the expected one. QT_SCALE_FACTOR must be a single number, while QT_SCREEN_SCALE_FACTORS is a
// list split at semicolons, where a screen name and an equals sign may precede each factor. Both
// bounds are inclusive: 0.5 and 12 pass, 0.49 and 12.01 do not.
TEST(ScaleFactorsTest, OnlyFactorsFromHalfToTwelvePass) {
  const struct {
    const char* name;
    const char* value;
    // For a list, the text quotes just the failing factor: "DP-1=2;HDMI-1=0" gives '0'. A
    // semicolon at the end adds no entry, but "DP-1=" has an empty factor and fails. An escape
    // byte is quoted as the four characters \x1b, so the message holds no raw control character.
    const char* problem;  // empty when the value passes
  } kCases[] = {
      {"QT_SCALE_FACTOR", "1.5", ""},
      {"QT_SCALE_FACTOR", "2", ""},
      {"QT_SCALE_FACTOR", "0.5", ""},
      {"QT_SCALE_FACTOR", "12", ""},
      {"QT_SCALE_FACTOR", " 1.000 ", ""},
      {"QT_SCALE_FACTOR", "0.49", "is not a number from 0.5 to 12"},
      {"QT_SCALE_FACTOR", "0.01", "is not a number from 0.5 to 12"},
      {"QT_SCALE_FACTOR", "12.01", "is not a number from 0.5 to 12"},
      {"QT_SCALE_FACTOR", "100", "is not a number from 0.5 to 12"},
      {"QT_SCALE_FACTOR", "1000", "is not a number from 0.5 to 12"},
      {"QT_SCALE_FACTOR", "1e10", "is not a number from 0.5 to 12"},
      {"QT_SCALE_FACTOR", "1e308", "is not a number from 0.5 to 12"},
      {"QT_SCALE_FACTOR", "-1", "is not a number from 0.5 to 12"},
      {"QT_SCALE_FACTOR", "0", "is not a number from 0.5 to 12"},
      {"QT_SCALE_FACTOR", "abc", "is not a number from 0.5 to 12"},
      {"QT_SCALE_FACTOR", "inf", "is not a number from 0.5 to 12"},
      {"QT_SCALE_FACTOR", "nan", "is not a number from 0.5 to 12"},
      {"QT_SCALE_FACTOR", "2;3", "is not a number from 0.5 to 12"},
      {"QT_SCREEN_SCALE_FACTORS", "2;1.5", ""},
      {"QT_SCREEN_SCALE_FACTORS", "DP-1=2;HDMI-1=1;", ""},
      {"QT_SCREEN_SCALE_FACTORS", "DP-1=2;HDMI-1=0",
       "holds '0', which is not a number from 0.5 to 12"},
      {"QT_SCREEN_SCALE_FACTORS", "DP-1=2;HDMI-1=1000",
       "holds '1000', which is not a number from 0.5 to 12"},
      {"QT_SCREEN_SCALE_FACTORS", "0.49", "holds '0.49', which is not a number from 0.5 to 12"},
      {"QT_SCREEN_SCALE_FACTORS", "-1", "holds '-1', which is not a number from 0.5 to 12"},
      {"QT_SCREEN_SCALE_FACTORS", "DP-1=", "holds '', which is not a number from 0.5 to 12"},
      {"QT_SCREEN_SCALE_FACTORS", "a=\x1b[2J",
       "holds '\\x1b[2J', which is not a number from 0.5 to 12"},
  };
  for (const auto& c : kCases) {
    // The whole text must match, so rewording a message means changing the table too.
    EXPECT_EQ(ScaleFactorProblem(c.name, QString::fromUtf8(c.value)).toStdString(), c.problem)
        << c.name << "=" << c.value;
  }
}

}  // namespace
}  // namespace velmora
