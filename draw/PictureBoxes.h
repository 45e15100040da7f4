// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "draw/Surface.h"

namespace velmora {

// The three picture boxes as the window has them: their size in twips and their background,
// used by the window, the exporter and the help alike.
struct PictureBoxLayout {
  int widthTwips;
  int heightTwips;
  bool white;  // on white; otherwise on the window's face colour
};

inline constexpr PictureBoxLayout kStripBox = {9135, 6975, true};   // Picture2
inline constexpr PictureBoxLayout kMarkedBox = {495, 1095, false};  // Picture1
inline constexpr PictureBoxLayout kViewBox = {735, 1215, false};    // Picture4

// A box's frame, on each side: the picture is drawn inside it.
inline constexpr int kPictureFramePixels = 1;

// The face colour of the window's default style, for a picture drawn away from the window.
inline constexpr Colour kDefaultWindowFace = Rgb(239, 239, 239);

// A box's background, given the face colour where it is shown.
constexpr Colour BackgroundOf(const PictureBoxLayout& box, Colour face = kDefaultWindowFace) {
  return box.white ? kWhite : face;
}

}  // namespace velmora
