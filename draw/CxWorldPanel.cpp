// SPDX-License-Identifier: Apache-2.0
#include "draw/CxWorldPanel.h"

#include "draw/PanelCircuit.h"

namespace velmora {

namespace {

// Holds the CX panel's gate layout as constant data and draws one world on it. A full draw fills
// strip.metrics first, because the circuit and the arrows both take their positions from it, and
// puts the arrows on last, over the circuit. Drawing the arrows alone relies on metrics that are
// already filled in.
constexpr GatePlacement kBeforeControlledNot[] = {
    {0, Wire::Upper, GateLetter::H}, {0, Wire::Lower, GateLetter::H},
    {1, Wire::Upper, GateLetter::X}, {1, Wire::Lower, GateLetter::X},
    {2, Wire::Lower, GateLetter::H}, {3, Wire::Lower, GateLetter::X},
};
constexpr GatePlacement kAfterControlledNot[] = {
    {4, Wire::Lower, GateLetter::H}, {5, Wire::Upper, GateLetter::X},
    {5, Wire::Lower, GateLetter::X}, {6, Wire::Upper, GateLetter::H},
    {6, Wire::Lower, GateLetter::H},
};
// Column 6 starts at about 1.033 times panelScale (0.0333 + 6 * 0.1666), past the end of an
// unextended wire.
constexpr int kCxWireExtension = 2000;
constexpr PanelCircuit kCxCircuit = {kCxWireExtension, kBeforeControlledNot, 3,
                                     kAfterControlledNot};

}  // namespace

const PanelCircuit& CxPanelCircuit() {
  return kCxCircuit;
}

void DrawCxWorldPanel(Surface& canvas, WorldStripState& strip, const CxWorldCodes& cxWorldCodes) {
  strip.metrics = ComputePanelMetrics(strip.panelTop, strip.panelScale);
  DrawPanelCircuit(canvas, strip, kCxCircuit);
  DrawCxPanelGlyphs(canvas, strip, cxWorldCodes);
}

void DrawCxPanelGlyphs(Surface& canvas, const WorldStripState& strip,
                       const CxWorldCodes& cxWorldCodes) {
  const int w = strip.panelIndex;
  if (w < 0 || w >= static_cast<int>(cxWorldCodes.size())) return;
  DrawPanelStages(canvas, strip, cxWorldCodes[w]);
}

}  // namespace velmora
