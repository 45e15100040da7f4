// SPDX-License-Identifier: Apache-2.0
#include "form/Zoom.h"

#include <algorithm>
#include <cmath>

namespace velmora {

// Moves between the listed zoom steps by binary search and turns twips into pixels, which also
// decides the largest step that fits a screen. The searches rely on kZoomSteps being in ascending
// order.
bool IsZoomStep(int percent) {
  return std::find(kZoomSteps.begin(), kZoomSteps.end(), percent) != kZoomSteps.end();
}

int NextZoomStep(int percent) {
  const auto next = std::upper_bound(kZoomSteps.begin(), kZoomSteps.end(), percent);
  // A percent between steps works too: 110 gives 125.
  return next == kZoomSteps.end() ? kZoomSteps.back() : *next;
}

int PreviousZoomStep(int percent) {
  const auto at = std::lower_bound(kZoomSteps.begin(), kZoomSteps.end(), percent);
  // Here 110 gives 100, the last step below it.
  return at == kZoomSteps.begin() ? kZoomSteps.front() : *(at - 1);
}

int ZoomedPixels(int twips, int percent) {
  // 15 twips make a pixel at 100 percent, hence 1500; at 75, 30 twips are 1.5 and give 2.
  return static_cast<int>(std::nearbyint(twips * static_cast<double>(percent) / 1500.0));
}

int LargestFittingZoom(int clientWidthTwips, int clientHeightTwips, int frameWidth, int frameHeight,
                       int availableWidth, int availableHeight) {
  for (auto step = kZoomSteps.rbegin(); step != kZoomSteps.rend(); ++step) {
    const int width = ZoomedPixels(clientWidthTwips, *step) + frameWidth;
    const int height = ZoomedPixels(clientHeightTwips, *step) + frameHeight;
    if (width <= availableWidth && height <= availableHeight) return *step;
  }
  return kZoomSteps.front();
}

}  // namespace velmora
