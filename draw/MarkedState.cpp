// SPDX-License-Identifier: Apache-2.0
#include "draw/MarkedState.h"

namespace velmora {

namespace {

// Draws a marked state as two arrows, one above the other, each pointing up for bit 0 and down for
// bit 1. The state number is split into three bits, and each arrow's geometry is worked out once
// and then stroked. The arrow chosen by the lowest bit is blue and is stroked again slightly to
// the right, which makes it look bolder.
constexpr double markerX = 150;
constexpr double markerTop = 100;
constexpr double markerShaftLength = 300;
constexpr double markerSpacing = 500;
constexpr double markerBarbHalfWidth = 50;
constexpr double markerBarbLength = 120;
constexpr double markerDoubleShift = 17;

struct Arrow {
  double shaftTop;
  double tip;
  double barbY;
};

// The shaft covers the same span either way; only the tip and barbs move. From shaftTop 100, bit 1
// puts the tip at 400 and the barb ends at 280, bit 0 puts them at 100 and 220.
Arrow MarkerArrow(double shaftTop, Byte valueBit) {
  const bool down = valueBit != 0;
  const double tip = down ? shaftTop + markerShaftLength : shaftTop;
  return {shaftTop, tip, down ? tip - markerBarbLength : tip + markerBarbLength};
}

void Shaft(Surface& canvas, const Arrow& a, double shift, Colour colour) {
  canvas.Segment(markerX + shift, a.shaftTop, markerX + shift, a.shaftTop + markerShaftLength,
                 colour);
}

void Barbs(Surface& canvas, const Arrow& a, double shift, Colour colour) {
  const double x = markerX + shift;
  canvas.Segment(x, a.tip, x - markerBarbHalfWidth, a.barbY, colour);
  canvas.Segment(x, a.tip, x + markerBarbHalfWidth, a.barbY, colour);
}

}  // namespace

void DrawMarkedState(Surface& canvas, Integer markedState) {
  canvas.Cls();
  // Tested after the clear, so a number out of range leaves an empty picture.
  if (markedState < 0 || markedState > 7) return;
  // State 6 is binary 110: both arrows point down and the upper one is doubled.
  DrawMarkedStateArrows(canvas, static_cast<Byte>((markedState >> 2) & 1),
                        static_cast<Byte>((markedState >> 1) & 1),
                        static_cast<Byte>(markedState & 1));
}

void DrawMarkedStateArrows(Surface& canvas, Byte firstQubitBit, Byte secondQubitBit,
                           Byte minusQubit) {
  const Arrow upper = MarkerArrow(markerTop, firstQubitBit);
  const Arrow lower = MarkerArrow(markerTop + markerSpacing, secondQubitBit);
  const Colour upperColour = minusQubit == 0 ? kBlue : kBlack;
  const Colour lowerColour = minusQubit == 0 ? kBlack : kBlue;

  Shaft(canvas, upper, 0, upperColour);
  Shaft(canvas, lower, 0, lowerColour);
  Barbs(canvas, upper, 0, upperColour);
  Barbs(canvas, lower, 0, lowerColour);

  // Any nonzero minusQubit selects the lower arrow, matching the colour choice above.
  const Arrow& doubled = minusQubit == 0 ? upper : lower;
  Shaft(canvas, doubled, markerDoubleShift, kBlue);
  Barbs(canvas, doubled, markerDoubleShift, kBlue);
}

}  // namespace velmora
