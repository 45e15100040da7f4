// SPDX-License-Identifier: Apache-2.0
// velmora-export's PNG of the strip at --scale 1 and 2: every stroke one logical pixel wide,
// the emphasised arrow one solid shaft, the control dot filled.
#include <gtest/gtest.h>

#include <QImage>
#include <string>

#include "RunProgram.h"
#include "pictures/StripStrokes.h"

namespace velmora {
namespace {

TEST(PngStrokesTest, StrokesAreOneLogicalPixelAtTheScale) {
  for (const char* scale : {"1", "2"}) {
    SCOPED_TRACE(std::string("--scale ") + scale);
    const testing::Outcome run =
        testing::RunExportProgram({"picture", "strip", "--circuit", "cz", "--marked", "0", "--view",
                                   "0", "--format", "png", "--scale", scale, "--output", "-"});
    ASSERT_EQ(run.status, 0) << run.err;
    QImage image;
    ASSERT_TRUE(image.loadFromData(reinterpret_cast<const uchar*>(run.out.data()),
                                   static_cast<int>(run.out.size()), "PNG"));
    testing::ExpectCzStripStrokes(image.convertToFormat(QImage::Format_RGB32), std::stod(scale));
  }
}

}  // namespace
}  // namespace velmora
