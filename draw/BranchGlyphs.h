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
