// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <variant>

#include "draw/GateBox.h"
#include "sim/Circuits.h"
#include "sim/Types.h"

namespace velmora {

// What a stage of a world panel shows, named by the gate it follows.
using StripStage = StageKind;

// An arrow of the strip: one qubit of one world at one stage.
struct ArrowHit {
  int panel = 0;       // 0..3 from the top
  int world = 0;       // CZ 0..15, CX 0..63
  int inputState = 0;  // basis state the world started in, 0..3
  int stage = 0;       // column of the world table
  StripStage stageKind = StripStage::Input;
  int endState = -1;  // 0..3 for an end branch, otherwise -1
  int qubit = 0;      // 0 the first (upper row), 1 the second
  Byte code = 0;      // 1..4
};

// A gate of a panel's circuit: a box, or the control dot of the controlled gate.
struct GateHit {
  int panel = 0;
  int column = 0;
  int qubit = 0;  // the wire: 0 upper (first qubit), 1 lower
  GateLetter letter = GateLetter::H;
  bool controlled = false;  // part of the controlled-Z or controlled-NOT gate
  bool controlDot = false;
};

using StripHit = std::variant<std::monostate, ArrowHit, GateHit>;

// What the world strip shows at (x, y) in twips, for the view drawn from these variables and
// tables, worked out from the same panel placement and metrics as the drawing. An arrow is
// found a few twips beyond its strokes, since it is only a few pixels wide.
StripHit HitTestWorldStrip(double x, double y, Byte circuitKind, Integer czViewIndex,
                           Integer cxViewIndex, const CzWorldCodes& czWorldCodes,
                           const CxWorldCodes& cxWorldCodes);

}  // namespace velmora
