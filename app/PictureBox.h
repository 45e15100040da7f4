// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QColor>
#include <QFrame>
#include <QImage>

#include "draw/DisplayList.h"

namespace velmora {

// A picture box: keeps everything drawn on it since its last clear and replays it, so its
// picture survives covering and minimising and stays crisp on any screen. The frame and the
// replay are kept for the device pixel ratio they were made at: a paint with nothing drawn
// since is a copy, and a paint after a drawing replays the picture but not the frame.
class PictureBox : public QFrame, public Surface {
  Q_OBJECT

 public:
  PictureBox(QColor background, QWidget* parent);

  void Cls() override;
  void Segment(double x1, double y1, double x2, double y2, Colour colour) override;
  void OutlineBox(double x1, double y1, double x2, double y2, Colour colour) override;
  void FilledBox(double x1, double y1, double x2, double y2, Colour colour) override;
  void Circle(double x, double y, double radius, Colour colour) override;
  void SetFillStyle(int fillStyle) override;

  // Shows a display list kept elsewhere: a copy of it, taken only when it has changed.
  void Show(const DisplayList& list);
  const DisplayList& Display() const { return list_; }
  QColor Background() const { return background_; }
  // The picture in logical pixels at 100 %, 15 twips to the pixel: the inside area of the box as
  // laid out in twips. Its corner is the inside corner of the frame.
  QSize DrawingSize() const {
    return pictureSize_.isValid() ? pictureSize_ : contentsRect().size();
  }
  // The window's zoom, 1 at 100 %: the picture is drawn at zoom x the screen's ratio.
  double Zoom() const { return zoom_; }
  void SetZoom(double zoom, QSize pictureSize);
  // Device pixels per logical pixel at 100 %: what the export's scale is for the same picture.
  double PictureScale() const { return zoom_ * devicePixelRatioF(); }
  // Whether the keyboard reaches the box. One that stops taking the focus while it has it
  // passes the focus on along the tab order: it must not hold what it cannot take.
  void SetFocusable(bool focusable);

 signals:
  // A repaint was asked for: once for a whole batch of drawings, until the box has painted.
  void RepaintAsked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void Changed();
  // A blank picture inside the frame; the painter is in logical pixels from the box's corner.
  void DrawBlankPicture(QPainter& painter);
  // The display list replayed straight into cache_, where the frame's inside falls in it.
  void DrawPictureInCache();
  // The background on the inside where the picture does not reach, which rounding leaves at a
  // zoom; in the device pixels of the painter's device.
  void FillAroundPicture(QPainter& painter, QPoint insideCorner, double ratio);
  // Where the picture starts on the painter's device, in its pixels.
  QPoint PictureOrigin(const QPainter& painter) const;
  // The part source of image at a point of the painter's device, pixel for pixel, whatever its
  // transform.
  static void DrawInDevicePixels(QPainter& painter, QPoint at, const QImage& image, QRect source);
  // The parts of cache_ under the exposed region, with cache_'s corner at a device point.
  void CopyCache(QPainter& painter, const QRegion& exposed, QPoint at) const;
  // Where the picture starts in a copy of the box at a ratio, in device pixels.
  QPoint PictureCorner(double devicePixelRatio) const;
  void DrawFocus(QPainter& painter);
  void DrawSunkenFrame(QPainter& painter);
  bool CacheFits(double devicePixelRatio) const;

  QColor background_;
  DisplayList list_;
  double zoom_ = 1;
  QSize pictureSize_;           // invalid until laid out: then the inside area
  QImage cache_;                // the frame and the picture; null while it needs making anew
  double cacheRatio_ = 0;       // the device pixel ratio cache_ was made at
  bool pictureStale_ = true;    // something was drawn since the picture in cache_
  bool updatePending_ = false;  // an update was asked for and no paint has come since
};

}  // namespace velmora
