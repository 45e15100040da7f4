// SPDX-License-Identifier: Apache-2.0
#include "draw/BranchGlyphs.h"

namespace velmora {

namespace {

// Turns a pair of codes into arrows, one in the upper row and one in the lower, and works out the
// box an arrow covers. A code picks a table entry with one routine for each row and an emphasis;
// the routine fixes row and direction and passes on to DrawArrow. ArrowBounds uses the same table
// and row tops but repeats the stroke geometry, so a change to the strokes must be made there too.
enum class Row { Upper, Lower };
enum class Direction { Up, Down };

void DrawArrowStrokes(Surface& canvas, const PanelMetrics& m, double s, double r, Direction d,
                      Colour colour) {
  // r is the top of the shaft and y grows downwards. With r = 100, arrowLength 50 and headLength
  // 10, an up arrow has its tip at 100 and barbs ending at 110; a down arrow has 150 and 140.
  const double tip = d == Direction::Up ? r : r + m.arrowLength;
  const double barbY = d == Direction::Up ? tip + m.headLength : tip - m.headLength;
  canvas.Segment(s, r, s, r + m.arrowLength, colour);
  canvas.Segment(s, tip, s - m.headHalfWidth, barbY, colour);
  canvas.Segment(s, tip, s + m.headHalfWidth, barbY, colour);
}

int RowTop(const PanelMetrics& m, Row row) {
  return row == Row::Upper ? m.arrowTop : m.arrowTop + m.lowerRowOffset;
}

void DrawArrow(Surface& canvas, const WorldStripState& strip, Row row, Direction d, Integer offset,
               Integer emphasis) {
  const PanelMetrics& m = strip.metrics;
  const Colour colour = emphasis != 0 ? kBlue : kBlack;
  const int rowTop = RowTop(m, row);
  const int x = strip.panelLeft + offset;
  DrawArrowStrokes(canvas, m, x, rowTop, d, colour);
  // Any nonzero emphasis turns the arrow blue, but only 1 thickens it with two shifted copies.
  if (emphasis == 1) {
    DrawArrowStrokes(canvas, m, x + m.boldShift, rowTop, d, colour);
    DrawArrowStrokes(canvas, m, x + 2 * m.boldShift, rowTop, d, colour);
  }
}

using ArrowRoutine = void (*)(Surface&, const WorldStripState&, Integer, Integer);

struct CodeGlyph {
  ArrowRoutine upper;
  ArrowRoutine lower;
  Integer emphasis;
};

// Indexed by code - 1: value 0 is an up arrow, value 1 a down arrow; a minus sign emphasises.
constexpr CodeGlyph kCodeGlyphs[4] = {
    {DrawUpperUpArrow, DrawLowerUpArrow, 0},
    {DrawUpperUpArrow, DrawLowerUpArrow, 1},
    {DrawUpperDownArrow, DrawLowerDownArrow, 0},
    {DrawUpperDownArrow, DrawLowerDownArrow, 1},
};

const CodeGlyph* GlyphOf(Byte code) {
  // For any other code the null makes DrawQubitGlyphs skip that row and ArrowBounds return a
  // default extent.
  return code >= 1 && code <= 4 ? &kCodeGlyphs[code - 1] : nullptr;
}

}  // namespace

void DrawQubitGlyphs(Surface& canvas, const WorldStripState& strip, Byte upper, Byte lower,
                     Integer offset) {
  if (const CodeGlyph* g = GlyphOf(upper)) g->upper(canvas, strip, offset, g->emphasis);
  if (const CodeGlyph* g = GlyphOf(lower)) g->lower(canvas, strip, offset, g->emphasis);
}

ArrowExtent ArrowBounds(const WorldStripState& strip, int qubit, Byte code, Integer offset) {
  const CodeGlyph* g = GlyphOf(code);
  if (g == nullptr) return {};
  const PanelMetrics& m = strip.metrics;
  const double x = strip.panelLeft + offset;
  const double top = RowTop(m, qubit == 0 ? Row::Upper : Row::Lower);
  // The copies move only the right edge: a boldShift of 15 adds 30 there and leaves the left edge
  // alone.
  const double strokes = g->emphasis == 1 ? 2.0 * m.boldShift : 0.0;
  return {x - m.headHalfWidth, top, x + strokes + m.headHalfWidth, top + m.arrowLength, false};
}

// This and the three routines below share the ArrowRoutine signature so that kCodeGlyphs can point
// to them.
void DrawUpperUpArrow(Surface& canvas, const WorldStripState& strip, Integer offset,
                      Integer emphasis) {
  DrawArrow(canvas, strip, Row::Upper, Direction::Up, offset, emphasis);
}

void DrawUpperDownArrow(Surface& canvas, const WorldStripState& strip, Integer offset,
                        Integer emphasis) {
  DrawArrow(canvas, strip, Row::Upper, Direction::Down, offset, emphasis);
}

void DrawLowerUpArrow(Surface& canvas, const WorldStripState& strip, Integer offset,
                      Integer emphasis) {
  DrawArrow(canvas, strip, Row::Lower, Direction::Up, offset, emphasis);
}

void DrawLowerDownArrow(Surface& canvas, const WorldStripState& strip, Integer offset,
                        Integer emphasis) {
  DrawArrow(canvas, strip, Row::Lower, Direction::Down, offset, emphasis);
}

}  // namespace velmora
