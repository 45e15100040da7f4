// SPDX-License-Identifier: Apache-2.0
#include "raster/RasterSurface.h"

#include <algorithm>

#include "raster/Snap.h"
#include "raster/ThinShapes.h"

namespace velmora {

RasterSurface::RasterSurface(const PixelImage& image, Colour background, int width, int height,
                             double devicePixelRatio, PixelOrder order)
    : image_(image),
      clip_(PixelRect::Sized(0, 0, DeviceLength(width, devicePixelRatio),
                             DeviceLength(height, devicePixelRatio))
                .Intersected(image.Rect())),
      background_(PixelOf(background, order)),
      ratio_(devicePixelRatio),
      width_(StrokeWidth(devicePixelRatio)),
      order_(order) {}

Pixel RasterSurface::PixelOf(Colour colour, PixelOrder order) {
  const auto red = static_cast<Pixel>(RedOf(colour)), green = static_cast<Pixel>(GreenOf(colour)),
             blue = static_cast<Pixel>(BlueOf(colour));
  return order == PixelOrder::Argb ? 0xff000000u | red << 16 | green << 8 | blue
                                   : 0xff000000u | blue << 16 | green << 8 | red;
}

int RasterSurface::Px(double twips) const {
  return DevicePixel(twips, ratio_);
}

void RasterSurface::Cls() {
  FillOpaqueRect(image_, clip_, clip_, background_);
}

void RasterSurface::Segment(double x1, double y1, double x2, double y2, Colour colour) {
  const int px1 = Px(x1), py1 = Px(y1), px2 = Px(x2), py2 = Px(y2);
  if (px1 == px2 || py1 == py2) {
    FillOpaqueRect(image_, clip_, SpanRect(px1, py1, px2, py2, width_), Ink(colour));
    return;
  }
  // Between the centres of the two end points' stroke squares.
  const double half = width_ / 2.0;
  FillThinStroke(image_, clip_, px1 + half, py1 + half, px2 + half, py2 + half, width_,
                 Ink(colour));
}

void RasterSurface::OutlineBox(double x1, double y1, double x2, double y2, Colour colour) {
  const int px1 = Px(x1), py1 = Px(y1), px2 = Px(x2), py2 = Px(y2);
  for (const PixelRect& edge :
       {SpanRect(px1, py1, px2, py1, width_), SpanRect(px1, py2, px2, py2, width_),
        SpanRect(px1, py1, px1, py2, width_), SpanRect(px2, py1, px2, py2, width_)}) {
    FillOpaqueRect(image_, clip_, edge, Ink(colour));
  }
}

void RasterSurface::FilledBox(double x1, double y1, double x2, double y2, Colour colour) {
  FillOpaqueRect(image_, clip_, SpanRect(Px(x1), Px(y1), Px(x2), Px(y2), width_), Ink(colour));
}

void RasterSurface::Circle(double x, double y, double radius, Colour colour) {
  const double half = width_ / 2.0;
  const double cx = Px(x) + half, cy = Px(y) + half;
  const double r = radius / double{kTwipsPerPixel} * ratio_;
  const double inner = std::max(0.0, r - half), outer = r + half;  // the frame, one stroke wide
  // The fill colour is never set and stays black.
  if (fillStyle_ == kFillSolid) FillRing(image_, clip_, cx, cy, 0, r, Ink(kBlack));
  FillRing(image_, clip_, cx, cy, inner, outer, Ink(colour));
}

RasterPicture DrawPixels(const std::vector<DrawOp>& ops, Colour background, int width, int height,
                         double devicePixelRatio, PixelOrder order) {
  RasterPicture picture;
  DrawPixelsInto(picture, ops, background, width, height, devicePixelRatio, order);
  return picture;
}

void DrawPixelsInto(RasterPicture& picture, const std::vector<DrawOp>& ops, Colour background,
                    int width, int height, double devicePixelRatio, PixelOrder order) {
  picture.width = std::max(0, DeviceLength(width, devicePixelRatio));
  picture.height = std::max(0, DeviceLength(height, devicePixelRatio));
  // Every pixel is drawn below, the clear first: what the last picture left is not seen.
  picture.pixels.resize(static_cast<std::size_t>(picture.width) * picture.height);
  const PixelImage image{picture.pixels.data(), picture.width, picture.height, picture.width};
  RasterSurface surface(image, background, width, height, devicePixelRatio, order);
  if (ops.empty() || ops.front().kind != DrawOp::Kind::Clear) surface.Cls();
  Replay(ops, surface);
}

}  // namespace velmora
