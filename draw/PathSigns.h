// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "draw/Surface.h"

namespace velmora {

// A basis state's paths at one stage as one row of signs, as the arrows draw them: a plain black
// plus for each plus sign, then, a step apart, a bold blue minus for each minus sign, so that the
// pairs that cancel stand side by side.
inline constexpr int kPathSignStep = 240;  // twips from one sign to the next
inline constexpr int kPathSignHeight = 300;

// The width of a row of plus and minus signs, margins included.
int PathSignsWidth(int plus, int minus);
void DrawPathSigns(Surface& canvas, int plus, int minus);

}  // namespace velmora
