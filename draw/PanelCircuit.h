// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <array>
#include <span>

#include "draw/GateBox.h"
#include "draw/PanelMetrics.h"
#include "draw/Surface.h"
#include "sim/Types.h"

namespace velmora {

enum class Wire { Upper, Lower };

struct GatePlacement {
  int column;
  Wire wire;
  GateLetter letter;
};

// The fixed two-wire circuit of one panel kind: the boxes drawn before the controlled gate's
// control line and dot, the column of that gate, and the boxes drawn after.
struct PanelCircuit {
  int wireExtension;  // added to panelScale for the wire length
  std::span<const GatePlacement> boxesBeforeControl;
  int controlColumn;
  std::span<const GatePlacement> boxesAfterControl;
};

// Left side of gate column `column`, and top side of a gate box on a wire.
double GateColumnLeft(const WorldStripState& strip, int column);
double GateBoxTop(const WorldStripState& strip, Wire wire);

// The controlled gate's filled dot on the upper wire, in the middle of its column.
struct ControlDot {
  double x, y, radius;
};
ControlDot ControlDotOf(const WorldStripState& strip, const PanelCircuit& circuit);

inline constexpr int kMaxPanelStages = 11;

// X offset from panelLeft of each arrow stage: stage 0 at the wires' left end, then stepOffset
// and gatePitch steps between the gate columns, and the last three stages tailPitch apart.
std::array<Integer, kMaxPanelStages> StageOffsets(const PanelMetrics& metrics, int stages);

// Wires, boxes, control line from the lower box's top up to the upper wire, and the filled
// control dot there; leaves the fill style transparent.
void DrawPanelCircuit(Surface& canvas, const WorldStripState& strip, const PanelCircuit& circuit);

// The arrows of one world, stage by stage, at the StageOffsets.
void DrawPanelStages(Surface& canvas, const WorldStripState& strip,
                     std::span<const std::array<Byte, 2>> stageCodes);

}  // namespace velmora
