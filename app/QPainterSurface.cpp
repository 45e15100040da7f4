// SPDX-License-Identifier: Apache-2.0
#include "app/QPainterSurface.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace velmora {

// Draws shapes given in twips on a QPainter that works in device pixels. The constructor saves the
// painter's state, cancels the ratio by scaling and clips to the picture, and the destructor
// restores that state, so the painter must outlive the surface. Straight strokes and boxes become
// whole-pixel fills through Span, while slanted lines and circles share a pen that is kept between
// calls.
QColor ToQColor(Colour colour) {
  return QColor(RedOf(colour), GreenOf(colour), BlueOf(colour));
}

QPainterSurface::QPainterSurface(QPainter& painter, QColor background, QSize size,
                                 double devicePixelRatio)
    : painter_(painter), background_(background), size_(size), ratio_(devicePixelRatio) {
  painter_.save();
  // From here on the painter works in device pixels.
  painter_.scale(1.0 / ratio_, 1.0 / ratio_);
  painter_.setClipRect(QRectF(0, 0, size_.width() * ratio_, size_.height() * ratio_));
}

QPainterSurface::~QPainterSurface() {
  painter_.restore();
}

// At ratio 1.5, 300 twips give 300 / 15 * 1.5 = 30. Rounding down, not towards zero, puts -1 twip
// in pixel -1 and not in pixel 0.
int QPainterSurface::DevicePixel(double twips, double devicePixelRatio) {
  // The small bias keeps exact multiples (300 / 15 * 2) from falling a pixel short.
  return static_cast<int>(std::floor(twips / double{kTwipsPerPixel} * devicePixelRatio + 1e-7));
}

void QPainterSurface::Cls() {
  painter_.fillRect(QRectF(0, 0, size_.width() * ratio_, size_.height() * ratio_), background_);
}

void QPainterSurface::Span(int x1, int y1, int x2, int y2, Colour colour) {
  const int left = std::min(x1, x2), top = std::min(y1, y2);
  // Both ends are included: 3 to 7 fills five pixels, and equal ends still fill one.
  painter_.fillRect(QRect(left, top, std::abs(x2 - x1) + 1, std::abs(y2 - y1) + 1),
                    ToQColor(colour));
}

// A pen is set only when the colour changes: a strip has hundreds of strokes in three colours.
void QPainterSurface::UseStrokePen(Colour colour) {
  // Empty at first, so the first stroke sets the pen. Code that changes the painter's pen
  // elsewhere would make this test skip a needed change.
  if (penColour_ == colour) return;
  penColour_ = colour;
  QPen pen(ToQColor(colour));
  pen.setCosmetic(true);
  pen.setWidthF(1.0);
  pen.setCapStyle(Qt::RoundCap);
  painter_.setPen(pen);
  painter_.setRenderHint(QPainter::Antialiasing, true);
}

void QPainterSurface::Segment(double x1, double y1, double x2, double y2, Colour colour) {
  const int px1 = Px(x1), py1 = Px(y1), px2 = Px(x2), py2 = Px(y2);
  // Tested after rounding, so a line that slants by less than a pixel may be filled as a straight
  // one.
  if (px1 == px2 || py1 == py2) {
    Span(px1, py1, px2, py2, colour);
    return;
  }
  UseStrokePen(colour);
  painter_.drawLine(QPointF(px1 + 0.5, py1 + 0.5), QPointF(px2 + 0.5, py2 + 0.5));
}

void QPainterSurface::OutlineBox(double x1, double y1, double x2, double y2, Colour colour) {
  const int px1 = Px(x1), py1 = Px(y1), px2 = Px(x2), py2 = Px(y2);
  Span(px1, py1, px2, py1, colour);
  Span(px1, py2, px2, py2, colour);
  Span(px1, py1, px1, py2, colour);
  Span(px2, py1, px2, py2, colour);
}

void QPainterSurface::FilledBox(double x1, double y1, double x2, double y2, Colour colour) {
  Span(Px(x1), Px(y1), Px(x2), Px(y2), colour);
}

void QPainterSurface::Circle(double x, double y, double radius, Colour colour) {
  UseStrokePen(colour);
  // The fill colour is never set and stays black.
  painter_.setBrush(fillStyle_ == kFillSolid ? QBrush(Qt::black) : QBrush(Qt::NoBrush));
  // The radius is not rounded to whole pixels as the centre is: 100 twips at ratio 1.5 are 10
  // pixels, 105 are 10.5.
  const double r = radius / double{kTwipsPerPixel} * ratio_;
  painter_.drawEllipse(QPointF(Px(x) + 0.5, Px(y) + 0.5), r, r);
  painter_.setBrush(Qt::NoBrush);
}

}  // namespace velmora
