// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "draw/PanelMetrics.h"
#include "draw/Surface.h"

namespace velmora {

enum class GateLetter { H, X, Z };

// A boxSize square with its top-left corner at (x0, y0): light grey fill, black frame, then the
// letter in black strokes.
void DrawGateBox(Surface& canvas, const PanelMetrics& metrics, double x0, double y0,
                 GateLetter letter);

}  // namespace velmora
