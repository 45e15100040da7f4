// SPDX-License-Identifier: Apache-2.0
// The SVG text of each drawing operation.
#include <gtest/gtest.h>

#include <charconv>
#include <sstream>
#include <string>

#include "draw/SvgWriter.h"

namespace velmora {
namespace {

TEST(SvgWriterTest, NumbersAreShortestAndReadBackExactly) {
  for (double value : {699.8, 2832.8, 500.0, -133.0, 1.0 / 3, 199.8 + 500 + 3000, 0.1 + 0.2}) {
    const std::string text = SvgNumber(value);
    double back = 0;
    std::from_chars(text.data(), text.data() + text.size(), back);
    EXPECT_EQ(back, value) << text;
  }
  EXPECT_EQ(SvgNumber(699.8), "699.8");
  EXPECT_EQ(SvgNumber(500), "500");
  EXPECT_EQ(SvgColour(kBlue), "#0000c8");
  EXPECT_EQ(SvgColour(Rgb(1, 2, 254)), "#0102fe");
}

TEST(SvgWriterTest, OneElementPerOperation) {
  std::ostringstream out;
  SvgWriter svg(out, 735, 1215, Rgb(239, 239, 239));
  svg.Cls();
  svg.Segment(150, 100, 150, 400, kBlack);
  svg.OutlineBox(965.8, 633, 699.8, 367, kBlack);
  svg.FilledBox(699.8, 367, 965.8, 633, kLightGrey);
  svg.Circle(2832.8, 500, 80, kBlack);
  svg.SetFillStyle(kFillSolid);
  svg.Circle(2832.8, 500, 80, kBlack);
  svg.Finish();
  const std::string stroke = R"(stroke-width="1" vector-effect="non-scaling-stroke")";
  const std::string expected =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="49" height="81" viewBox="0 0 735 1215">)"
      "\n"
      R"(<rect x="0" y="0" width="735" height="1215" fill="#efefef"/>)"
      "\n"
      R"(<line x1="150" y1="100" x2="150" y2="400" stroke="#000000" )" +
      stroke + "/>\n" + R"(<rect x="699.8" y="367" width=")" + SvgNumber(965.8 - 699.8) +
      R"(" height="266" fill="none" stroke="#000000" )" + stroke + "/>\n" +
      R"(<rect x="699.8" y="367" width=")" + SvgNumber(965.8 - 699.8) +
      R"(" height="266" fill="#e6e6e6" stroke="#e6e6e6" )" + stroke + "/>\n" +
      R"(<circle cx="2832.8" cy="500" r="80" fill="none" stroke="#000000" )" + stroke + "/>\n" +
      R"(<circle cx="2832.8" cy="500" r="80" fill="#000000" stroke="#000000" )" + stroke +
      "/>\n</svg>\n";
  EXPECT_EQ(out.str(), expected);
}

}  // namespace
}  // namespace velmora
