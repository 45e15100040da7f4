// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "draw/PanelMetrics.h"
#include "draw/Surface.h"
#include "sim/Types.h"

namespace velmora {

// Clears canvas and draws the four world panels of the current view, upper wires at 500, 2200,
// 3900 and 5600. A circuitKind of 0 draws CZ panels, any other value CX panels.
void DrawWorldStrip(Surface& canvas, WorldStripState& strip, Byte circuitKind, Integer czViewIndex,
                    Integer cxViewIndex, const CzWorldCodes& czWorldCodes,
                    const CxWorldCodes& cxWorldCodes);

}  // namespace velmora
