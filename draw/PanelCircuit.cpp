// SPDX-License-Identifier: Apache-2.0
#include "draw/PanelCircuit.h"

#include <algorithm>

#include "draw/BranchGlyphs.h"

namespace velmora {

namespace {

// Turns a circuit's columns and wires into twip positions and draws one world panel from them. The
// position helpers read the strip's placement and metrics, so the metrics must already be computed
// for the current panel. Hit testing calls the same helpers, so a change to them moves the drawing
// and the hit areas together.
constexpr double kControlDotRadius = 80;

void DrawBoxes(Surface& canvas, const WorldStripState& strip,
               std::span<const GatePlacement> boxes) {
  for (const GatePlacement& box : boxes) {
    DrawGateBox(canvas, strip.metrics, GateColumnLeft(strip, box.column),
                GateBoxTop(strip, box.wire), box.letter);
  }
}

}  // namespace

double GateColumnLeft(const WorldStripState& strip, int column) {
  return strip.panelLeft + strip.metrics.gateOffset + column * strip.metrics.gatePitch;
}

// boxTopOffset is minus half a box, which centres the box on its wire: with panelTop 1000, boxSize
// 400 and wireGap 999 the tops are 800 and 1799.
double GateBoxTop(const WorldStripState& strip, Wire wire) {
  const PanelMetrics& m = strip.metrics;
  return wire == Wire::Upper ? strip.panelTop + m.boxTopOffset
                             : strip.panelTop + m.boxTopOffset + m.wireGap;
}

ControlDot ControlDotOf(const WorldStripState& strip, const PanelCircuit& circuit) {
  const double half = strip.metrics.boxSize / 2.0;
  return {GateColumnLeft(strip, circuit.controlColumn) + half,
          GateBoxTop(strip, Wire::Upper) + half, kControlDotRadius};
}

std::array<Integer, kMaxStages> StageOffsets(const PanelMetrics& m, const CircuitFacts& circuit) {
  std::array<Integer, kMaxStages> offsets{};
  const int lastPitched = circuit.firstEndStage;
  Integer offset = 0;
  // With stepOffset 1296, gatePitch 1499, tailPitch 500 and firstEndStage 5, the offsets run 0,
  // 1296, 2795, 4294, 5793, 7292, 7792 and so on. Entries from circuit.stages on stay 0.
  for (int k = 0; k < circuit.stages && k < kMaxStages; ++k) {
    if (k == 1) {
      offset = m.stepOffset;
    } else if (k >= 2 && k <= lastPitched) {
      offset = static_cast<Integer>(m.stepOffset + (k - 1) * m.gatePitch);
    } else if (k > lastPitched) {
      // Adds to the previous stage's offset, so the stages must be visited in order.
      offset = static_cast<Integer>(offset + m.tailPitch);
    }
    offsets[k] = offset;
  }
  return offsets;
}

void DrawPanelCircuit(Surface& canvas, const WorldStripState& strip, const PanelCircuit& circuit) {
  const PanelMetrics& m = strip.metrics;
  const double left = strip.panelLeft;
  const double right = strip.panelLeft + strip.panelScale + circuit.wireExtension;
  const double upperWire = strip.panelTop;
  const double lowerWire = strip.panelTop + m.wireGap;
  canvas.Segment(left, upperWire, right, upperWire, kBlack);
  canvas.Segment(left, lowerWire, right, lowerWire, kBlack);

  // Drawn after the wires, so that the filled boxes cover them.
  DrawBoxes(canvas, strip, circuit.boxesBeforeControl);

  const ControlDot dot = ControlDotOf(strip, circuit);
  canvas.Segment(dot.x, GateBoxTop(strip, Wire::Lower), dot.x, dot.y, kBlack);
  canvas.SetFillStyle(kFillSolid);
  canvas.Circle(dot.x, dot.y, dot.radius, kBlack);
  // The fill style stays in force on the canvas, so it is put back for later drawing.
  canvas.SetFillStyle(kFillTransparent);

  DrawBoxes(canvas, strip, circuit.boxesAfterControl);
}

void DrawPanelStages(Surface& canvas, const WorldStripState& strip, const CircuitFacts& circuit,
                     std::span<const std::array<Byte, 2>> stageCodes) {
  // Stops at the shorter of the world's table and the circuit.
  const int stages = static_cast<int>(std::min<std::size_t>(stageCodes.size(), circuit.stages));
  const auto offsets = StageOffsets(strip.metrics, circuit);
  for (int k = 0; k < stages; ++k) {
    DrawQubitGlyphs(canvas, strip, stageCodes[k][0], stageCodes[k][1], offsets[k]);
  }
}

}  // namespace velmora
