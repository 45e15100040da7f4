// SPDX-License-Identifier: Apache-2.0
// picture --trim: the drawn part of the picture, pixel for pixel the untrimmed picture's, and
// nothing drawn left out.
#include <gtest/gtest.h>

#include "RunProgram.h"

#include <QImage>
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace velmora {
namespace {

using testing::RunExportProgram;
using testing::UniqueTempPath;

// The picture goes through a real file here, not standard output. If the run wrote none, the image
// is null, which the first test checks before using any pixel.
QImage Png(const std::vector<std::string>& more) {
  const std::string path = UniqueTempPath("trim") + ".png";
  std::vector<std::string> arguments = {"picture", "--format", "png", "--output", path};
  // The picture's name leads the extra arguments and has to come right after "picture".
  arguments.insert(arguments.begin() + 1, more.begin(), more.end());
  EXPECT_EQ(RunExportProgram(arguments).status, 0);
  const QImage image = QImage(QString::fromStdString(path)).convertToFormat(QImage::Format_RGB32);
  std::remove(path.c_str());
  return image;
}

TEST(TrimTest, TheDrawnPartOnlyWithNothingDrawnLeftOut) {
  struct Case {
    std::vector<std::string> picture;
    // The limit is in pixels at scale 1 and is multiplied by the scale, so 480 allows 960 at scale
    // 2. A limit of 607 is the full width and does not require that case to get narrower.
    int widestTrimmed;  // the picture box is 607 pixels wide inside
  };
  const Case cases[] = {
      {{"strip", "--circuit", "cz", "--marked", "0", "--view", "1"}, 480},
      {{"strip", "--circuit", "cx", "--marked", "5", "--view", "9"}, 607},
      {{"marked", "--circuit", "cz", "--marked", "3"}, 607},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.picture));
    for (const char* scale : {"1", "2"}) {
      std::vector<std::string> full = c.picture;
      full.insert(full.end(), {"--scale", scale});
      std::vector<std::string> trimmed = full;
      trimmed.push_back("--trim");
      const QImage whole = Png(full), drawn = Png(trimmed);
      ASSERT_FALSE(whole.isNull() || drawn.isNull());
      EXPECT_LE(drawn.width(), c.widestTrimmed * std::stoi(scale));
      // Trimming may take only from the right and the bottom: the top left corner stays where it
      // was.
      EXPECT_EQ(drawn, whole.copy(0, 0, drawn.width(), drawn.height()));
      // Only the background is left out.
      const QRgb background = whole.pixel(whole.width() - 1, whole.height() - 1);
      // Where the picture was trimmed, it keeps the margin it has on the other side.
      int left = drawn.width(), right = -1, top = drawn.height(), bottom = -1;
      for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
          if (drawn.pixel(x, y) == background) continue;
          left = std::min(left, x);
          right = std::max(right, x);
          top = std::min(top, y);
          bottom = std::max(bottom, y);
        }
      }
      const int pixel = std::stoi(scale);
      // A side that was not trimmed keeps the box's own margin, so there is nothing to compare.
      // For a width of 480 with ink from 10 to 469, both margins are 10. The tolerance is one
      // logical pixel, which is 2 device pixels at scale 2.
      if (drawn.width() < whole.width()) {
        EXPECT_NEAR(drawn.width() - 1 - right, left, pixel);
      }
      if (drawn.height() < whole.height()) {
        EXPECT_NEAR(drawn.height() - 1 - bottom, top, pixel);
      }
      for (int y = 0; y < whole.height(); ++y) {
        for (int x = 0; x < whole.width(); ++x) {
          if (x < drawn.width() && y < drawn.height()) continue;
          // ASSERT stops at the first stray pixel, where EXPECT could report thousands.
          ASSERT_EQ(whole.pixel(x, y), background) << x << "," << y;
        }
      }
    }
  }
}

TEST(TrimTest, TheSvgHasThePngsSize) {
  const std::vector<std::string> strip = {"picture",  "strip",    "--circuit", "cz",
                                          "--marked", "2",        "--view",    "0",
                                          "--trim",   "--output", "-"};
  std::vector<std::string> svg = strip;
  svg.insert(svg.end(), {"--format", "svg"});
  const auto run = RunExportProgram(svg);
  ASSERT_EQ(run.status, 0);
  // These options repeat the strip above without its output, which Png sets itself; change both
  // together. Neither run gives a scale, so the sizes compare at the default.
  const QImage png = Png({"strip", "--circuit", "cz", "--marked", "2", "--view", "0", "--trim"});
  EXPECT_NE(run.out.find("width=\"" + std::to_string(png.width()) + "\" height=\"" +
                         std::to_string(png.height()) + "\""),
            std::string::npos)
      << run.out.substr(0, 200);
  // Without this, the sizes would also agree if --trim had no effect on either format.
  EXPECT_LT(png.width(), 607);
}

}  // namespace
}  // namespace velmora
