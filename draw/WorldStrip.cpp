// SPDX-License-Identifier: Apache-2.0
#include "draw/WorldStrip.h"

#include "draw/CxWorldPanel.h"
#include "draw/CzWorldPanel.h"

namespace velmora {

namespace {

constexpr Integer kPanelLeft = 500;
constexpr Integer kPanelScale = 6000;
constexpr Integer kFirstPanelTop = 500;
constexpr Integer kPanelSpacing = 1700;
constexpr Integer kPanelsPerView = 4;

}  // namespace

void DrawWorldStrip(Surface& canvas, WorldStripState& strip, Byte circuitKind, Integer czViewIndex,
                    Integer cxViewIndex, const CzWorldCodes& czWorldCodes,
                    const CxWorldCodes& cxWorldCodes) {
  canvas.Cls();
  strip.panelLeft = kPanelLeft;
  strip.panelScale = kPanelScale;
  for (Integer j = 0; j < kPanelsPerView; ++j) {
    strip.panelTop = static_cast<Integer>(kFirstPanelTop + kPanelSpacing * j);
    if (circuitKind == 0) {
      strip.panelIndex = j;
      DrawCzWorldPanel(canvas, strip, czViewIndex, czWorldCodes);
    } else {
      strip.panelIndex = static_cast<Integer>(cxViewIndex * kPanelsPerView + j);
      DrawCxWorldPanel(canvas, strip, cxWorldCodes);
    }
  }
}

}  // namespace velmora
