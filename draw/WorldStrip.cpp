// SPDX-License-Identifier: Apache-2.0
#include "draw/WorldStrip.h"

#include "draw/CxWorldPanel.h"
#include "draw/CzWorldPanel.h"

namespace velmora {

namespace {

// Clears the canvas once, then places and draws the panels from top to bottom. Each placement
// reaches the panel's drawing function through the shared strip state, so it must be set before
// the draw.
constexpr Integer kFirstPanelTop = 500;
constexpr Integer kPanelSpacing = 1700;

}  // namespace

void PlaceStripPanel(WorldStripState& strip, Byte circuitKind, Integer cxViewIndex, int j) {
  strip.panelLeft = kPanelLeft;
  strip.panelScale = kPanelScale;
  strip.panelTop = static_cast<Integer>(kFirstPanelTop + kPanelSpacing * j);
  // CX worlds are numbered on across views: view 2, panel 1 gives 2 * 4 + 1 = 9.
  strip.panelIndex = static_cast<Integer>(circuitKind == 0 ? j : cxViewIndex * kPanelsPerView + j);
}

void DrawWorldStrip(Surface& canvas, WorldStripState& strip, Byte circuitKind, Integer czViewIndex,
                    Integer cxViewIndex, const CzWorldCodes& czWorldCodes,
                    const CxWorldCodes& cxWorldCodes) {
  canvas.Cls();
  for (int j = 0; j < kPanelsPerView; ++j) {
    PlaceStripPanel(strip, circuitKind, cxViewIndex, j);
    if (circuitKind == 0) {
      DrawCzWorldPanel(canvas, strip, czViewIndex, czWorldCodes);
    } else {
      // No view is passed, as panelIndex already includes it.
      DrawCxWorldPanel(canvas, strip, cxWorldCodes);
    }
  }
}

}  // namespace velmora
