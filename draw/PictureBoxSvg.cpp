// SPDX-License-Identifier: Apache-2.0
#include "draw/PictureBoxSvg.h"

#include <string>

#include "draw/SvgWriter.h"

namespace velmora {

// Replays the operations into a writer that appends to one string, which Finish must close before
// it is returned.
std::string PictureBoxSvg(const PictureBoxLayout& box, const std::vector<DrawOp>& ops) {
  constexpr int kFrameTwips = kPictureFramePixels * kTwipsPerPixel;
  std::string text;
  // The frame takes both sides: 9135 twips leave 9105, 607 pixels.
  SvgWriter svg(text, box.widthTwips - 2 * kFrameTwips, box.heightTwips - 2 * kFrameTwips,
                BackgroundOf(box));
  Replay(ops, svg);
  svg.Finish();
  return text;
}

}  // namespace velmora
