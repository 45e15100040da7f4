// SPDX-License-Identifier: Apache-2.0
// The window's zoom steps and what a twip measures at each: plain arithmetic, no toolkit.
#pragma once

#include <array>

namespace velmora {

// Percent, smallest first. 100 is the window as laid out in twips.
inline constexpr std::array<int, 7> kZoomSteps = {75, 100, 125, 150, 200, 250, 300};
inline constexpr int kNormalZoom = 100;
// The fit to a screen takes any whole percent between these: a screen too small for 75 %
// (640 x 480, an 800 x 600 projector) gets the window whole at less, and presentation mode the
// largest size the screen holds. Below 25 % a caption is 2 pixels high.
inline constexpr int kSmallestZoom = 25;
inline constexpr int kLargestZoom = kZoomSteps.back();

bool IsZoomStep(int percent);
// A zoom the window can take: a whole percent from kSmallestZoom to kLargestZoom.
bool IsZoom(int percent);
// The step after or before percent, or percent itself past either end; from a zoom between
// steps, the steps on either side.
int NextZoomStep(int percent);
int PreviousZoomStep(int percent);

// A length in twips at a zoom, in logical pixels: twips x percent / 1500, to the nearest whole
// pixel, an exact half to the even one. Exact at 100 %, where every twip length is whole pixels.
int ZoomedPixels(int twips, int percent);

// A client area of the given twips and the frame the window system adds around it (which does
// not zoom), against the area free for it on a screen.
struct ZoomFit {
  int clientWidthTwips, clientHeightTwips;
  int frameWidth, frameHeight;
  int availableWidth, availableHeight;

  bool Fits(int percent) const;
  // The largest whole percent up to most at which the window fits; kSmallestZoom when none does.
  int Largest(int most) const;
};

}  // namespace velmora
