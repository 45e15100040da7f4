// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace velmora {

// One opaque pixel in a 32-bit word. Qt's images hold 0xAARRGGBB; a canvas's image data holds
// the bytes red, green, blue, alpha, which a little-endian word reads as 0xAABBGGRR.
using Pixel = std::uint32_t;
enum class PixelOrder { Argb, Rgba };

// Whole device pixels from (left, top) up to, not including, (right, bottom).
struct PixelRect {
  int left = 0, top = 0, right = 0, bottom = 0;

  static PixelRect Sized(int left, int top, int width, int height) {
    return {left, top, left + width, top + height};
  }
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  bool IsEmpty() const { return right <= left || bottom <= top; }
  PixelRect Intersected(PixelRect other) const {
    return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
            std::min(bottom, other.bottom)};
  }
  bool operator==(const PixelRect&) const = default;
};

// Rows of pixels that someone else owns: an image's, a part of one, or a canvas buffer.
struct PixelImage {
  Pixel* bits = nullptr;
  int width = 0;
  int height = 0;
  std::ptrdiff_t stride = 0;  // pixels from one row to the next

  Pixel* Row(int y) const { return bits + y * stride; }
  PixelRect Rect() const { return {0, 0, width, height}; }
};

}  // namespace velmora
