// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QImage>
#include <QRect>
#include <QRgb>

#include "raster/Pixels.h"
#include "raster/ThinShapes.h"

namespace velmora {

// raster/'s pixels on a QImage: its 0xAARRGGBB words are raster/'s Argb pixels.

// Whether the image has the opaque 32-bit pixels that raster/ draws on.
bool CanFillThinShapes(const QImage& image);

// The pixels of such an image.
PixelImage PixelsOf(QImage& image);

// An opaque rectangle of whole pixels inside clip, straight into the image.
void FillOpaqueRect(QImage& image, QRect clip, QRect rect, QRgb colour);

}  // namespace velmora
