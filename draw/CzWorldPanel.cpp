// SPDX-License-Identifier: Apache-2.0
#include "draw/CzWorldPanel.h"

#include "draw/PanelCircuit.h"

namespace velmora {

namespace {

// Holds the CZ panel's gate layout and draws the world picked by a view and a panel within it. The
// layout is static data, so the reference handed out stays valid for the hit test as well as the
// drawing. Metrics are computed before the circuit and arrows that read them.
constexpr GatePlacement kBeforeControlledZ[] = {
    {0, Wire::Upper, GateLetter::H}, {0, Wire::Lower, GateLetter::H},
    {1, Wire::Upper, GateLetter::X}, {1, Wire::Lower, GateLetter::X},
    {2, Wire::Lower, GateLetter::Z},
};
constexpr GatePlacement kAfterControlledZ[] = {
    {3, Wire::Upper, GateLetter::X},
    {3, Wire::Lower, GateLetter::X},
    {4, Wire::Upper, GateLetter::H},
    {4, Wire::Lower, GateLetter::H},
};
// The Z at column 2 belongs in the first list, where the hit test looks up the controlled gate's
// letter.
constexpr PanelCircuit kCzCircuit = {0, kBeforeControlledZ, 2, kAfterControlledZ};

}  // namespace

const PanelCircuit& CzPanelCircuit() {
  return kCzCircuit;
}

void DrawCzWorldPanel(Surface& canvas, WorldStripState& strip, Integer czViewIndex,
                      const CzWorldCodes& czWorldCodes) {
  strip.metrics = ComputePanelMetrics(strip.panelTop, strip.panelScale);
  DrawPanelCircuit(canvas, strip, kCzCircuit);
  DrawCzPanelGlyphs(canvas, strip, czViewIndex, czWorldCodes);
}

void DrawCzPanelGlyphs(Surface& canvas, const WorldStripState& strip, Integer czViewIndex,
                       const CzWorldCodes& czWorldCodes) {
  // Four worlds to a view: view 2 with panelIndex 3 gives world 11.
  const int w = czViewIndex * 4 + strip.panelIndex;
  if (w < 0 || w >= static_cast<int>(czWorldCodes.size())) return;
  DrawPanelStages(canvas, strip, czWorldCodes[w]);
}

}  // namespace velmora
