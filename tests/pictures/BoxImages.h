// SPDX-License-Identifier: Apache-2.0
#pragma once

// A picture box seen two ways: what its paint event shows, and its display list replayed onto a
// fresh image at the box's device pixel ratio. A box that paints right shows the same pixels both
// ways.
#include <QImage>
#include <QPainter>
#include <cmath>

#include "app/PictureBox.h"
#include "draw/DisplayList.h"
#include "render/QPainterSurface.h"

namespace velmora::testing {

// What the box paints inside its frame, through its paint event.
inline QImage Painted(PictureBox& box) {
  return box.grab(box.contentsRect()).toImage().convertToFormat(QImage::Format_RGB32);
}

// Its display list replayed at its ratio times its zoom onto an image first filled with red, a
// colour no picture uses, so that anything the replay leaves out shows.
inline QImage Replayed(const PictureBox& box) {
  const double ratio = box.devicePixelRatioF();
  const double scale = box.PictureScale();
  const QSize size = box.DrawingSize();
  QImage image(static_cast<int>(std::lround(size.width() * scale)),
               static_cast<int>(std::lround(size.height() * scale)), QImage::Format_RGB32);
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::red);
  QPainter painter(&image);
  {
    QPainterSurface surface(painter, box.Background(), size, scale);
    Replay(box.Display().Ops(), surface);
  }
  return image;
}

}  // namespace velmora::testing
