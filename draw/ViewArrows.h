// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "draw/Surface.h"
#include "sim/Types.h"

namespace velmora {

// The eight fixed arrows of the view picture: column (left, right), row (upper, lower),
// direction (up for 0, down for 1).
void DrawLeftUpperUpArrow(Surface& canvas);
void DrawLeftUpperDownArrow(Surface& canvas);
void DrawLeftLowerUpArrow(Surface& canvas);
void DrawLeftLowerDownArrow(Surface& canvas);
void DrawRightUpperUpArrow(Surface& canvas);
void DrawRightUpperDownArrow(Surface& canvas);
void DrawRightLowerUpArrow(Surface& canvas);
void DrawRightLowerDownArrow(Surface& canvas);

// Clears canvas and draws CZ view czViewIndex (0..3): the input basis state, left column.
void DrawCzCircuitView(Surface& canvas, Integer czViewIndex);

// Clears canvas and draws CX view cxViewIndex (0..15): input state left, first-layer branch
// right.
void ShowCxCircuitView(Surface& canvas, Integer cxViewIndex);

}  // namespace velmora
