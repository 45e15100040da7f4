// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "raster/Pixels.h"

namespace velmora {

// Where twips fall on the device pixel grid at a device pixel ratio: the rules that make a
// picture at ratio 2 the ratio-1 picture at twice the resolution, for every surface that draws
// pixels and the window that places them.

// Device pixel that a twip coordinate falls in.
int DevicePixel(double twips, double devicePixelRatio);

// One logical pixel in whole device pixels: the ratio rounded, at least one.
int StrokeWidth(double devicePixelRatio);

// A length of whole logical pixels in whole device pixels at a ratio.
int DeviceLength(int logical, double devicePixelRatio);

// The whole device pixel where something whose corner falls at a fractional device position
// starts: the nearest, halves rounded up.
int NearestPixel(double device);

// The whole device pixels that a stroke of a width from one point's pixel to another's covers:
// the width square from each point right and down, and all between.
PixelRect SpanRect(int x1, int y1, int x2, int y2, int width);

}  // namespace velmora
