// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QImage>
#include <QPointF>
#include <QRect>
#include <QRgb>

namespace velmora {

// Shapes a few pixels across, blended straight into an image's pixels inside clip and
// antialiased by how far each pixel's centre lies inside the shape's edges. Each costs a
// fraction of QPainter's setup for one antialiased polygon, which dominates at this size.

// Whether the image has the opaque 32-bit pixels these functions draw on.
bool CanFillThinShapes(const QImage& image);

// over mixed into under at alpha 0..255 in each channel, rounded to nearest: the antialiased
// edge of every shape here.
QRgb MixPixel(QRgb under, QRgb over, int alpha);

// An opaque rectangle of whole pixels inside clip: the straight strokes and box edges.
void FillOpaqueRect(QImage& image, QRect clip, QRect rect, QRgb colour);

// A straight stroke of the given width with flat ends, from one point to another.
void FillThinStroke(QImage& image, QRect clip, QPointF from, QPointF to, double width, QRgb colour);

// The ring between two circles round a centre; an inner radius of 0 or less fills the disc.
void FillRing(QImage& image, QRect clip, QPointF centre, double inner, double outer, QRgb colour);

}  // namespace velmora
