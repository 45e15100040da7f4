// SPDX-License-Identifier: Apache-2.0
#include "raster/RasterSurface.h"

#include <algorithm>
#include <cmath>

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
  recent_ = {};
}

const RasterSurface::Drawn* RasterSurface::CopyOf(const Drawn& segment) const {
  // The nearest: a third copy's gap is to the second.
  const Drawn* nearest = nullptr;
  for (const Drawn& d : recent_) {
    // The rows first: few earlier segments share them.
    if (d.y1 != segment.y1 || d.y2 != segment.y2 || !d.drawn || d.colour != segment.colour ||
        segment.x2 - segment.x1 != d.x2 - d.x1)
      continue;
    const double shift = std::abs(segment.x1 - d.x1);
    if (shift != 0 && shift < 2 * kTwipsPerPixel &&
        (nearest == nullptr || shift < std::abs(segment.x1 - nearest->x1)))
      nearest = &d;
  }
  return nearest;
}

void RasterSurface::Segment(double x1, double y1, double x2, double y2, Colour colour) {
  const int px1 = Px(x1), py1 = Px(y1), px2 = Px(x2), py2 = Px(y2);
  if (y1 == y2) {  // a wire or a bar: a copy beside it lies on it
    FillOpaqueRect(image_, clip_, SpanRect(px1, py1, px2, py2, width_), Ink(colour));
    return;
  }
  const Drawn segment{x1, y1, x2, y2, colour, px1, px2, true};
  const Drawn* copy = CopyOf(segment);
  recent_[next_] = segment;
  next_ = (next_ + 1) % recent_.size();
  if (px1 == px2 || py1 == py2) {
    // A vertical copy fills the columns from its shaft's to its own.
    const int from = copy != nullptr && px1 == px2 ? copy->px1 : px1;
    FillOpaqueRect(image_, clip_,
                   SpanRect(std::min(from, px1), py1, std::max(from, px2), py2, width_),
                   Ink(colour));
    return;
  }
  // Between the centres of the two end points' stroke squares.
  const double half = width_ / 2.0;
  double fromX = px1 + half, toX = px2 + half, width = width_;
  if (copy != nullptr) {
    // A slanted copy whose line lies further from its first than a stroke's width and a
    // quarter: one stroke along the middle, as wide as both and the gap between them.
    const double shift = ((px1 - copy->px1) + (px2 - copy->px2)) / 2.0;
    const double apart =
        std::abs(shift) * std::abs(py2 - py1) /
        std::sqrt(double(px2 - px1) * (px2 - px1) + double(py2 - py1) * (py2 - py1));
    if (apart > width_ + 0.25) {
      fromX -= shift / 2;
      toX -= shift / 2;
      width = width_ + apart;
    }
  }
  FillThinStroke(image_, clip_, fromX, py1 + half, toX, py2 + half, width, Ink(colour));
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
