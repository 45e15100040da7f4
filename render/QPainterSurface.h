// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QColor>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <optional>

#include "draw/Surface.h"
#include "raster/RasterSurface.h"

class QPainter;

namespace velmora {

// Draws twips on an image in device pixels at a device pixel ratio: 15 twips are one logical
// pixel. Every stroke is one logical pixel wide, StrokeWidth() device pixels, so that a picture
// at ratio 2 is the ratio-1 picture at twice the resolution. A stroke at a point covers the
// StrokeWidth() square from that point's device pixel right and down; axis-parallel strokes and
// box edges are whole device pixels (crisp), slanted strokes and the circle are antialiased.
// On an image of opaque 32-bit pixels raster/'s surface draws everything straight into them:
// each stroke is a few pixels across, where QPainter's setup for a call costs more than the
// pixels. On any other device (a printer) QPainter draws it, snapped by the same rules.
class QPainterSurface : public Surface {
 public:
  // The painter paints on an image from its top-left corner, whatever its transform; size is
  // the picture in logical pixels.
  QPainterSurface(QPainter& painter, QColor background, QSize size, double devicePixelRatio);
  ~QPainterSurface() override;

  void Cls() override;
  void Segment(double x1, double y1, double x2, double y2, Colour colour) override;
  void OutlineBox(double x1, double y1, double x2, double y2, Colour colour) override;
  void FilledBox(double x1, double y1, double x2, double y2, Colour colour) override;
  void Circle(double x, double y, double radius, Colour colour) override;
  void SetFillStyle(int fillStyle) override;

  // Device pixel that a twip coordinate falls in.
  static int DevicePixel(double twips, double devicePixelRatio);
  // One logical pixel in whole device pixels: the ratio rounded, at least one.
  static int StrokeWidth(double devicePixelRatio);

 private:
  int Px(double twips) const { return DevicePixel(twips, ratio_); }
  // The whole device pixels that a stroke from one point to another covers.
  QRect Span(int x1, int y1, int x2, int y2) const;
  void UseStrokePen(Colour colour);

  QPainter& painter_;
  QColor background_;
  QSize deviceSize_;
  double ratio_;
  int width_;
  int fillStyle_ = kFillTransparent;
  std::optional<Colour> penColour_;
  std::optional<RasterSurface> raster_;  // over the painter's image, when it can draw there
};

QColor ToQColor(Colour colour);

// A picture of size logical pixels in whole device pixels at a ratio.
QSize DeviceSize(QSize size, double devicePixelRatio);

// The whole device pixel where a picture whose corner falls at a fractional device position
// starts: the nearest, halves rounded up. The window and the export agree through it.
QPoint DeviceOrigin(QPointF corner);

}  // namespace velmora
