// SPDX-License-Identifier: Apache-2.0
#include "draw/PathSigns.h"

namespace velmora {

namespace {

constexpr double kMargin = 120;
constexpr double kHalf = 75;      // half a sign's width and height
constexpr double kBoldHalf = 22;  // half a minus bar's thickness, as bold as a bold arrow

double Centre(int index, bool afterGap) {
  return kMargin + kPathSignStep * (index + (afterGap ? 1 : 0)) + kPathSignStep / 2.0;
}

}  // namespace

int PathSignsWidth(int plus, int minus) {
  const int gap = plus > 0 && minus > 0 ? 1 : 0;
  return static_cast<int>(2 * kMargin) + kPathSignStep * (plus + minus + gap);
}

void DrawPathSigns(Surface& canvas, int plus, int minus) {
  constexpr double middle = kPathSignHeight / 2.0;
  for (int i = 0; i < plus; ++i) {
    const double x = Centre(i, false);
    canvas.Segment(x - kHalf, middle, x + kHalf, middle, kBlack);
    canvas.Segment(x, middle - kHalf, x, middle + kHalf, kBlack);
  }
  for (int i = 0; i < minus; ++i) {
    const double x = Centre(plus + i, plus > 0);
    canvas.FilledBox(x - kHalf, middle - kBoldHalf, x + kHalf, middle + kBoldHalf, kBlue);
  }
}

}  // namespace velmora
