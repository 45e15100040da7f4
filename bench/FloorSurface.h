// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QColor>
#include <QSize>
#include <optional>

#include "draw/Surface.h"

class QPainter;

namespace velmora::bench {

// The replay floor: the cheapest QPainter rendering of a display list, which the program's
// own renderer is measured against. Every stroke is one device pixel at any ratio:
// axis-parallel strokes and boxes are whole device-pixel rectangles, slanted strokes and
// circles one cosmetic antialiased pen; a box's four edges go to the painter in one call. (The
// window drew this way before its strokes became one logical pixel wide; it is kept here so
// that the floor does not move with the program.)
class FloorSurface : public Surface {
 public:
  // The painter draws in logical pixels with its origin at the inside corner of the picture;
  // size is the inside area in logical pixels.
  FloorSurface(QPainter& painter, QColor background, QSize size, double devicePixelRatio);
  ~FloorSurface() override;

  void Cls() override;
  void Segment(double x1, double y1, double x2, double y2, Colour colour) override;
  void OutlineBox(double x1, double y1, double x2, double y2, Colour colour) override;
  void FilledBox(double x1, double y1, double x2, double y2, Colour colour) override;
  void Circle(double x, double y, double radius, Colour colour) override;
  void SetFillStyle(int fillStyle) override { fillStyle_ = fillStyle; }

 private:
  int Px(double twips) const;
  void Span(int x1, int y1, int x2, int y2, Colour colour);
  void UseStrokePen(Colour colour);

  QPainter& painter_;
  QColor background_;
  QSize size_;
  double ratio_;
  int fillStyle_ = kFillTransparent;
  std::optional<Colour> penColour_;
};

}  // namespace velmora::bench
