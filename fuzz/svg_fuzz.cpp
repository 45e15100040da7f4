// SPDX-License-Identifier: Apache-2.0
// The SVG writer on arbitrary drawings: any sequence of operations, any finite coordinates up
// to 10^15 twips, any colours, fill styles and box sizes, read back element by element.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "FuzzInput.h"
#include "SvgReadBack.h"
#include "draw/DisplayList.h"

namespace velmora::fuzz {
namespace {

constexpr double kLargest = 1e15;  // differences of two stay exact enough to be finite

double Coordinate(const std::uint8_t*& data, std::size_t& size) {
  const auto bits = Take<std::uint64_t>(data, size);
  double value = 0;
  std::memcpy(&value, &bits, sizeof value);
  // Every finite double of the range as it is; other bit patterns as a whole number in it.
  if (!std::isfinite(value) || std::abs(value) > kLargest) {
    value = static_cast<double>(static_cast<std::int64_t>(bits) >> 15);
  }
  return value;
}

Colour AnyColour(const std::uint8_t*& data, std::size_t& size) {
  const auto red = Take<std::uint8_t>(data, size);
  const auto green = Take<std::uint8_t>(data, size);
  return Rgb(red, green, Take<std::uint8_t>(data, size));
}

}  // namespace
}  // namespace velmora::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace velmora;
  using fuzz::Take;
  const int width = Take<std::uint16_t>(data, size);
  const int height = Take<std::uint16_t>(data, size);
  const Colour background = fuzz::AnyColour(data, size);
  RecordingSurface drawing;
  while (size > 0) {
    const int op = Take<std::uint8_t>(data, size) % 6;
    switch (op) {
      case 0:
        drawing.Cls();
        break;
      case 1: {
        const double x1 = fuzz::Coordinate(data, size), y1 = fuzz::Coordinate(data, size);
        const double x2 = fuzz::Coordinate(data, size), y2 = fuzz::Coordinate(data, size);
        drawing.Segment(x1, y1, x2, y2, fuzz::AnyColour(data, size));
        break;
      }
      case 2:
      case 3: {
        const double x1 = fuzz::Coordinate(data, size), y1 = fuzz::Coordinate(data, size);
        const double x2 = fuzz::Coordinate(data, size), y2 = fuzz::Coordinate(data, size);
        const Colour colour = fuzz::AnyColour(data, size);
        if (op == 2) {
          drawing.OutlineBox(x1, y1, x2, y2, colour);
        } else {
          drawing.FilledBox(x1, y1, x2, y2, colour);
        }
        break;
      }
      case 4: {
        const double x = fuzz::Coordinate(data, size), y = fuzz::Coordinate(data, size);
        const double radius = std::abs(fuzz::Coordinate(data, size));
        drawing.Circle(x, y, radius, fuzz::AnyColour(data, size));
        break;
      }
      case 5:
        drawing.SetFillStyle(Take<std::int32_t>(data, size));
        break;
    }
  }
  fuzz::RequireSvgRoundTrip(drawing.Ops(), width, height, background);
  return 0;
}
