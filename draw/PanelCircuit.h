// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <array>
#include <span>

#include "draw/GateBox.h"
#include "draw/PanelMetrics.h"
#include "draw/Surface.h"
#include "sim/Circuits.h"
#include "sim/Types.h"

namespace velmora {

enum class Wire { Upper, Lower };

struct GatePlacement {
  int column;
  Wire wire;
  GateLetter letter;
};

// The letter on a gate's box: a controlled gate's box is its target's, on the lower wire.
constexpr GateLetter LetterOf(GateKind kind) {
  switch (kind) {
    case GateKind::Hadamard:
      return GateLetter::H;
    case GateKind::ControlledZ:
      return GateLetter::Z;
    case GateKind::Not:
    case GateKind::ControlledNot:
      break;
  }
  return GateLetter::X;
}

// A circuit's gate boxes in drawing order, column by column, the upper wire's box first: those
// up to the controlled gate's target box, then (after its control line and dot) the rest.
struct GateBoxes {
  std::array<GatePlacement, 2 * kMaxGates> boxes{};  // at most two to a gate
  int beforeControl = 0;
  int count = 0;
};

constexpr GateBoxes BoxesOf(const CircuitFacts& circuit) {
  GateBoxes placed;
  for (int c = 0; c < static_cast<int>(circuit.gates.size()); ++c) {
    const CircuitGate& gate = circuit.gates[static_cast<std::size_t>(c)];
    const GateLetter letter = LetterOf(gate.kind);
    if (HasUpperBox(gate)) placed.boxes[placed.count++] = {c, Wire::Upper, letter};
    placed.boxes[placed.count++] = {c, Wire::Lower, letter};
    if (c == circuit.controlColumn) placed.beforeControl = placed.count;
  }
  return placed;
}

// The fixed two-wire circuit of one panel kind: the boxes drawn before the controlled gate's
// control line and dot, the column of that gate, and the boxes drawn after.
struct PanelCircuit {
  const CircuitFacts& circuit;
  int wireExtension;  // added to panelScale for the wire length
  std::span<const GatePlacement> boxesBeforeControl;
  int controlColumn;
  std::span<const GatePlacement> boxesAfterControl;
};

// The panel circuit of a circuit's boxes.
constexpr PanelCircuit PanelCircuitOf(const CircuitFacts& circuit, int wireExtension,
                                      const GateBoxes& boxes) {
  const std::span<const GatePlacement> all(boxes.boxes.data(),
                                           static_cast<std::size_t>(boxes.count));
  return {circuit, wireExtension, all.first(static_cast<std::size_t>(boxes.beforeControl)),
          circuit.controlColumn, all.subspan(static_cast<std::size_t>(boxes.beforeControl))};
}

// Left side of gate column `column`, and top side of a gate box on a wire.
double GateColumnLeft(const WorldStripState& strip, int column);
double GateBoxTop(const WorldStripState& strip, Wire wire);

// The controlled gate's filled dot on the upper wire, in the middle of its column.
struct ControlDot {
  double x, y, radius;
};
ControlDot ControlDotOf(const WorldStripState& strip, const PanelCircuit& circuit);

// X offset from panelLeft of each arrow stage: stage 0 at the wires' left end, then stepOffset
// and gatePitch steps between the gate columns up to the first end branch, and the other end
// branches tailPitch apart.
std::array<Integer, kMaxStages> StageOffsets(const PanelMetrics& metrics,
                                             const CircuitFacts& circuit);

// Wires, boxes, control line from the lower box's top up to the upper wire, and the filled
// control dot there; leaves the fill style transparent.
void DrawPanelCircuit(Surface& canvas, const WorldStripState& strip, const PanelCircuit& circuit);

// The arrows of one world of circuit, stage by stage, at the StageOffsets.
void DrawPanelStages(Surface& canvas, const WorldStripState& strip, const CircuitFacts& circuit,
                     std::span<const std::array<Byte, 2>> stageCodes);

}  // namespace velmora
