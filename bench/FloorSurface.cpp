// SPDX-License-Identifier: Apache-2.0
#include "bench/FloorSurface.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace velmora::bench {

namespace {

// Draws twip coordinates as device pixels through a borrowed QPainter. The constructor saves the
// painter's state and cancels its ratio scaling, so the other methods can work in device pixels
// until the destructor restores it. Upright and level lines and boxes become filled rectangles;
// slanted lines and circles share one pen, which is set again only when its colour changes or
// OutlineBox has replaced it.
QColor ToQColor(Colour colour) {
  return QColor(RedOf(colour), GreenOf(colour), BlueOf(colour));
}

}  // namespace

FloorSurface::FloorSurface(QPainter& painter, QColor background, QSize size,
                           double devicePixelRatio)
    : painter_(painter), background_(background), size_(size), ratio_(devicePixelRatio) {
  painter_.save();
  painter_.scale(1.0 / ratio_, 1.0 / ratio_);
  painter_.setClipRect(QRectF(0, 0, size_.width() * ratio_, size_.height() * ratio_));
}

FloorSurface::~FloorSurface() {
  painter_.restore();
}

int FloorSurface::Px(double twips) const {
  // The small addend keeps a value that rounding left just under a whole number, such as
  // 2.99999999, at 3 instead of 2.
  return static_cast<int>(std::floor(twips / double{kTwipsPerPixel} * ratio_ + 1e-7));
}

void FloorSurface::Cls() {
  painter_.fillRect(QRectF(0, 0, size_.width() * ratio_, size_.height() * ratio_), background_);
}

void FloorSurface::Span(int x1, int y1, int x2, int y2, Colour colour) {
  const int left = std::min(x1, x2), top = std::min(y1, y2);
  // Both ends are included and may come in either order: 7 to 3 starts at 3 and is 5 pixels wide,
  // and equal ends give 1.
  painter_.fillRect(QRect(left, top, std::abs(x2 - x1) + 1, std::abs(y2 - y1) + 1),
                    ToQColor(colour));
}

void FloorSurface::UseStrokePen(Colour colour) {
  if (penColour_ == colour) return;
  penColour_ = colour;
  QPen pen(ToQColor(colour));
  pen.setCosmetic(true);
  pen.setWidthF(1.0);
  pen.setCapStyle(Qt::RoundCap);
  painter_.setPen(pen);
  painter_.setRenderHint(QPainter::Antialiasing, true);
}

void FloorSurface::Segment(double x1, double y1, double x2, double y2, Colour colour) {
  const int px1 = Px(x1), py1 = Px(y1), px2 = Px(x2), py2 = Px(y2);
  // Tested after rounding, so a slightly slanted line within one pixel row or column is also a
  // rectangle.
  if (px1 == px2 || py1 == py2) {
    Span(px1, py1, px2, py2, colour);
    return;
  }
  UseStrokePen(colour);
  painter_.drawLine(QPointF(px1 + 0.5, py1 + 0.5), QPointF(px2 + 0.5, py2 + 0.5));
}

void FloorSurface::OutlineBox(double x1, double y1, double x2, double y2, Colour colour) {
  const int px1 = Px(x1), py1 = Px(y1), px2 = Px(x2), py2 = Px(y2);
  // The four edges in one painter call, as the program draws them.
  const QRect edges[] = {QRect(QPoint(px1, py1), QPoint(px2, py1)).normalized(),
                         QRect(QPoint(px1, py2), QPoint(px2, py2)).normalized(),
                         QRect(QPoint(px1, py1), QPoint(px1, py2)).normalized(),
                         QRect(QPoint(px2, py1), QPoint(px2, py2)).normalized()};
  painter_.setPen(Qt::NoPen);
  painter_.setBrush(ToQColor(colour));
  painter_.setRenderHint(QPainter::Antialiasing, false);
  painter_.drawRects(edges, 4);
  painter_.setBrush(Qt::NoBrush);
  // The painter now has no pen, so the remembered colour must go: otherwise UseStrokePen would
  // return early and the next slanted line in that colour would not show.
  penColour_.reset();
}

void FloorSurface::FilledBox(double x1, double y1, double x2, double y2, Colour colour) {
  Span(Px(x1), Px(y1), Px(x2), Px(y2), colour);
}

void FloorSurface::Circle(double x, double y, double radius, Colour colour) {
  UseStrokePen(colour);
  painter_.setBrush(fillStyle_ == kFillSolid ? QBrush(Qt::black) : QBrush(Qt::NoBrush));
  // Unlike the centre, the radius keeps its fraction.
  const double r = radius / double{kTwipsPerPixel} * ratio_;
  painter_.drawEllipse(QPointF(Px(x) + 0.5, Px(y) + 0.5), r, r);
  painter_.setBrush(Qt::NoBrush);
}

}  // namespace velmora::bench
