// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "draw/DisplayList.h"
#include "draw/PictureBoxes.h"

namespace velmora {

// One picture of the help page, named as help.html's {picture NAME: ...} lines name it.
struct HelpPicture {
  std::string_view name;
  RecordingSurface ops;
  int widthTwips = 0;
  int heightTwips = 0;
  double zoom = 1;      // drawn larger than on the window, to be looked at closely
  bool onFace = false;  // on the window's face colour, as its box is; else on white
};

// The help's pictures, drawn with the window's own drawing: worlds of the run with marked state
// 0, the four arrows, the marked state and a view; then, from the CX run's ledger, each basis
// state's paths after the controlled NOT as a row of signs.
std::vector<HelpPicture> HelpPictures();

// A picture as an SVG document of its size in twips, the page shows it at its zoom.
std::string HelpPictureSvg(const HelpPicture& picture, Colour face = kDefaultWindowFace);

}  // namespace velmora
