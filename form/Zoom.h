// SPDX-License-Identifier: Apache-2.0
// The window's zoom steps and what a twip measures at each: plain arithmetic, no toolkit.
#pragma once

#include <array>

namespace velmora {

// Percent, smallest first. 100 is the window as laid out in twips.
inline constexpr std::array<int, 7> kZoomSteps = {75, 100, 125, 150, 200, 250, 300};
inline constexpr int kNormalZoom = 100;

bool IsZoomStep(int percent);
// The step after or before percent, or percent itself at either end.
int NextZoomStep(int percent);
int PreviousZoomStep(int percent);

// A length in twips at a zoom, in logical pixels: twips x percent / 1500, to the nearest whole
// pixel, an exact half to the even one. Exact at 100 %, where every twip length is whole pixels.
int ZoomedPixels(int twips, int percent);

// The largest step at which a client area of the given twips, with the frame the window system
// adds around it (which does not zoom), fits the available area; the smallest step when none does.
int LargestFittingZoom(int clientWidthTwips, int clientHeightTwips, int frameWidth, int frameHeight,
                       int availableWidth, int availableHeight);

}  // namespace velmora
