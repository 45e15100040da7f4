// SPDX-License-Identifier: Apache-2.0
#pragma once

// What a stroke looks like on the CZ strip for marked state 0, view 0, wherever it is rendered
// (replayed, painted by the window, exported as PNG): one logical pixel wide at every device pixel
// ratio, crisp where it is axis-parallel, the emphasised arrow one solid bold shaft.
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <vector>

#include "draw/DisplayList.h"
#include "draw/WorldStrip.h"
#include "render/QPainterSurface.h"
#include "sim/CzCircuit.h"

namespace velmora::testing {

inline std::vector<DrawOp> CzStripOps() {
  DisplayList list;
  WorldStripState strip;
  DrawWorldStrip(list, strip, 0, 0, 0, CzWorldsFor(0), CxWorldCodes{});
  return list.Ops();
}

// The device pixel that a twip coordinate falls in: fifteen twips to a logical pixel, ratio device
// pixels to a logical one. Worked in quarters of a pixel ratio (every ratio tested is one), so
// that the exact multiples land on their pixel without a rounding allowance.
inline int Px(double twips, double ratio) {
  const long long quarters = std::llround(ratio * 4);
  EXPECT_DOUBLE_EQ(quarters / 4.0, ratio) << "a ratio in quarters";
  const long long scaled = std::llround(twips * 100) * quarters;  // hundredths of a twip
  return static_cast<int>(scaled / (15 * 4 * 100));
}

// One logical pixel in device pixels, as a user expects it: the ratio rounded.
inline int LogicalPixel(double ratio) {
  return std::max(1, static_cast<int>(std::lround(ratio)));
}

inline bool Dark(const QImage& image, int x, int y) {
  return qGray(image.pixel(x, y)) < 128;
}

// Runs of dark pixels along a row or a column: {first, length}.
struct Run {
  int first, length;
  bool operator==(const Run&) const = default;
};
inline void PrintTo(const Run& run, std::ostream* out) {
  *out << "{" << run.first << ", " << run.length << "}";
}

inline std::vector<Run> DarkRuns(const QImage& image, int fixed, int from, int to, bool alongRow) {
  std::vector<Run> runs;
  for (int at = from; at < to; ++at) {
    const bool dark = alongRow ? Dark(image, at, fixed) : Dark(image, fixed, at);
    if (!dark) continue;
    if (!runs.empty() && runs.back().first + runs.back().length == at) {
      ++runs.back().length;
    } else {
      runs.push_back({at, 1});
    }
  }
  return runs;
}

// image: the strip's inside in device pixels at ratio.
inline void ExpectCzStripStrokes(const QImage& image, double ratio) {
  SCOPED_TRACE("at ratio " + std::to_string(ratio));
  const int w = LogicalPixel(ratio);
  ASSERT_EQ(image.width(), static_cast<int>(std::ceil(607 * ratio - 1e-9)));

  // A column right of the gates and between two arrow stages crosses only the eight wires:
  // each is w device pixels thick, pure black on pure white, at its own device row.
  {
    const int x = Px(6200, ratio);
    std::vector<Run> expected;
    for (double wire : {500, 1166, 2200, 2866, 3900, 4566, 5600, 6266}) {
      expected.push_back({Px(wire, ratio), w});
    }
    EXPECT_EQ(DarkRuns(image, x, 0, image.height(), false), expected) << "wires";
    for (int y = 0; y < image.height(); ++y) {
      const QRgb p = image.pixel(x, y);
      ASSERT_TRUE(p == qRgb(0, 0, 0) || p == qRgb(255, 255, 255)) << "grey at row " << y;
    }
  }

  // The first world's first qubit at stage 0 is emphasised: three strokes at X = 500, 510 and
  // 520 twips read as one solid blue shaft.
  {
    const int y = Px(333, ratio);
    const int first = Px(500, ratio), last = Px(520, ratio) + w - 1;
    EXPECT_EQ(DarkRuns(image, y, Px(400, ratio), Px(600, ratio), true),
              (std::vector<Run>{{first, last - first + 1}}))
        << "one run of ink across the three strokes";
    for (int x = first; x <= last; ++x) {
      EXPECT_EQ(image.pixel(x, y), qRgb(0, 0, 200)) << "column " << x;
    }
  }

  // Its second qubit's arrow below is plain: a shaft one stroke wide, and barbs as wide.
  {
    EXPECT_EQ(DarkRuns(image, Px(1333, ratio), 0, Px(700, ratio), true),
              (std::vector<Run>{{Px(500, ratio), w}}))
        << "plain shaft";
    // Low on the left barb, (500, 1233) to (467, 1313), where it stands clear of the shaft, its
    // ink across the row is one stroke measured across a line that steep (1.08 strokes), give
    // or take antialiasing.
    const int y = Px(1293, ratio);
    double ink = 0;
    for (int x = Px(440, ratio); x < Px(500, ratio); ++x) ink += 255 - qGray(image.pixel(x, y));
    ink /= 255;
    EXPECT_GT(ink, 0.8 * w) << "barb";
    EXPECT_LT(ink, 1.4 * w) << "barb";
  }

  // The control dot is filled: black inside it, away from the wire and the control line.
  {
    int dots = 0;
    for (const DrawOp& op : CzStripOps()) {
      if (op.kind != DrawOp::Kind::Circle) continue;
      ++dots;
      const double offset = op.x2 / 2;
      for (double dx : {-offset, offset}) {
        EXPECT_EQ(image.pixel(Px(op.x1 + dx, ratio), Px(op.y1 + offset, ratio)), qRgb(0, 0, 0))
            << "inside the dot at " << op.x1 << ", " << op.y1;
      }
    }
    EXPECT_EQ(dots, 4);
  }
}

}  // namespace velmora::testing
