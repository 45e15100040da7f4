// SPDX-License-Identifier: Apache-2.0
#include "draw/CxWorldPanel.h"

#include "draw/PanelCircuit.h"

namespace velmora {

namespace {

// Builds the CX circuit's panel at compile time, then draws one world on it: metrics, wires and
// gates, arrows last.
constexpr GateBoxes kCxBoxes = BoxesOf(kCxCircuit);
constexpr int kCxWireExtension = 2000;
// Keeps spans into kCxBoxes, so that array must have static storage and be defined first.
constexpr PanelCircuit kCxPanel = PanelCircuitOf(kCxCircuit, kCxWireExtension, kCxBoxes);

}  // namespace

const PanelCircuit& CxPanelCircuit() {
  return kCxPanel;
}

void DrawCxWorldPanel(Surface& canvas, WorldStripState& strip, const CxWorldCodes& cxWorldCodes) {
  // Both calls below read strip.metrics, so this comes first.
  strip.metrics = ComputePanelMetrics(strip.panelTop, strip.panelScale);
  DrawPanelCircuit(canvas, strip, kCxPanel);
  DrawCxPanelGlyphs(canvas, strip, cxWorldCodes);
}

void DrawCxPanelGlyphs(Surface& canvas, const WorldStripState& strip,
                       const CxWorldCodes& cxWorldCodes) {
  const int w = strip.panelIndex;
  if (w < 0 || w >= static_cast<int>(cxWorldCodes.size())) return;
  DrawPanelStages(canvas, strip, kCxCircuit, cxWorldCodes[w]);
}

}  // namespace velmora
