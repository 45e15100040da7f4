// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QColor>
#include <QImage>
#include <QSize>
#include <vector>

#include "draw/DisplayList.h"

namespace velmora {

// A picture box's inside as its display list shows it, in device pixels at a ratio: what the
// window puts on the screen and what the PNG export writes, pixel for pixel. A list that does not
// start with a clear shows the background under it.
QImage RenderPicture(const std::vector<DrawOp>& ops, QColor background, QSize size,
                     double devicePixelRatio);
// The same onto an image of that picture's device size, which may be a view into a larger one.
void RenderPictureOnto(QImage& image, const std::vector<DrawOp>& ops, QColor background, QSize size,
                       double devicePixelRatio);

}  // namespace velmora
