// SPDX-License-Identifier: Apache-2.0
#include "render/QPainterSurface.h"

#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <algorithm>

#include "raster/Snap.h"
#include "render/ThinStroke.h"

namespace velmora {

QColor ToQColor(Colour colour) {
  return QColor(RedOf(colour), GreenOf(colour), BlueOf(colour));
}

QSize DeviceSize(QSize size, double devicePixelRatio) {
  return {DeviceLength(size.width(), devicePixelRatio),
          DeviceLength(size.height(), devicePixelRatio)};
}

QPoint DeviceOrigin(QPointF corner) {
  return {NearestPixel(corner.x()), NearestPixel(corner.y())};
}

QPainterSurface::QPainterSurface(QPainter& painter, QColor background, QSize size,
                                 double devicePixelRatio)
    : painter_(painter),
      background_(background),
      deviceSize_(DeviceSize(size, devicePixelRatio)),
      ratio_(devicePixelRatio),
      width_(StrokeWidth(devicePixelRatio)) {
  painter_.save();
  // From here on the painter works in the image's own pixels.
  const double imageRatio = painter_.device()->devicePixelRatioF();
  painter_.setWorldTransform(QTransform::fromScale(1.0 / imageRatio, 1.0 / imageRatio));
  painter_.setClipRect(QRect(QPoint(0, 0), deviceSize_));
  painter_.setRenderHint(QPainter::Antialiasing, true);
  // An opaque picture goes straight into an image's pixels; the painter writes there at once too,
  // so the order of drawing holds.
  if (painter_.device()->devType() == QInternal::Image && background.alpha() == 255) {
    auto* image = static_cast<QImage*>(painter_.device());
    if (CanFillThinShapes(*image)) {
      raster_.emplace(PixelsOf(*image),
                      Rgb(background.red(), background.green(), background.blue()), size.width(),
                      size.height(), devicePixelRatio, PixelOrder::Argb);
    }
  }
}

QPainterSurface::~QPainterSurface() {
  painter_.restore();
}

int QPainterSurface::DevicePixel(double twips, double devicePixelRatio) {
  return velmora::DevicePixel(twips, devicePixelRatio);
}

int QPainterSurface::StrokeWidth(double devicePixelRatio) {
  return velmora::StrokeWidth(devicePixelRatio);
}

void QPainterSurface::Cls() {
  if (raster_) return raster_->Cls();
  painter_.fillRect(QRect(QPoint(0, 0), deviceSize_), background_);
}

QRect QPainterSurface::Span(int x1, int y1, int x2, int y2) const {
  const PixelRect span = SpanRect(x1, y1, x2, y2, width_);
  return {span.left, span.top, span.Width(), span.Height()};
}

// A pen is set only when the colour changes: a strip has hundreds of strokes in three colours.
// Flat caps keep a wide antialiased line on the rasteriser's fast path; round caps would send it
// through the stroker, several times slower.
void QPainterSurface::UseStrokePen(Colour colour) {
  if (penColour_ == colour) return;
  penColour_ = colour;
  QPen pen(ToQColor(colour), width_);
  pen.setCapStyle(Qt::FlatCap);
  painter_.setPen(pen);
}

void QPainterSurface::Segment(double x1, double y1, double x2, double y2, Colour colour) {
  if (raster_) return raster_->Segment(x1, y1, x2, y2, colour);
  const int px1 = Px(x1), py1 = Px(y1), px2 = Px(x2), py2 = Px(y2);
  if (px1 == px2 || py1 == py2) {
    painter_.fillRect(Span(px1, py1, px2, py2), ToQColor(colour));
    return;
  }
  // Between the centres of the two end points' stroke squares.
  const double half = width_ / 2.0;
  UseStrokePen(colour);
  painter_.drawLine(QPointF(px1 + half, py1 + half), QPointF(px2 + half, py2 + half));
}

void QPainterSurface::OutlineBox(double x1, double y1, double x2, double y2, Colour colour) {
  if (raster_) return raster_->OutlineBox(x1, y1, x2, y2, colour);
  const int px1 = Px(x1), py1 = Px(y1), px2 = Px(x2), py2 = Px(y2);
  const QRect edges[] = {Span(px1, py1, px2, py1), Span(px1, py2, px2, py2),
                         Span(px1, py1, px1, py2), Span(px2, py1, px2, py2)};
  // The four edges in one call: a strip has a hundred boxes, and four painter calls for each
  // cost twice as much. Whole pixels, so no antialiasing.
  painter_.setPen(Qt::NoPen);
  painter_.setBrush(ToQColor(colour));
  painter_.setRenderHint(QPainter::Antialiasing, false);
  painter_.drawRects(edges, 4);
  painter_.setRenderHint(QPainter::Antialiasing, true);
  painter_.setBrush(Qt::NoBrush);
  penColour_.reset();  // the stroke pen is set again before the next slanted stroke
}

void QPainterSurface::FilledBox(double x1, double y1, double x2, double y2, Colour colour) {
  if (raster_) return raster_->FilledBox(x1, y1, x2, y2, colour);
  painter_.fillRect(Span(Px(x1), Px(y1), Px(x2), Px(y2)), ToQColor(colour));
}

void QPainterSurface::SetFillStyle(int fillStyle) {
  fillStyle_ = fillStyle;
  if (raster_) raster_->SetFillStyle(fillStyle);
}

void QPainterSurface::Circle(double x, double y, double radius, Colour colour) {
  if (raster_) return raster_->Circle(x, y, radius, colour);
  const double half = width_ / 2.0;
  const QPointF centre(Px(x) + half, Px(y) + half);
  const double r = radius / double{kTwipsPerPixel} * ratio_;
  const double inner = std::max(0.0, r - half), outer = r + half;  // the frame, one stroke wide
  QPainterPath frame;
  frame.addEllipse(centre, outer, outer);
  frame.addEllipse(centre, inner, inner);
  // The fill colour is never set and stays black.
  if (fillStyle_ == kFillSolid) {
    QPainterPath disc;
    disc.addEllipse(centre, r, r);
    painter_.fillPath(disc, Qt::black);
  }
  painter_.fillPath(frame, ToQColor(colour));
}

}  // namespace velmora
