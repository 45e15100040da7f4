// SPDX-License-Identifier: Apache-2.0
#include "draw/CzWorldPanel.h"

#include "draw/PanelCircuit.h"

namespace velmora {

namespace {

// Lays out the CZ panel at compile time and draws it for the world picked by view and panel, the
// circuit first and then the arrows.
constexpr GateBoxes kCzBoxes = BoxesOf(kCzCircuit);
constexpr PanelCircuit kCzPanel = PanelCircuitOf(kCzCircuit, 0, kCzBoxes);

}  // namespace

const PanelCircuit& CzPanelCircuit() {
  return kCzPanel;
}

void DrawCzWorldPanel(Surface& canvas, WorldStripState& strip, Integer czViewIndex,
                      const CzWorldCodes& czWorldCodes) {
  // Written into the caller's strip, where both draws below read it.
  strip.metrics = ComputePanelMetrics(strip.panelTop, strip.panelScale);
  DrawPanelCircuit(canvas, strip, kCzPanel);
  DrawCzPanelGlyphs(canvas, strip, czViewIndex, czWorldCodes);
}

void DrawCzPanelGlyphs(Surface& canvas, const WorldStripState& strip, Integer czViewIndex,
                       const CzWorldCodes& czWorldCodes) {
  // View 2, panel 3 gives world 2 * 4 + 3 = 11.
  const int w = czViewIndex * kWorldsPerView + strip.panelIndex;
  if (w < 0 || w >= static_cast<int>(czWorldCodes.size())) return;
  DrawPanelStages(canvas, strip, kCzCircuit, czWorldCodes[w]);
}

}  // namespace velmora
