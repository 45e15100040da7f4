// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "draw/PanelMetrics.h"
#include "draw/Surface.h"
#include "sim/Types.h"

namespace velmora {

// The arrows of one stage at X = panelLeft + offset, upper row (first qubit) first. Codes 1 and
// 3 draw a plain up or down arrow, 2 and 4 an emphasised one; any other code draws nothing.
void DrawQubitGlyphs(Surface& canvas, const WorldStripState& strip, Byte upper, Byte lower,
                     Integer offset);

// The box that the strokes of a code's arrow cover on qubit's row (0 the upper, first qubit):
// the barbs either side of the shaft and, for a minus sign, the two extra strokes. Empty
// (nothing covered) for a code that draws no arrow.
struct ArrowExtent {
  double left = 0, top = 0, right = 0, bottom = 0;
  bool empty = true;
};
ArrowExtent ArrowBounds(const WorldStripState& strip, int qubit, Byte code, Integer offset);

// One arrow each: blue when emphasis is not 0, and drawn three times, boldShift apart, when it
// is exactly 1.
void DrawUpperUpArrow(Surface& canvas, const WorldStripState& strip, Integer offset,
                      Integer emphasis);
void DrawUpperDownArrow(Surface& canvas, const WorldStripState& strip, Integer offset,
                        Integer emphasis);
void DrawLowerUpArrow(Surface& canvas, const WorldStripState& strip, Integer offset,
                      Integer emphasis);
void DrawLowerDownArrow(Surface& canvas, const WorldStripState& strip, Integer offset,
                        Integer emphasis);

}  // namespace velmora
