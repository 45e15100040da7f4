// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "draw/PanelMetrics.h"
#include "draw/Surface.h"
#include "sim/Circuits.h"
#include "sim/Types.h"

namespace velmora {

inline constexpr int kPanelsPerView = kWorldsPerView;

// The strip's fixed placement: the wires' left end and the CZ wire length, in twips.
inline constexpr Integer kPanelLeft = 500;
inline constexpr Integer kPanelScale = 6000;

// Sets the strip's variables for panel j (0..3) of the current view: panelLeft, panelScale,
// panelTop and panelIndex (j for CZ, whose panel adds the view itself; the world for CX).
void PlaceStripPanel(WorldStripState& strip, Byte circuitKind, Integer cxViewIndex, int j);

// Clears canvas and draws the four world panels of the current view, upper wires at 500, 2200,
// 3900 and 5600. A circuitKind of 0 draws CZ panels, any other value CX panels.
void DrawWorldStrip(Surface& canvas, WorldStripState& strip, Byte circuitKind, Integer czViewIndex,
                    Integer cxViewIndex, const CzWorldCodes& czWorldCodes,
                    const CxWorldCodes& cxWorldCodes);

}  // namespace velmora
