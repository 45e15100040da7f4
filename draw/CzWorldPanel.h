// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "draw/PanelCircuit.h"
#include "draw/PanelMetrics.h"
#include "draw/Surface.h"
#include "sim/Types.h"

namespace velmora {

// Works out the panel metrics for strip.panelTop, draws the CZ circuit
// (H H | X X | controlled-Z | X X | H H) and then the arrows of world
// czViewIndex * 4 + panelIndex.
void DrawCzWorldPanel(Surface& canvas, WorldStripState& strip, Integer czViewIndex,
                      const CzWorldCodes& czWorldCodes);

// The nine arrow stages of that world; a world outside the table draws none.
void DrawCzPanelGlyphs(Surface& canvas, const WorldStripState& strip, Integer czViewIndex,
                       const CzWorldCodes& czWorldCodes);

// The CZ panel's fixed circuit: where its gate boxes and controlled gate stand.
const PanelCircuit& CzPanelCircuit();

}  // namespace velmora
