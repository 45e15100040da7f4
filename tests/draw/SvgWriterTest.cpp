// SPDX-License-Identifier: Apache-2.0
// The SVG text of each drawing operation.
#include <gtest/gtest.h>

#include <charconv>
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
  // Reading back exactly would also accept a longer text such as 699.79999999999995; these
  // literals pin the short form, and no decimal point for a whole number.
  EXPECT_EQ(SvgNumber(699.8), "699.8");
  EXPECT_EQ(SvgNumber(500), "500");
  // Two lower-case hex digits a channel, red first, with a leading zero kept: 1 gives 01 and 254
  // gives fe.
  EXPECT_EQ(SvgColour(kBlue), "#0000c8");
  EXPECT_EQ(SvgColour(Rgb(1, 2, 254)), "#0102fe");
}

TEST(SvgWriterTest, OneElementPerOperation) {
  std::string out;
  SvgWriter svg(out, 735, 1215, Rgb(239, 239, 239));
  svg.Cls();
  svg.Segment(150, 100, 150, 400, kBlack);
  svg.Segment(500, 333, 467, 413, kBlue);
  // The corners come right to left and bottom to top, while the expected rect starts at 699.8, 367
  // with height 633 - 367 = 266: corners in either order must give a positive size.
  svg.OutlineBox(965.8, 633, 699.8, 367, kBlack);
  svg.FilledBox(699.8, 367, 965.8, 633, kLightGrey);
  svg.Circle(2832.8, 500, 80, kBlack);
  // Adds no element of its own; it only turns the fill of the next, otherwise equal, circle from
  // none to its colour.
  svg.SetFillStyle(kFillSolid);
  svg.Circle(2832.8, 500, 80, kBlack);
  svg.Finish();
  // Strokes one logical pixel wide; crisp where the window puts them on the pixel grid, and an
  // axis-parallel segment covering both its ends.
  const std::string crisp = R"(stroke-width="15" shape-rendering="crispEdges")";
  // For the slanted segment and the circles, which get no crispEdges.
  const std::string smooth = R"(stroke-width="15")";
  const std::string expected =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="49" height="81" viewBox="-0.1 -0.1 735 1215">)"
      "\n"
      R"(<rect x="-0.1" y="-0.1" width="735" height="1215" fill="#efefef"/>)"
      "\n"
      R"(<line x1="150" y1="100" x2="150" y2="400" stroke="#000000" )" +
      crisp +
      R"( stroke-linecap="square"/>)"
      "\n" +
      R"(<line x1="500" y1="333" x2="467" y2="413" stroke="#0000c8" )" + smooth + "/>\n" +
      R"(<rect x="699.8" y="367" width=")" + SvgNumber(965.8 - 699.8) +
      R"(" height="266" fill="none" stroke="#000000" )" + crisp + "/>\n" +
      R"(<rect x="699.8" y="367" width=")" + SvgNumber(965.8 - 699.8) +
      R"(" height="266" fill="#e6e6e6" stroke="#e6e6e6" )" + crisp + "/>\n" +
      R"(<circle cx="2832.8" cy="500" r="80" fill="none" stroke="#000000" )" + smooth + "/>\n" +
      R"(<circle cx="2832.8" cy="500" r="80" fill="#000000" stroke="#000000" )" + smooth +
      "/>\n</svg>\n";
  EXPECT_EQ(out, expected);
}

}  // namespace
}  // namespace velmora
