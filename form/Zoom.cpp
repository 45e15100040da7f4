// SPDX-License-Identifier: Apache-2.0
#include "form/Zoom.h"

#include <algorithm>
#include <cmath>

namespace velmora {

// Converts twips to pixels at a zoom, walks the fixed zoom steps and finds the largest percent at
// which a framed window fits a screen.
bool IsZoomStep(int percent) {
  return std::find(kZoomSteps.begin(), kZoomSteps.end(), percent) != kZoomSteps.end();
}

bool IsZoom(int percent) {
  return percent >= kSmallestZoom && percent <= kLargestZoom;
}

int NextZoomStep(int percent) {
  const auto next = std::upper_bound(kZoomSteps.begin(), kZoomSteps.end(), percent);
  return next == kZoomSteps.end() ? percent : *next;
}

int PreviousZoomStep(int percent) {
  // The first step not below percent; the one before it is strictly smaller, so 125 and 110 both
  // give 100.
  const auto at = std::lower_bound(kZoomSteps.begin(), kZoomSteps.end(), percent);
  return at == kZoomSteps.begin() ? percent : *(at - 1);
}

int ZoomedPixels(int twips, int percent) {
  // In the default rounding mode 15 twips at 150 % are 1.5 and give 2.
  return static_cast<int>(std::nearbyint(twips * static_cast<double>(percent) / 1500.0));
}

bool ZoomFit::Fits(int percent) const {
  return ZoomedPixels(clientWidthTwips, percent) + frameWidth <= availableWidth &&
         ZoomedPixels(clientHeightTwips, percent) + frameHeight <= availableHeight;
}

int ZoomFit::Largest(int most) const {
  // Counting down makes the first fit the largest. kSmallestZoom is not tested, being the answer
  // either way.
  for (int percent = std::min(most, kLargestZoom); percent > kSmallestZoom; --percent) {
    if (Fits(percent)) return percent;
  }
  return kSmallestZoom;
}

}  // namespace velmora
