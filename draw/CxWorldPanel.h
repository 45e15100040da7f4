// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "draw/PanelCircuit.h"
#include "draw/PanelMetrics.h"
#include "draw/Surface.h"
#include "sim/Types.h"

namespace velmora {

// Works out the panel metrics for strip.panelTop, draws the CX circuit
// (H H | X X | H lower | controlled-NOT | H lower | X X | H H) on wires 2000 twips longer than
// the CZ ones, and then the arrows of world panelIndex.
void DrawCxWorldPanel(Surface& canvas, WorldStripState& strip, const CxWorldCodes& cxWorldCodes);

// The eleven arrow stages of world panelIndex; a world outside the table draws none.
void DrawCxPanelGlyphs(Surface& canvas, const WorldStripState& strip,
                       const CxWorldCodes& cxWorldCodes);

// The CX panel's fixed circuit: where its gate boxes and controlled gate stand.
const PanelCircuit& CxPanelCircuit();

}  // namespace velmora
