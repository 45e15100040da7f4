// SPDX-License-Identifier: Apache-2.0
#include "draw/HitTest.h"

#include "draw/BranchGlyphs.h"
#include "draw/CxWorldPanel.h"
#include "draw/CzWorldPanel.h"
#include "draw/PanelCircuit.h"
#include "draw/WorldStrip.h"

namespace velmora {

namespace {

// How far beyond its strokes an arrow still counts as under the pointer: three pixels.
constexpr double kArrowReach = 45;

bool Within(double v, double low, double high) {
  return v >= low && v <= high;
}

// Walks the stages in table order, the upper qubit before the lower, and returns the first match,
// so where the reaches of two arrows overlap the earlier stage wins.
template <typename Codes>
StripHit HitArrow(double x, double y, const WorldStripState& strip, int panel, int world,
                  const Codes& codes, const CircuitFacts& circuit) {
  if (world < 0 || world >= static_cast<int>(codes.size())) return {};
  const auto& stages = codes[world];
  const int count = static_cast<int>(stages.size());
  // The same offsets that DrawPanelStages uses, so the hit areas follow the drawn arrows.
  const auto offsets = StageOffsets(strip.metrics, circuit);
  for (int k = 0; k < count; ++k) {
    for (int q = 0; q < 2; ++q) {
      const ArrowExtent e = ArrowBounds(strip, q, stages[k][q], offsets[k]);
      // An empty extent has all its sides at 0, so without the first test it would match points
      // near the origin. An arrow spanning x 1000 to 1100 is found from 955 to 1145.
      if (e.empty || !Within(x, e.left - kArrowReach, e.right + kArrowReach) ||
          !Within(y, e.top - kArrowReach, e.bottom + kArrowReach)) {
        continue;
      }
      ArrowHit hit;
      hit.panel = panel;
      hit.world = world;
      // Whole-number division: with 16 worlds to an input, world 37 started in basis state 2.
      hit.inputState = world / circuit.worldsPerInput;
      hit.stage = k;
      hit.stageKind = StageKindOf(circuit, k);
      hit.endState = EndStateOf(circuit, k);
      hit.qubit = q;
      hit.code = stages[k][q];
      return hit;
    }
  }
  return {};
}

StripHit HitGate(double x, double y, const WorldStripState& strip, int panel,
                 const PanelCircuit& circuit) {
  const double size = strip.metrics.boxSize;
  for (const auto boxes : {circuit.boxesBeforeControl, circuit.boxesAfterControl}) {
    for (const GatePlacement& box : boxes) {
      const double left = GateColumnLeft(strip, box.column);
      const double top = GateBoxTop(strip, box.wire);
      if (Within(x, left, left + size) && Within(y, top, top + size)) {
        return GateHit{panel,
                       box.column,
                       box.wire == Wire::Upper ? 0 : 1,
                       box.letter,
                       box.column == circuit.controlColumn,
                       false};
      }
    }
  }
  const ControlDot dot = ControlDotOf(strip, circuit);
  const double dx = x - dot.x, dy = y - dot.y;
  // Compares squared distances, which needs no square root; the rim counts as inside.
  if (dx * dx + dy * dy <= dot.radius * dot.radius) {
    // The dot has no letter of its own, so it takes that of the target box. BoxesOf counts that
    // box among those before the control line, so the other span need not be searched.
    for (const GatePlacement& box : circuit.boxesBeforeControl) {
      if (box.column == circuit.controlColumn) {
        return GateHit{panel, box.column, 0, box.letter, true, true};
      }
    }
  }
  return {};
}

}  // namespace

// Rebuilds each panel's placement in a local strip, top panel first, and returns the first arrow
// or gate found there. An empty variant means that nothing was hit.
StripHit HitTestWorldStrip(double x, double y, Byte circuitKind, Integer czViewIndex,
                           Integer cxViewIndex, const CzWorldCodes& czWorldCodes,
                           const CxWorldCodes& cxWorldCodes) {
  const bool cz = circuitKind == 0;
  const PanelCircuit& panel = cz ? CzPanelCircuit() : CxPanelCircuit();
  for (int j = 0; j < kPanelsPerView; ++j) {
    WorldStripState strip;
    PlaceStripPanel(strip, circuitKind, cxViewIndex, j);
    // Needs the panelTop and panelScale that PlaceStripPanel has just set for panel j.
    strip.metrics = ComputePanelMetrics(strip.panelTop, strip.panelScale);
    const StripHit arrow =
        cz ? HitArrow(x, y, strip, j, czViewIndex * kWorldsPerView + strip.panelIndex, czWorldCodes,
                      panel.circuit)
           : HitArrow(x, y, strip, j, strip.panelIndex, cxWorldCodes, panel.circuit);
    // Arrows go before gates, so a point within reach of both reports the arrow.
    if (!std::holds_alternative<std::monostate>(arrow)) return arrow;
    const StripHit gate = HitGate(x, y, strip, j, panel);
    if (!std::holds_alternative<std::monostate>(gate)) return gate;
  }
  return {};
}

}  // namespace velmora
