// SPDX-License-Identifier: Apache-2.0
#include "render/ThinStroke.h"

namespace velmora {

// Lets raster/ shapes write into a QImage's own memory. Callers test the format first, because the
// pixel view and the fill do not.
bool CanFillThinShapes(const QImage& image) {
  return image.format() == QImage::Format_RGB32 ||
         image.format() == QImage::Format_ARGB32_Premultiplied;
}

// bits() detaches a shared image, so writes through the view leave its copies unchanged.
PixelImage PixelsOf(QImage& image) {
  // 32-bit rows are whole words long.
  return {reinterpret_cast<Pixel*>(image.bits()), image.width(), image.height(),
          image.bytesPerLine() / static_cast<qsizetype>(sizeof(Pixel))};
}

void FillOpaqueRect(QImage& image, QRect clip, QRect rect, QRgb colour) {
  auto pixels = [](QRect r) { return PixelRect::Sized(r.x(), r.y(), r.width(), r.height()); };
  FillOpaqueRect(PixelsOf(image), pixels(clip), pixels(rect), colour);
}

}  // namespace velmora
