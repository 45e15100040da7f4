// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "raster/Pixels.h"

namespace velmora {

// Shapes a few pixels across, blended straight into opaque pixels inside clip and antialiased by
// how far each pixel's centre lies inside the shape's edges. Each costs a fraction of a general
// rasteriser's setup for one antialiased polygon, which dominates at this size. Colours are in
// the image's own order; mixing treats the two outer channels alike, so either order mixes the
// same.

// over mixed into under at alpha 0..255 in each channel, rounded to nearest: the antialiased
// edge of every shape here.
Pixel MixPixel(Pixel under, Pixel over, int alpha);

// An opaque rectangle of whole pixels inside clip: the background, straight strokes, box edges.
void FillOpaqueRect(const PixelImage& image, PixelRect clip, PixelRect rect, Pixel colour);

// A straight stroke of the given width with flat ends, from one point to another.
void FillThinStroke(const PixelImage& image, PixelRect clip, double fromX, double fromY, double toX,
                    double toY, double width, Pixel colour);

// The ring between two circles round a centre; an inner radius of 0 or less fills the disc.
void FillRing(const PixelImage& image, PixelRect clip, double centreX, double centreY, double inner,
              double outer, Pixel colour);

}  // namespace velmora
