// SPDX-License-Identifier: Apache-2.0
#include "raster/ThinShapes.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace velmora {

namespace {

// How much of a pixel an edge covers when the pixel's centre lies distance inside it.
double Cover(double inside) {
  return std::clamp(inside + 0.5, 0.0, 1.0);
}

Pixel Mix(Pixel under, Pixel over, int alpha) {
  const auto a = static_cast<std::uint32_t>(alpha);
  // Two channels at a time in 16-bit lanes: no lane exceeds 255 * 255 + 127, and v / 255 for v
  // below 65535 is (v + v / 256 + 1) / 256.
  auto lanes = [a](std::uint32_t u, std::uint32_t o) {
    const std::uint32_t v = o * a + u * (255 - a) + 0x007f007fu;
    return ((v + ((v >> 8) & 0x00ff00ffu) + 0x00010001u) >> 8) & 0x00ff00ffu;
  };
  constexpr std::uint32_t kOuter = 0x00ff00ffu, kMiddle = 0x000000ffu;
  const std::uint32_t outer = lanes(under & kOuter, over & kOuter);
  const std::uint32_t middle = lanes((under >> 8) & kMiddle, (over >> 8) & kMiddle);
  return 0xff000000u | outer | (middle << 8);
}

// floor and ceil to int of a value well inside int's range, without the library's general case.
int FloorToInt(double v) {
  const int i = static_cast<int>(v);
  return i - (v < i ? 1 : 0);
}

int CeilToInt(double v) {
  const int i = static_cast<int>(v);
  return i + (v > i ? 1 : 0);
}

// Most pixels of a stroke two device pixels wide are covered whole: those are stored, not mixed,
// and those that an alpha of 0 would leave as they are are not touched.
void Put(Pixel& pixel, Pixel colour, double cover) {
  const int alpha = static_cast<int>(cover * 255 + 0.5);
  if (alpha >= 255) {
    pixel = colour;
  } else if (alpha > 0) {
    pixel = Mix(pixel, colour, alpha);
  }
}

}  // namespace

Pixel MixPixel(Pixel under, Pixel over, int alpha) {
  return Mix(under, over, alpha);
}

void FillOpaqueRect(const PixelImage& image, PixelRect clip, PixelRect rect, Pixel colour) {
  const PixelRect box = rect.Intersected(clip).Intersected(image.Rect());
  if (box.IsEmpty()) return;
  const auto width = static_cast<std::size_t>(box.Width());
  // A wide row is filled by doubling what is already filled, and the rows below it are copies:
  // the library's copy is vectorised, a loop of stores is not.
  constexpr std::size_t kWide = 16;
  if (width < kWide) {
    for (int y = box.top; y < box.bottom; ++y) std::fill_n(image.Row(y) + box.left, width, colour);
    return;
  }
  Pixel* const first = image.Row(box.top) + box.left;
  std::fill_n(first, kWide, colour);
  for (std::size_t done = kWide; done < width; done *= 2) {
    std::memcpy(first + done, first, std::min(done, width - done) * sizeof(Pixel));
  }
  for (int y = box.top + 1; y < box.bottom; ++y) {
    std::memcpy(image.Row(y) + box.left, first, width * sizeof(Pixel));
  }
}

void FillThinStroke(const PixelImage& image, PixelRect clip, double fromX, double fromY, double toX,
                    double toY, double width, Pixel colour) {
  const double dx = toX - fromX, dy = toY - fromY;
  const double length = std::hypot(dx, dy);
  if (length == 0) return;
  const double ux = dx / length, uy = dy / length, half = width / 2, reach = half + 0.5;
  const PixelRect box = clip.Intersected(image.Rect());
  const int top = std::max(box.top, static_cast<int>(std::floor(std::min(fromY, toY) - reach)));
  const int bottom =
      std::min(box.bottom - 1, static_cast<int>(std::ceil(std::max(fromY, toY) + reach)));
  const double xMin = std::min(fromX, toX) - reach, xMax = std::max(fromX, toX) + reach;
  // How far either side of the middle line a row reaches: the same on every row.
  const double spread = uy != 0 ? reach / std::abs(uy) : 0;
  for (int y = top; y <= bottom; ++y) {
    const double ry = y + 0.5 - fromY;
    // Only the pixels whose centres lie within reach of the middle line on this row.
    double first = xMin, last = xMax;
    if (uy != 0) {
      const double middle = fromX + ry * ux / uy;
      first = std::max(first, middle - spread);
      last = std::min(last, middle + spread);
    }
    const int left = std::max(box.left, CeilToInt(first - 0.5));
    const int right = std::min(box.right - 1, FloorToInt(last - 0.5));
    Pixel* row = image.Row(y);
    const double rx = left + 0.5 - fromX;
    double along = rx * ux + ry * uy, across = rx * uy - ry * ux;
    for (int x = left; x <= right; ++x, along += ux, across += uy) {
      Put(row[x], colour, Cover(half - std::abs(across)) * Cover(std::min(along, length - along)));
    }
  }
}

void FillRing(const PixelImage& image, PixelRect clip, double centreX, double centreY, double inner,
              double outer, Pixel colour) {
  const PixelRect box = clip.Intersected(image.Rect());
  const int top = std::max(box.top, static_cast<int>(std::floor(centreY - outer - 1)));
  const int bottom = std::min(box.bottom - 1, static_cast<int>(std::ceil(centreY + outer + 1)));
  const int left = std::max(box.left, static_cast<int>(std::floor(centreX - outer - 1)));
  const int right = std::min(box.right - 1, static_cast<int>(std::ceil(centreX + outer + 1)));
  for (int y = top; y <= bottom; ++y) {
    Pixel* row = image.Row(y);
    const double ry = y + 0.5 - centreY;
    for (int x = left; x <= right; ++x) {
      const double rx = x + 0.5 - centreX;
      const double distance = std::sqrt(rx * rx + ry * ry);
      double cover = Cover(outer - distance);
      if (inner > 0) cover -= Cover(inner - distance);
      Put(row[x], colour, cover);
    }
  }
}

}  // namespace velmora
