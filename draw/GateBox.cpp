// SPDX-License-Identifier: Apache-2.0
#include "draw/GateBox.h"

namespace velmora {

namespace {

// Insets of the letter strokes from the box sides.
constexpr double kLetterSideInset = 100;
// Insets are fixed distances that do not scale with the box, so a box must be wider than 200 for
// the left and right strokes not to meet or cross.
constexpr double kLetterInset = 100;
// Smaller than the other insets, so an H's uprights stand taller than an X or Z: in a box of 400
// they run from 50 to 350 rather than 100 to 300.
constexpr double kHBarInset = 50;

void DrawLetter(Surface& canvas, double x0, double y0, double size, GateLetter letter) {
  const double left = x0 + kLetterSideInset;
  const double right = x0 + size - kLetterSideInset;
  const double top = y0 + kLetterInset;
  const double bottom = y0 + size - kLetterInset;
  switch (letter) {
    case GateLetter::H: {
      const double middle = y0 + size / 2;
      canvas.Segment(left, y0 + kHBarInset, left, y0 + size - kHBarInset, kBlack);
      canvas.Segment(right, y0 + kHBarInset, right, y0 + size - kHBarInset, kBlack);
      canvas.Segment(left, middle, right, middle, kBlack);
      break;
    }
    case GateLetter::X:
      canvas.Segment(left, top, right, bottom, kBlack);
      canvas.Segment(left, bottom, right, top, kBlack);
      break;
    case GateLetter::Z:
      canvas.Segment(left, top, right, top, kBlack);
      canvas.Segment(left, bottom, right, bottom, kBlack);
      canvas.Segment(left, bottom, right, top, kBlack);
      break;
  }
}

}  // namespace

void DrawGateBox(Surface& canvas, const PanelMetrics& metrics, double x0, double y0,
                 GateLetter letter) {
  // The fill goes first because it hides the wire running through the box; the frame and letter
  // must then land on top of it.
  const double size = metrics.boxSize;
  canvas.FilledBox(x0, y0, x0 + size, y0 + size, kLightGrey);
  canvas.OutlineBox(x0, y0, x0 + size, y0 + size, kBlack);
  DrawLetter(canvas, x0, y0, size, letter);
}

}  // namespace velmora
