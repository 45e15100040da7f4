// SPDX-License-Identifier: Apache-2.0
#include "app/PictureBox.h"

#include <QPaintEvent>
#include <QPainter>

#include "draw/PictureBoxes.h"
#include "render/PictureImage.h"
#include "render/QPainterSurface.h"

namespace velmora {

PictureBox::PictureBox(QColor background, QWidget* parent)
    : QFrame(parent), background_(background) {
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  setLineWidth(kPictureFramePixels);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

// A run draws hundreds of operations; one update for them all is enough.
void PictureBox::Changed() {
  if (pictureStale_ && updatePending_) return;
  pictureStale_ = true;
  updatePending_ = true;
  update();
  emit RepaintAsked();
}

void PictureBox::Cls() {
  list_.Cls();
  Changed();
}

// A list only grows between its clears, so its clear count and length tell whether it changed.
void PictureBox::Show(const DisplayList& list) {
  if (list.ClearCount() == list_.ClearCount() && list.Ops().size() == list_.Ops().size()) return;
  list_ = list;
  Changed();
}

void PictureBox::Segment(double x1, double y1, double x2, double y2, Colour colour) {
  list_.Segment(x1, y1, x2, y2, colour);
  Changed();
}

void PictureBox::OutlineBox(double x1, double y1, double x2, double y2, Colour colour) {
  list_.OutlineBox(x1, y1, x2, y2, colour);
  Changed();
}

void PictureBox::FilledBox(double x1, double y1, double x2, double y2, Colour colour) {
  list_.FilledBox(x1, y1, x2, y2, colour);
  Changed();
}

void PictureBox::Circle(double x, double y, double radius, Colour colour) {
  list_.Circle(x, y, radius, colour);
  Changed();
}

void PictureBox::SetFillStyle(int fillStyle) {
  list_.SetFillStyle(fillStyle);
  Changed();
}

void PictureBox::SetZoom(double zoom, QSize pictureSize) {
  zoom_ = zoom;
  pictureSize_ = pictureSize;
  cache_ = QImage();
  pictureStale_ = true;
  update();
}

void PictureBox::SetFocusable(bool focusable) {
  setFocusPolicy(focusable ? Qt::TabFocus : Qt::NoFocus);
  if (focusable || window()->focusWidget() != this) return;
  focusNextChild();
  if (window()->focusWidget() == this) clearFocus();
}

void PictureBox::focusInEvent(QFocusEvent* event) {
  QFrame::focusInEvent(event);
  update();
}

void PictureBox::focusOutEvent(QFocusEvent* event) {
  QFrame::focusOutEvent(event);
  update();
}

// The painter's device pixel where the picture starts: the inside corner, which the frame can put
// between device pixels (at ratio 1.5, say), moved to the nearest whole one, as the export's is.
QPoint PictureBox::PictureOrigin(const QPainter& painter) const {
  return DeviceOrigin(painter.deviceTransform().map(QPointF(contentsRect().topLeft())));
}

void PictureBox::DrawInDevicePixels(QPainter& painter, QPoint at, const QImage& image,
                                    QRect source) {
  painter.save();
  painter.resetTransform();
  painter.setWorldTransform(painter.deviceTransform().inverted());
  painter.drawImage(at + source.topLeft(), image, source);
  painter.restore();
}

// Only what is exposed is copied: an uncovered corner costs a corner, not the whole picture.
void PictureBox::CopyCache(QPainter& painter, const QRegion& exposed, QPoint at) const {
  const QTransform toDevice = painter.deviceTransform();
  for (const QRect& rect : exposed) {
    const QRect source =
        toDevice.mapRect(QRectF(rect)).toAlignedRect().translated(-at).intersected(cache_.rect());
    if (!source.isEmpty()) DrawInDevicePixels(painter, at, cache_, source);
  }
}

// A blank list replays as its background alone: filled where the replay would draw it, without
// an image of it to copy.
void PictureBox::DrawBlankPicture(QPainter& painter) {
  const QPoint origin = PictureOrigin(painter);
  painter.save();
  painter.resetTransform();
  painter.setWorldTransform(painter.deviceTransform().inverted());
  FillAroundPicture(painter, origin, devicePixelRatioF());
  painter.fillRect(QRect(origin, DeviceSize(DrawingSize(), PictureScale())), background_);
  painter.restore();
}

void PictureBox::FillAroundPicture(QPainter& painter, QPoint insideCorner, double ratio) {
  if (zoom_ == 1) return;  // at 100 % the picture is the inside exactly
  const QRect inside(insideCorner, DeviceSize(contentsRect().size(), ratio));
  const QSize picture = DeviceSize(DrawingSize(), zoom_ * ratio);
  const QColor fill = background_;
  painter.fillRect(QRect(inside.left() + picture.width(), inside.top(),
                         inside.width() - picture.width(), inside.height()),
                   fill);
  painter.fillRect(QRect(inside.left(), inside.top() + picture.height(), inside.width(),
                         inside.height() - picture.height()),
                   fill);
}

// Focus shows on the frame only, so the picture is the same focused or not: one logical pixel
// round the box's edge in whole device pixels, four fills where a pen's stroke would cost a
// stroker's setup.
void PictureBox::DrawFocus(QPainter& painter) {
  if (!hasFocus()) return;
  const QTransform toDevice = painter.deviceTransform();
  const QPoint from = DeviceOrigin(toDevice.map(QPointF(0, 0)));
  const QPoint to = DeviceOrigin(toDevice.map(QPointF(width(), height())));
  const int w = QPainterSurface::StrokeWidth(devicePixelRatioF());
  const int across = to.x() - from.x(), down = to.y() - from.y();
  const QColor colour = palette().color(QPalette::Highlight);
  painter.save();
  painter.resetTransform();
  painter.setWorldTransform(painter.deviceTransform().inverted());
  painter.fillRect(QRect(from.x(), from.y(), across, w), colour);
  painter.fillRect(QRect(from.x(), to.y() - w, across, w), colour);
  painter.fillRect(QRect(from.x(), from.y(), w, down), colour);
  painter.fillRect(QRect(to.x() - w, from.y(), w, down), colour);
  painter.restore();
}

// The sunken panel QFrame draws, in whole device pixels: from the box's edge, rounded, to the
// picture's inside corner and the inside's far side, as the picture is placed. Drawn by the
// style at a ratio like 1.25 or 1.5 its one-pixel lines can fall between device pixels and drop
// out; these bands are at least one device pixel on every side.
void PictureBox::DrawSunkenFrame(QPainter& painter) {
  const QTransform toDevice = painter.deviceTransform();
  const QPoint outer = DeviceOrigin(toDevice.map(QPointF(0, 0)));
  const QPoint outerEnd = DeviceOrigin(toDevice.map(QPointF(width(), height())));
  const QPoint inner = PictureOrigin(painter);
  const QSize inside = DeviceSize(contentsRect().size(), devicePixelRatioF());
  const int top = std::max(1, inner.y() - outer.y()), left = std::max(1, inner.x() - outer.x());
  const int bottom = std::max(1, outerEnd.y() - (inner.y() + inside.height()));
  const int right = std::max(1, outerEnd.x() - (inner.x() + inside.width()));
  const int across = outerEnd.x() - outer.x(), down = outerEnd.y() - outer.y();
  const QColor dark = palette().color(QPalette::Dark), light = palette().color(QPalette::Light);
  painter.save();
  painter.resetTransform();
  painter.setWorldTransform(painter.deviceTransform().inverted());
  painter.fillRect(QRect(outer.x(), outerEnd.y() - bottom, across, bottom), light);
  painter.fillRect(QRect(outerEnd.x() - right, outer.y(), right, down), light);
  painter.fillRect(QRect(outer.x(), outer.y(), across - right, top), dark);
  painter.fillRect(QRect(outer.x(), outer.y(), left, down - bottom), dark);
  painter.restore();
}

QPoint PictureBox::PictureCorner(double devicePixelRatio) const {
  return DeviceOrigin(QPointF(contentsRect().topLeft()) * devicePixelRatio);
}

void PictureBox::DrawPictureInCache() {
  const double ratio = cacheRatio_;
  const QPoint origin = PictureCorner(ratio);
  const double scale = zoom_ * ratio;
  const QSize size =
      DeviceSize(DrawingSize(), scale).boundedTo(cache_.size() - QSize(origin.x(), origin.y()));
  if (size.isEmpty()) return;
  {
    QPainter onCache(&cache_);
    FillAroundPicture(onCache, origin, ratio);
  }
  // A view of the cache's pixels from the picture's corner: the replay writes in place.
  QImage view(cache_.bits() + origin.y() * cache_.bytesPerLine() + origin.x() * 4, size.width(),
              size.height(), cache_.bytesPerLine(), cache_.format());
  RenderPictureOnto(view, list_.Ops(), background_, DrawingSize(), scale);
}

bool PictureBox::CacheFits(double devicePixelRatio) const {
  return !cache_.isNull() && cacheRatio_ == devicePixelRatio &&
         cache_.size() == size() * devicePixelRatio;
}

void PictureBox::paintEvent(QPaintEvent* event) {
  updatePending_ = false;
  const double ratio = devicePixelRatioF();
  QPainter painter(this);
  // A blank box is only its frame and background: cheaper drawn than kept.
  if (list_.IsBlank()) {
    DrawBlankPicture(painter);
    DrawSunkenFrame(painter);
    DrawFocus(painter);
    return;
  }
  if (!CacheFits(ratio)) {
    cache_ = QImage(size() * ratio, QImage::Format_RGB32);
    cacheRatio_ = ratio;
    // What lies under the box, so that the copy is opaque and the pixels that the frame and
    // the picture leave alone look as they would drawn straight onto the window.
    cache_.fill(palette().color(QPalette::Window));
    pictureStale_ = true;
  }
  if (pictureStale_) {
    // The picture is drawn anew over the inside only: the frame stays.
    DrawPictureInCache();
    pictureStale_ = false;
  }
  // With the picture on the inside corner, where a blank one is filled.
  CopyCache(painter, event->region(), PictureOrigin(painter) - PictureCorner(ratio));
  DrawSunkenFrame(painter);
  DrawFocus(painter);
}

}  // namespace velmora
