// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <cstdint>

namespace velmora {

// Surfaces measure in twips: 15 twips are one logical pixel (96 dots per inch).
inline constexpr int kTwipsPerPixel = 15;

// 24-bit colour: red + 256 * green + 65536 * blue.
using Colour = std::uint32_t;

constexpr Colour Rgb(int red, int green, int blue) {
  return static_cast<Colour>(red + 256 * green + 65536 * blue);
}
constexpr int RedOf(Colour c) {
  return static_cast<int>(c & 0xFF);
}
constexpr int GreenOf(Colour c) {
  return static_cast<int>((c >> 8) & 0xFF);
}
constexpr int BlueOf(Colour c) {
  return static_cast<int>((c >> 16) & 0xFF);
}

inline constexpr Colour kBlack = Rgb(0, 0, 0);
inline constexpr Colour kWhite = Rgb(255, 255, 255);
inline constexpr Colour kLightGrey = Rgb(230, 230, 230);
inline constexpr Colour kBlue = Rgb(0, 0, 200);

// Fill style of a surface: circles are filled (with black) only while it is solid.
inline constexpr int kFillSolid = 0;
inline constexpr int kFillTransparent = 1;

// A picture box's drawing surface. Coordinates are twips, X right, Y down, origin at the
// inside top-left corner.
class Surface {
 public:
  virtual ~Surface() = default;
  virtual void Cls() = 0;
  virtual void Segment(double x1, double y1, double x2, double y2, Colour colour) = 0;
  virtual void OutlineBox(double x1, double y1, double x2, double y2, Colour colour) = 0;
  virtual void FilledBox(double x1, double y1, double x2, double y2, Colour colour) = 0;
  virtual void Circle(double x, double y, double radius, Colour colour) = 0;
  virtual void SetFillStyle(int fillStyle) = 0;
};

}  // namespace velmora
