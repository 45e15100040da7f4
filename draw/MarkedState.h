// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "draw/Surface.h"
#include "sim/Types.h"

namespace velmora {

// Clears canvas and, for markedState 0..7, draws the two arrows of the marked basis state,
// the arrow of the minus-carrying qubit blue and doubled.
void DrawMarkedState(Surface& canvas, Integer markedState);

void DrawMarkedStateArrows(Surface& canvas, Byte firstQubitBit, Byte secondQubitBit,
                           Byte minusQubit);

}  // namespace velmora
