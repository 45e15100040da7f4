// SPDX-License-Identifier: Apache-2.0
#include "render/ThinStroke.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace velmora {

namespace {

// How much of a pixel an edge covers when the pixel's centre lies distance inside it.
double Cover(double inside) {
  return std::clamp(inside + 0.5, 0.0, 1.0);
}

QRgb Mix(QRgb under, QRgb over, int alpha) {
  const auto a = static_cast<quint32>(alpha);
  // Two channels at a time in 16-bit lanes: no lane exceeds 255 * 255 + 127, and v / 255 for v
  // below 65535 is (v + v / 256 + 1) / 256.
  auto lanes = [a](quint32 u, quint32 o) {
    const quint32 v = o * a + u * (255 - a) + 0x007f007fu;
    return ((v + ((v >> 8) & 0x00ff00ffu) + 0x00010001u) >> 8) & 0x00ff00ffu;
  };
  constexpr quint32 kRedBlue = 0x00ff00ffu, kGreen = 0x000000ffu;
  const quint32 redBlue = lanes(under & kRedBlue, over & kRedBlue);
  const quint32 green = lanes((under >> 8) & kGreen, (over >> 8) & kGreen);
  return 0xff000000u | redBlue | (green << 8);
}

// floor and ceil to int of a value well inside int's range, without the library's general case.
int FloorToInt(double v) {
  const int i = static_cast<int>(v);
  return i - (v < i ? 1 : 0);
}

int CeilToInt(double v) {
  const int i = static_cast<int>(v);
  return i + (v > i ? 1 : 0);
}

// Most pixels of a stroke two device pixels wide are covered whole: those are stored, not mixed,
// and those that an alpha of 0 would leave as they are are not touched.
void Put(QRgb& pixel, QRgb colour, double cover) {
  const int alpha = static_cast<int>(cover * 255 + 0.5);
  if (alpha >= 255) {
    pixel = colour;
  } else if (alpha > 0) {
    pixel = Mix(pixel, colour, alpha);
  }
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

QRgb MixPixel(QRgb under, QRgb over, int alpha) {
  return Mix(under, over, alpha);
}

void FillOpaqueRect(QImage& image, QRect clip, QRect rect, QRgb colour) {
  const QRect box = rect.intersected(clip).intersected(image.rect());
  if (box.isEmpty()) return;
  const Rows rows(image);
  const auto width = static_cast<std::size_t>(box.width());
  // A wide row is filled by doubling what is already filled, and the rows below it are copies:
  // the library's copy is vectorised, a loop of stores is not.
  constexpr std::size_t kWide = 16;
  if (width < kWide) {
    for (int y = box.top(); y <= box.bottom(); ++y)
      std::fill_n(rows[y] + box.left(), width, colour);
    return;
  }
  QRgb* const first = rows[box.top()] + box.left();
  std::fill_n(first, kWide, colour);
  for (std::size_t done = kWide; done < width; done *= 2) {
    std::memcpy(first + done, first, std::min(done, width - done) * sizeof(QRgb));
  }
  for (int y = box.top() + 1; y <= box.bottom(); ++y) {
    std::memcpy(rows[y] + box.left(), first, width * sizeof(QRgb));
  }
}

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
  // How far either side of the middle line a row reaches: the same on every row.
  const double spread = uy != 0 ? reach / std::abs(uy) : 0;
  const Rows rows(image);
  for (int y = top; y <= bottom; ++y) {
    const double ry = y + 0.5 - from.y();
    // Only the pixels whose centres lie within reach of the middle line on this row.
    double first = xMin, last = xMax;
    if (uy != 0) {
      const double middle = from.x() + ry * ux / uy;
      first = std::max(first, middle - spread);
      last = std::min(last, middle + spread);
    }
    const int left = std::max(box.left(), CeilToInt(first - 0.5));
    const int right = std::min(box.right(), FloorToInt(last - 0.5));
    QRgb* row = rows[y];
    const double rx = left + 0.5 - from.x();
    double along = rx * ux + ry * uy, across = rx * uy - ry * ux;
    for (int x = left; x <= right; ++x, along += ux, across += uy) {
      Put(row[x], colour, Cover(half - std::abs(across)) * Cover(std::min(along, length - along)));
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
      Put(row[x], colour, cover);
    }
  }
}

}  // namespace velmora
