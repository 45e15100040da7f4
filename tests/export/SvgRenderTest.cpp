// SPDX-License-Identifier: Apache-2.0
// velmora-export's SVG drawn by another renderer (librsvg's rsvg-convert, as office programs and
// image viewers draw it) against its PNG at the same scale: the same ink, give or take
// antialiasing, and every emphasised arrow a bold shaft.
#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "RunProgram.h"
#include "draw/DisplayList.h"
#include "export/ExportRequest.h"
#include "export/PictureExport.h"

namespace velmora {
namespace {

using testing::Outcome;
using testing::RunExportProgram;

struct Case {
  std::string picture, circuit, marked, view;
};

std::string Label(const Case& c, const std::string& scale) {
  return c.picture + " " + c.circuit + " marked " + c.marked + " view " + c.view + " at " + scale;
}

QImage Load(const std::string& bytes) {
  QImage image;
  image.loadFromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<int>(bytes.size()),
                     "PNG");
  return image.convertToFormat(QImage::Format_RGB32);
}

std::string Export(const Case& c, const std::string& format, const std::string& scale) {
  const Outcome run =
      RunExportProgram({"picture", c.picture, "--circuit", c.circuit, "--marked", c.marked,
                        "--view", c.view, "--format", format, "--scale", scale, "--output", "-"});
  EXPECT_EQ(run.status, 0) << run.err;
  return run.out;
}

// The SVG as librsvg draws it at the zoom.
QImage DrawnByRsvg(const std::string& svg, const std::string& zoom) {
  const std::string path = testing::UniqueTempPath("velmora-rsvg") + ".svg";
  std::ofstream(path, std::ios::binary) << svg;
  QProcess rsvg;
  rsvg.start(
      QStringLiteral("rsvg-convert"),
      {QStringLiteral("--zoom"), QString::fromStdString(zoom), QString::fromStdString(path)});
  rsvg.waitForFinished(60000);
  std::remove(path.c_str());
  EXPECT_EQ(rsvg.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(rsvg.exitCode(), 0) << rsvg.readAllStandardError().toStdString();
  return Load(rsvg.readAllStandardOutput().toStdString());
}

bool Blue(QRgb p) {
  return qBlue(p) - std::max(qRed(p), qGreen(p)) >= 64;
}

// Pixels counted by how much of them is ink, so that an antialiased edge counts as the part of
// a pixel it covers: dark against the background's grey, blue against the other two channels.
struct Ink {
  double dark = 0, blue = 0;
};
Ink InkOf(const QImage& image) {
  const double background = qGray(image.pixel(0, 0));
  Ink ink;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QRgb p = image.pixel(x, y);
      ink.dark += std::max(0.0, 1 - qGray(p) / background);
      ink.blue += std::max(0, qBlue(p) - std::max(qRed(p), qGreen(p))) / 200.0;
    }
  }
  return ink;
}

// The shafts of the emphasised arrows: the first of each group of blue vertical strokes drawn
// side by side, less than two logical pixels apart (three on the strip, two in the marked state).
std::vector<DrawOp> BoldShafts(const Case& c) {
  ExportRequest request;
  request.circuit = c.circuit == "cz" ? ExportRequest::Circuit::Cz : ExportRequest::Circuit::Cx;
  request.marked = static_cast<Integer>(std::stoi(c.marked));
  request.view = static_cast<Integer>(std::stoi(c.view));
  request.picture = c.picture == "strip"    ? ExportRequest::Picture::Strip
                    : c.picture == "marked" ? ExportRequest::Picture::Marked
                                            : ExportRequest::Picture::View;
  std::map<std::pair<double, double>, std::vector<double>> byRow;
  const DisplayList list = DrawPicture(request);
  for (const DrawOp& op : list.Ops()) {
    if (op.kind == DrawOp::Kind::Segment && op.colour == kBlue && op.x1 == op.x2) {
      byRow[{op.y1, op.y2}].push_back(op.x1);
    }
  }
  std::vector<DrawOp> shafts;
  for (auto& [row, xs] : byRow) {
    std::sort(xs.begin(), xs.end());
    for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
      if (xs[i + 1] - xs[i] >= 2 * kTwipsPerPixel) continue;
      shafts.push_back(DrawOp::MakeSegment(xs[i], row.first, xs[i], row.second, kBlue));
      while (i + 1 < xs.size() && xs[i + 1] - xs[i] < 2 * kTwipsPerPixel) ++i;
    }
  }
  return shafts;
}

// The blue pixels on row y near a shaft.
std::vector<int> BlueAcross(const QImage& image, const DrawOp& shaft, int y, int scale) {
  const int from = static_cast<int>((shaft.x1 - 2 * kTwipsPerPixel) / kTwipsPerPixel * scale);
  const int to = static_cast<int>((shaft.x1 + 4 * kTwipsPerPixel) / kTwipsPerPixel * scale);
  std::vector<int> xs;
  for (int x = std::max(0, from); x < std::min(to, image.width()); ++x) {
    if (Blue(image.pixel(x, y))) xs.push_back(x);
  }
  return xs;
}

TEST(SvgRenderTest, RsvgDrawsTheSameInkAsThePngAndBoldShafts) {
  const Case cases[] = {
      {"strip", "cz", "0", "0"}, {"strip", "cz", "5", "2"},  {"strip", "cx", "3", "0"},
      {"strip", "cx", "6", "9"}, {"marked", "cz", "2", "0"}, {"marked", "cx", "7", "0"},
      {"view", "cz", "0", "3"},  {"view", "cx", "0", "9"},
  };
  int shaftsSeen = 0;
  for (const Case& c : cases) {
    const std::string svg = Export(c, "svg", "1");
    const std::vector<DrawOp> shafts = BoldShafts(c);
    for (const std::string scale : {"1", "2"}) {
      SCOPED_TRACE(Label(c, scale));
      const QImage png = Load(Export(c, "png", scale));
      const QImage drawn = DrawnByRsvg(svg, scale);
      ASSERT_FALSE(png.isNull());
      ASSERT_EQ(drawn.size(), png.size()) << "the same picture: the box's inside";
      const Ink want = InkOf(png), got = InkOf(drawn);
      ASSERT_GT(want.dark, 0);
      EXPECT_NEAR(got.dark, want.dark, 0.03 * want.dark) << "dark pixels";
      // A few emphasised arrows make all the blue; each is 2 1/3 logical pixels of ink, which
      // the window and the renderer round to whole device pixels each in its own way.
      EXPECT_NEAR(got.blue, want.blue, 0.08 * want.blue) << "blue pixels";

      // Across the middle of each bold shaft: one run of solid blue, at least two logical pixels
      // wide, as wide as the window's within a device pixel. Its three strokes span 2 1/3
      // logical pixels, so the window's run is 2 or 3 wide depending on where it falls.
      const int s = std::stoi(scale);
      for (const DrawOp& shaft : shafts) {
        SCOPED_TRACE("shaft at " + std::to_string(shaft.x1) + ", " + std::to_string(shaft.y1));
        const int y = static_cast<int>((shaft.y1 + shaft.y2) / 2 / kTwipsPerPixel * s);
        const std::vector<int> run = BlueAcross(drawn, shaft, y, s);
        const std::vector<int> window = BlueAcross(png, shaft, y, s);
        ASSERT_GE(run.size(), static_cast<std::size_t>(2 * s));
        EXPECT_EQ(run.back() - run.front() + 1, static_cast<int>(run.size())) << "one run";
        EXPECT_NEAR(run.size(), window.size(), 1.0);
        for (int x : run) EXPECT_EQ(drawn.pixel(x, y), qRgb(0, 0, 200)) << "solid at " << x;
      }
      shaftsSeen += static_cast<int>(shafts.size());
    }
  }
  EXPECT_GT(shaftsSeen, 0);
}

}  // namespace
}  // namespace velmora
