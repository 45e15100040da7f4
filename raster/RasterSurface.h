// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <array>
#include <vector>

#include "draw/DisplayList.h"
#include "draw/Surface.h"
#include "raster/Pixels.h"

namespace velmora {

// Draws twips into 32-bit opaque pixels at a device pixel ratio: 15 twips are one logical pixel.
// Every stroke is one logical pixel wide, StrokeWidth() device pixels. A stroke at a point
// covers the StrokeWidth() square from that point's device pixel right and down; axis-parallel
// strokes and box edges are whole device pixels (crisp), slanted strokes and the circle are
// antialiased. Nothing is drawn outside the picture's device size or the image. A stroke drawn
// again beside itself, less than two logical pixels over (an emphasised arrow's copies), is
// filled across to its copy where a gap would show between them: the copies touch at ratio 1,
// and at a fractional ratio they would otherwise fall apart and show as two hairlines.
class RasterSurface : public Surface {
 public:
  // The picture is width x height logical pixels from the image's top-left corner.
  RasterSurface(const PixelImage& image, Colour background, int width, int height,
                double devicePixelRatio, PixelOrder order);

  void Cls() override;
  void Segment(double x1, double y1, double x2, double y2, Colour colour) override;
  void OutlineBox(double x1, double y1, double x2, double y2, Colour colour) override;
  void FilledBox(double x1, double y1, double x2, double y2, Colour colour) override;
  void Circle(double x, double y, double radius, Colour colour) override;
  void SetFillStyle(int fillStyle) override { fillStyle_ = fillStyle; }

  // A colour as an opaque pixel in an order.
  static Pixel PixelOf(Colour colour, PixelOrder order);

 private:
  int Px(double twips) const;
  // A segment as drawn, for its copy beside it to find.
  struct Drawn {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    Colour colour = 0;
    int px1 = 0, px2 = 0;
    bool drawn = false;
  };
  // The nearest earlier segment that this one repeats less than two logical pixels to the side,
  // if any.
  const Drawn* CopyOf(const Drawn& segment) const;
  Pixel Ink(Colour colour) const { return PixelOf(colour, order_); }

  PixelImage image_;
  PixelRect clip_;
  Pixel background_;
  double ratio_;
  int width_;
  PixelOrder order_;
  int fillStyle_ = kFillTransparent;
  // The last segments that are not level: the marked state's copy of a shaft follows it by six,
  // an arrow's by three.
  std::array<Drawn, 8> recent_{};
  std::size_t next_ = 0;
};

// A picture's pixels, rows one after another.
struct RasterPicture {
  int width = 0, height = 0;  // device pixels
  std::vector<Pixel> pixels;
};

// A picture box's inside of width x height logical pixels as its display list shows it, at a
// ratio: what the window shows, pixel for pixel. A list that does not start with a clear shows
// the background under it.
RasterPicture DrawPixels(const std::vector<DrawOp>& ops, Colour background, int width, int height,
                         double devicePixelRatio, PixelOrder order);
// The same into a picture whose pixels are kept from call to call, as the page draws on every
// view step.
void DrawPixelsInto(RasterPicture& picture, const std::vector<DrawOp>& ops, Colour background,
                    int width, int height, double devicePixelRatio, PixelOrder order);

}  // namespace velmora
