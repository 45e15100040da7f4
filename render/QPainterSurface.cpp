// SPDX-License-Identifier: Apache-2.0
#include "render/QPainterSurface.h"

#include <QImage>

#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <algorithm>
#include <cmath>

#include "render/ThinStroke.h"

namespace velmora {

QColor ToQColor(Colour colour) {
  return QColor(RedOf(colour), GreenOf(colour), BlueOf(colour));
}

QSize DeviceSize(QSize size, double devicePixelRatio) {
  // The bias keeps a product that is whole up to rounding from gaining a column.
  auto whole = [devicePixelRatio](int logical) {
    return static_cast<int>(std::ceil(logical * devicePixelRatio - 1e-7));
  };
  return {whole(size.width()), whole(size.height())};
}

QPoint DeviceOrigin(QPointF corner) {
  return {static_cast<int>(std::floor(corner.x() + 0.5)),
          static_cast<int>(std::floor(corner.y() + 0.5))};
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
  // Strokes and shapes go straight into an image's pixels; the painter writes there at once, so
  // the order of drawing holds.
  if (painter_.device()->devType() == QInternal::Image) {
    auto* image = static_cast<QImage*>(painter_.device());
    if (CanFillThinShapes(*image)) image_ = image;
  }
}

QPainterSurface::~QPainterSurface() {
  painter_.restore();
}

int QPainterSurface::DevicePixel(double twips, double devicePixelRatio) {
  // The small bias keeps exact multiples (300 / 15 * 2) from falling a pixel short.
  return static_cast<int>(std::floor(twips / double{kTwipsPerPixel} * devicePixelRatio + 1e-7));
}

int QPainterSurface::StrokeWidth(double devicePixelRatio) {
  return std::max(1, static_cast<int>(std::lround(devicePixelRatio)));
}

void QPainterSurface::Cls() {
  painter_.fillRect(QRect(QPoint(0, 0), deviceSize_), background_);
}

QRect QPainterSurface::SpanRect(int x1, int y1, int x2, int y2) const {
  return {std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1) + width_,
          std::abs(y2 - y1) + width_};
}

void QPainterSurface::Span(int x1, int y1, int x2, int y2, Colour colour) {
  if (image_) {
    FillOpaqueRect(*image_, QRect(QPoint(0, 0), deviceSize_), SpanRect(x1, y1, x2, y2),
                   ToQColor(colour).rgb());
    return;
  }
  painter_.fillRect(SpanRect(x1, y1, x2, y2), ToQColor(colour));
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
  const int px1 = Px(x1), py1 = Px(y1), px2 = Px(x2), py2 = Px(y2);
  if (px1 == px2 || py1 == py2) {
    Span(px1, py1, px2, py2, colour);
    return;
  }
  // Between the centres of the two end points' stroke squares.
  const double half = width_ / 2.0;
  const QPointF from(px1 + half, py1 + half), to(px2 + half, py2 + half);
  if (image_) {
    FillThinStroke(*image_, QRect(QPoint(0, 0), deviceSize_), from, to, width_,
                   ToQColor(colour).rgb());
    return;
  }
  UseStrokePen(colour);
  painter_.drawLine(from, to);
}

void QPainterSurface::OutlineBox(double x1, double y1, double x2, double y2, Colour colour) {
  const int px1 = Px(x1), py1 = Px(y1), px2 = Px(x2), py2 = Px(y2);
  const QRect edges[] = {SpanRect(px1, py1, px2, py1), SpanRect(px1, py2, px2, py2),
                         SpanRect(px1, py1, px1, py2), SpanRect(px2, py1, px2, py2)};
  if (image_) {
    const QRect clip(QPoint(0, 0), deviceSize_);
    for (const QRect& edge : edges) FillOpaqueRect(*image_, clip, edge, ToQColor(colour).rgb());
    return;
  }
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
  Span(Px(x1), Px(y1), Px(x2), Px(y2), colour);
}

void QPainterSurface::Circle(double x, double y, double radius, Colour colour) {
  const double half = width_ / 2.0;
  const QPointF centre(Px(x) + half, Px(y) + half);
  const double r = radius / double{kTwipsPerPixel} * ratio_;
  const double inner = std::max(0.0, r - half), outer = r + half;  // the frame, one stroke wide
  // The fill colour is never set and stays black.
  const bool filled = fillStyle_ == kFillSolid;
  if (image_) {
    const QRect clip(QPoint(0, 0), deviceSize_);
    if (filled) FillRing(*image_, clip, centre, 0, r, qRgb(0, 0, 0));
    FillRing(*image_, clip, centre, inner, outer, ToQColor(colour).rgb());
    return;
  }
  QPainterPath frame;
  frame.addEllipse(centre, outer, outer);
  frame.addEllipse(centre, inner, inner);
  if (filled) {
    QPainterPath disc;
    disc.addEllipse(centre, r, r);
    painter_.fillPath(disc, Qt::black);
  }
  painter_.fillPath(frame, ToQColor(colour));
}

}  // namespace velmora
