// SPDX-License-Identifier: Apache-2.0
#include "draw/ViewArrows.h"

namespace velmora {

namespace {

// Turns a view number into arrows on a surface, one bit per arrow. The two view functions clear
// the canvas, pick the up or down procedure for a place from a two-entry table by its bit, and
// call it. Those procedures only fix the column, row and direction for one shared routine, which
// draws an arrow as three segments.
constexpr double viewLeftX = 150;
constexpr double viewRightX = 450;
constexpr double viewUpperTop = 100;
constexpr double viewLowerTop = 600;
constexpr double viewShaftLength = 300;
constexpr double viewBarbHalfWidth = 50;
constexpr double viewBarbLength = 120;

// Y grows downwards, so a down arrow's tip has the larger y: with top 100 the tip is at 400 and
// the barbs end at 280, against 100 and 220 for an up arrow.
void DrawViewArrow(Surface& canvas, double x, double top, bool down) {
  const double tip = down ? top + viewShaftLength : top;
  const double barbY = down ? tip - viewBarbLength : tip + viewBarbLength;
  canvas.Segment(x, top, x, top + viewShaftLength, kBlack);
  canvas.Segment(x, tip, x - viewBarbHalfWidth, barbY, kBlack);
  canvas.Segment(x, tip, x + viewBarbHalfWidth, barbY, kBlack);
}

// One arrow per place, chosen by a bit: 0 up, 1 down.
using ArrowProcedure = void (*)(Surface&);
constexpr ArrowProcedure kLeftUpper[2] = {DrawLeftUpperUpArrow, DrawLeftUpperDownArrow};
constexpr ArrowProcedure kLeftLower[2] = {DrawLeftLowerUpArrow, DrawLeftLowerDownArrow};
constexpr ArrowProcedure kRightUpper[2] = {DrawRightUpperUpArrow, DrawRightUpperDownArrow};
constexpr ArrowProcedure kRightLower[2] = {DrawRightLowerUpArrow, DrawRightLowerDownArrow};

// The mask leaves 0 or 1, so the result stays inside the two-entry tables whatever the view
// number.
int Bit(Integer value, int bit) {
  return (value >> bit) & 1;
}

}  // namespace

void DrawLeftUpperUpArrow(Surface& canvas) {
  DrawViewArrow(canvas, viewLeftX, viewUpperTop, false);
}
void DrawLeftUpperDownArrow(Surface& canvas) {
  DrawViewArrow(canvas, viewLeftX, viewUpperTop, true);
}
void DrawLeftLowerUpArrow(Surface& canvas) {
  DrawViewArrow(canvas, viewLeftX, viewLowerTop, false);
}
void DrawLeftLowerDownArrow(Surface& canvas) {
  DrawViewArrow(canvas, viewLeftX, viewLowerTop, true);
}
void DrawRightUpperUpArrow(Surface& canvas) {
  DrawViewArrow(canvas, viewRightX, viewUpperTop, false);
}
void DrawRightUpperDownArrow(Surface& canvas) {
  DrawViewArrow(canvas, viewRightX, viewUpperTop, true);
}
void DrawRightLowerUpArrow(Surface& canvas) {
  DrawViewArrow(canvas, viewRightX, viewLowerTop, false);
}
void DrawRightLowerDownArrow(Surface& canvas) {
  DrawViewArrow(canvas, viewRightX, viewLowerTop, true);
}

void DrawCzCircuitView(Surface& canvas, Integer czViewIndex) {
  canvas.Cls();
  // View 2 is binary 10: upper arrow down, lower arrow up.
  kLeftUpper[Bit(czViewIndex, 1)](canvas);
  kLeftLower[Bit(czViewIndex, 0)](canvas);
}

void ShowCxCircuitView(Surface& canvas, Integer cxViewIndex) {
  canvas.Cls();
  // The high two bits fill the left column, the low two the right: view 9, binary 1001, gives down
  // over up, then up over down.
  kLeftUpper[Bit(cxViewIndex, 3)](canvas);
  kLeftLower[Bit(cxViewIndex, 2)](canvas);
  kRightUpper[Bit(cxViewIndex, 1)](canvas);
  kRightLower[Bit(cxViewIndex, 0)](canvas);
}

}  // namespace velmora
