// SPDX-License-Identifier: Apache-2.0
#include "raster/Snap.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "draw/Surface.h"

namespace velmora {

int DevicePixel(double twips, double devicePixelRatio) {
  // The small bias keeps exact multiples (300 / 15 * 2) from falling a pixel short.
  return static_cast<int>(std::floor(twips / double{kTwipsPerPixel} * devicePixelRatio + 1e-7));
}

int StrokeWidth(double devicePixelRatio) {
  return std::max(1, static_cast<int>(std::lround(devicePixelRatio)));
}

int DeviceLength(int logical, double devicePixelRatio) {
  // The bias keeps a product that is whole up to rounding from gaining a column.
  return static_cast<int>(std::ceil(logical * devicePixelRatio - 1e-7));
}

int NearestPixel(double device) {
  return static_cast<int>(std::floor(device + 0.5));
}

PixelRect SpanRect(int x1, int y1, int x2, int y2, int width) {
  return PixelRect::Sized(std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1) + width,
                          std::abs(y2 - y1) + width);
}

}  // namespace velmora
