// SPDX-License-Identifier: Apache-2.0
#pragma once

// "This image is that drawing, pixel for pixel": the size first, then every pixel, with the
// count that differ and where the first is, so that a failure says how far off a picture is.
#include <gtest/gtest.h>

#include <QImage>

namespace velmora::testing {

inline ::testing::AssertionResult SameImage(const QImage& shown, const QImage& drawn) {
  if (shown.size() != drawn.size()) {
    return ::testing::AssertionFailure()
           << "the sizes differ: " << shown.width() << "x" << shown.height() << " shown, "
           << drawn.width() << "x" << drawn.height() << " drawn";
  }
  const QImage a = shown.convertToFormat(QImage::Format_RGB32);
  const QImage b = drawn.convertToFormat(QImage::Format_RGB32);
  long differing = 0;
  QPoint first;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      if (a.pixel(x, y) == b.pixel(x, y)) continue;
      if (differing++ == 0) first = QPoint(x, y);
    }
  }
  if (differing == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << differing << " pixels differ, the first at (" << first.x() << ", " << first.y()
         << "): #" << std::hex << (a.pixel(first) & 0xffffff) << " shown, #"
         << (b.pixel(first) & 0xffffff) << " drawn";
}

}  // namespace velmora::testing
