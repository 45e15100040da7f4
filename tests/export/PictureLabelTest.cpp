// SPDX-License-Identifier: Apache-2.0
// The caption line of a labelled picture, in English when no translation is installed, and
// velmora-export's --label: the picture as it is, the line under it, nothing of it cut.
#include <gtest/gtest.h>

#include <QImage>
#include <string>
#include <vector>

#include "RunProgram.h"
#include "export/PictureLabel.h"

namespace velmora {
namespace {

// Marked runs from 0 to 7: its upper two bits are the marked state and its lowest bit picks the
// qubit that carries the minus. So 5 is 10 with the minus on the second qubit, and 2 is 01 with it
// on the first. View v covers the four worlds from 4v + 1, so view 5 is worlds 21–24. The last
// rows sit at the upper end: view 3 ends at world 16 of 16, view 15 at world 64 of 64.
TEST(PictureLabelTest, NamesTheCircuitTheMarkedStateAndTheWorldsOnView) {
  using Circuit = ExportRequest::Circuit;
  const struct {
    Circuit circuit;
    Integer marked, view;
    const char* label;
  } cases[] = {
      {Circuit::Cx, 7, 5, "CX circuit · marked 11, minus on the second qubit · worlds 21–24 of 64"},
      {Circuit::Cz, 0, 0, "CZ circuit · marked 00, minus on the first qubit · worlds 1–4 of 16"},
      {Circuit::Cz, 5, 3, "CZ circuit · marked 10, minus on the second qubit · worlds 13–16 of 16"},
      {Circuit::Cx, 2, 15, "CX circuit · marked 01, minus on the first qubit · worlds 61–64 of 64"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PictureLabel(c.circuit, c.marked, c.view).toStdString(), c.label);
  }
}

// The first element of run is the picture's name and has to follow "picture" directly. Output "-"
// sends the picture to standard output, where Exported picks it up.
std::vector<std::string> PictureArguments(const std::vector<std::string>& run, const char* format,
                                          const char* scale, bool label) {
  std::vector<std::string> arguments = {"picture"};
  arguments.insert(arguments.end(), run.begin(), run.end());
  arguments.insert(arguments.end(), {"--format", format, "--scale", scale, "--output", "-"});
  if (label) arguments.push_back("--label");
  return arguments;
}

// A failed run is reported but its output is still returned, because gtest's ASSERT macros cannot
// be used in a function that returns a value. Callers must check what they get.
std::string Exported(const std::vector<std::string>& arguments) {
  const testing::Outcome run = testing::RunExportProgram(arguments);
  EXPECT_EQ(run.status, 0) << run.err;
  return run.out;
}

// Bytes that are not a PNG give a null image. The common format lets two pictures be compared with
// ==.
QImage Png(const std::string& bytes) {
  QImage image;
  image.loadFromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<int>(bytes.size()),
                     "PNG");
  return image.convertToFormat(QImage::Format_RGB32);
}

// The SVG test takes the first entry and expects its circuit, marked state and view by number, so
// keep that entry first.
const std::vector<std::string> kLabelledRuns[] = {
    {"strip", "--circuit", "cx", "--marked", "7", "--view", "5"},
    {"strip", "--circuit", "cz", "--marked", "0", "--view", "0"},
    {"marked", "--circuit", "cx", "--marked", "7"},
    {"view", "--circuit", "cz", "--marked", "2", "--view", "3"},
};

TEST(PictureLabelTest, LabelledPngIsThePictureWithItsLineUnder) {
  for (const auto& run : kLabelledRuns) {
    for (const char* scale : {"1", "2"}) {
      SCOPED_TRACE(::testing::PrintToString(run) + " at " + scale);
      const int s = std::stoi(scale);
      const QImage plain = Png(Exported(PictureArguments(run, "png", scale, false)));
      const QImage labelled = Png(Exported(PictureArguments(run, "png", scale, true)));
      ASSERT_FALSE(plain.isNull());
      // The band is 20 logical pixels, so 40 device pixels at scale 2. This also catches a
      // labelled image that failed to load, whose height is 0.
      ASSERT_EQ(labelled.height(), plain.height() + 20 * s) << "one line's band";
      ASSERT_GE(labelled.width(), plain.width());
      // The crop starts at the top left corner, so the band and any extra width on the right stay
      // out of the comparison.
      EXPECT_EQ(labelled.copy(plain.rect()), plain) << "the picture as it is";
      // The line's ink, all of it inside the canvas with its margin to spare.
      int ink = 0, right = -1;
      for (int y = plain.height(); y < labelled.height(); ++y) {
        for (int x = 0; x < labelled.width(); ++x) {
          if (qGray(labelled.pixel(x, y)) < 128) {
            ++ink;
            right = std::max(right, x);
          }
        }
      }
      // Ink is an area and grows with the square of the scale: more than 100 dark pixels at scale
      // 1, 400 at scale 2. Without this check an empty band would pass the next one, as right
      // would still be -1.
      EXPECT_GT(ink, 100 * s * s);
      EXPECT_LT(right, labelled.width() - 2 * s) << "the line is not cut";
      // This picture is narrower than its line, so the canvas has to grow; otherwise the line
      // would be cut.
      if (run[0] == "marked") {
        EXPECT_GT(labelled.width(), plain.width()) << "widened for the line";
      }
    }
  }
}

TEST(PictureLabelTest, LabelledSvgAddsOneTextElementAfterTheDrawing) {
  const auto& run = kLabelledRuns[0];
  const std::string plain = Exported(PictureArguments(run, "svg", "1", false));
  const std::string labelled = Exported(PictureArguments(run, "svg", "1", true));
  // The drawing uses 15 units to a pixel: 9105 is 607 pixels, and the step from 6945 to 7245 is
  // the 20 pixels of the band.
  EXPECT_NE(plain.find(R"(viewBox="-0.1 -0.1 9105 6945")"), std::string::npos);
  EXPECT_NE(labelled.find(R"(viewBox="-0.1 -0.1 9105 7245")"), std::string::npos)
      << "20 pixels more for the line";
  // The drawing's elements after the clear, unchanged and in order, then the line.
  const std::size_t drawing = plain.find("<line");
  ASSERT_NE(drawing, std::string::npos);
  const std::string elements = plain.substr(drawing, plain.rfind("</svg>") - drawing);
  const std::size_t at = labelled.find(elements);
  ASSERT_NE(at, std::string::npos);
  // Comparing the whole remainder proves that nothing else was added. In pixels the text starts 4
  // from the left, with its baseline at 477, which is 14 below the plain picture's 463, and a font
  // size of 12.
  EXPECT_EQ(labelled.substr(at + elements.size()),
            "<text x=\"60\" y=\"7155\" font-family=\"sans-serif\" font-size=\"180\" "
            "fill=\"#000000\">" +
                PictureLabel(ExportRequest::Circuit::Cx, 7, 5).toStdString() + "</text>\n</svg>\n");
}

}  // namespace
}  // namespace velmora
