// SPDX-License-Identifier: Apache-2.0
#include "render/ThinStroke.h"

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

// How much of a pixel an edge covers when the pixel's centre lies distance inside it.
double Cover(double inside) {
  return std::clamp(inside + 0.5, 0.0, 1.0);
}

QRgb Blend(QRgb under, QRgb over, double cover) {
  const int alpha = static_cast<int>(cover * 255 + 0.5);
  if (alpha >= 255) return over;
  auto mix = [alpha](int a, int b) { return (b * alpha + a * (255 - alpha) + 127) / 255; };
  return qRgb(mix(qRed(under), qRed(over)), mix(qGreen(under), qGreen(over)),
              mix(qBlue(under), qBlue(over)));
}

// Rows of an image, found without QImage's checks on every row.
class Rows {
 public:
  explicit Rows(QImage& image) : bits_(image.bits()), stride_(image.bytesPerLine()) {}
  QRgb* operator[](int y) const { return reinterpret_cast<QRgb*>(bits_ + y * stride_); }

 private:
  uchar* bits_;
  qsizetype stride_;
};

}  // namespace

bool CanFillThinShapes(const QImage& image) {
  return image.format() == QImage::Format_RGB32 ||
         image.format() == QImage::Format_ARGB32_Premultiplied;
}

void FillThinStroke(QImage& image, QRect clip, QPointF from, QPointF to, double width,
                    QRgb colour) {
  const double dx = to.x() - from.x(), dy = to.y() - from.y();
  const double length = std::hypot(dx, dy);
  if (length == 0) return;
  const double ux = dx / length, uy = dy / length, half = width / 2, reach = half + 0.5;
  const QRect box = clip.intersected(image.rect());
  const int top =
      std::max(box.top(), static_cast<int>(std::floor(std::min(from.y(), to.y()) - reach)));
  const int bottom =
      std::min(box.bottom(), static_cast<int>(std::ceil(std::max(from.y(), to.y()) + reach)));
  const double xMin = std::min(from.x(), to.x()) - reach, xMax = std::max(from.x(), to.x()) + reach;
  const Rows rows(image);
  for (int y = top; y <= bottom; ++y) {
    const double ry = y + 0.5 - from.y();
    // Only the pixels whose centres lie within reach of the middle line on this row.
    double first = xMin, last = xMax;
    if (uy != 0) {
      const double middle = from.x() + ry * ux / uy, spread = reach / std::abs(uy);
      first = std::max(first, middle - spread);
      last = std::min(last, middle + spread);
    }
    const int left = std::max(box.left(), static_cast<int>(std::ceil(first - 0.5)));
    const int right = std::min(box.right(), static_cast<int>(std::floor(last - 0.5)));
    QRgb* row = rows[y];
    const double rx = left + 0.5 - from.x();
    double along = rx * ux + ry * uy, across = rx * uy - ry * ux;
    for (int x = left; x <= right; ++x, along += ux, across += uy) {
      const double cover = Cover(half - std::abs(across)) * Cover(std::min(along, length - along));
      if (cover > 0) row[x] = Blend(row[x], colour, cover);
    }
  }
}

void FillRing(QImage& image, QRect clip, QPointF centre, double inner, double outer, QRgb colour) {
  const QRect box = clip.intersected(image.rect());
  const int top = std::max(box.top(), static_cast<int>(std::floor(centre.y() - outer - 1)));
  const int bottom = std::min(box.bottom(), static_cast<int>(std::ceil(centre.y() + outer + 1)));
  const int left = std::max(box.left(), static_cast<int>(std::floor(centre.x() - outer - 1)));
  const int right = std::min(box.right(), static_cast<int>(std::ceil(centre.x() + outer + 1)));
  const Rows rows(image);
  for (int y = top; y <= bottom; ++y) {
    QRgb* row = rows[y];
    const double ry = y + 0.5 - centre.y();
    for (int x = left; x <= right; ++x) {
      const double rx = x + 0.5 - centre.x();
      const double distance = std::sqrt(rx * rx + ry * ry);
      double cover = Cover(outer - distance);
      if (inner > 0) cover -= Cover(inner - distance);
      if (cover > 0) row[x] = Blend(row[x], colour, cover);
    }
  }
}

}  // namespace velmora
