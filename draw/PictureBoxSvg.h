// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <string>
#include <vector>

#include "draw/DisplayList.h"
#include "draw/PictureBoxes.h"

namespace velmora {

// A picture box's operations as an SVG document the size of the box's inside, on its
// background: what the exporter writes and the page shows.
std::string PictureBoxSvg(const PictureBoxLayout& box, const std::vector<DrawOp>& ops);

}  // namespace velmora
