// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QColor>
#include <QSize>
#include <optional>

#include "draw/Surface.h"

class QPainter;

namespace velmora {

// Draws twips on a QPainter at a device pixel ratio: 15 twips are one logical pixel. Every
// point lands on a device pixel centre, so axis-parallel strokes are crisp at any ratio;
// slanted strokes are antialiased. Pens are one device pixel wide.
class QPainterSurface : public Surface {
 public:
  // The painter draws in logical pixels with its origin at the inside corner of the picture;
  // size is the inside area in logical pixels.
  QPainterSurface(QPainter& painter, QColor background, QSize size, double devicePixelRatio);
  ~QPainterSurface() override;

  void Cls() override;
  void Segment(double x1, double y1, double x2, double y2, Colour colour) override;
  void OutlineBox(double x1, double y1, double x2, double y2, Colour colour) override;
  void FilledBox(double x1, double y1, double x2, double y2, Colour colour) override;
  void Circle(double x, double y, double radius, Colour colour) override;
  void SetFillStyle(int fillStyle) override { fillStyle_ = fillStyle; }

  // Device pixel that a twip coordinate falls in.
  static int DevicePixel(double twips, double devicePixelRatio);

 private:
  int Px(double twips) const { return DevicePixel(twips, ratio_); }
  void Span(int x1, int y1, int x2, int y2, Colour colour);
  void UseStrokePen(Colour colour);

  QPainter& painter_;
  QColor background_;
  QSize size_;
  double ratio_;
  int fillStyle_ = kFillTransparent;
  std::optional<Colour> penColour_;
};

QColor ToQColor(Colour colour);

}  // namespace velmora
