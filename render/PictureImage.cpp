// SPDX-License-Identifier: Apache-2.0
#include "render/PictureImage.h"

#include <QPainter>

#include "render/QPainterSurface.h"

namespace velmora {

// Replays a list of drawing operations through a QPainterSurface, onto an image made here or one
// the caller supplies.
QImage RenderPicture(const std::vector<DrawOp>& ops, QColor background, QSize size,
                     double devicePixelRatio) {
  QImage image(DeviceSize(size, devicePixelRatio), QImage::Format_RGB32);
  // A null image has no pixels to paint on.
  if (image.isNull()) return image;
  RenderPictureOnto(image, ops, background, size, devicePixelRatio);
  return image;
}

void RenderPictureOnto(QImage& image, const std::vector<DrawOp>& ops, QColor background, QSize size,
                       double devicePixelRatio) {
  QPainter painter(&image);
  QPainterSurface surface(painter, background, size, devicePixelRatio);
  // A new QImage starts with uninitialised pixels, so they need a fill before the first stroke.
  if (ops.empty() || ops.front().kind != DrawOp::Kind::Clear) surface.Cls();
  Replay(ops, surface);
}

}  // namespace velmora
