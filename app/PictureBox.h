// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QColor>
#include <QFrame>

#include "draw/DisplayList.h"

namespace velmora {

// A picture box: keeps everything drawn on it since its last clear and replays it on every
// paint, so its picture survives covering and minimising and stays crisp on any screen.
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

  const DisplayList& Display() const { return list_; }
  QColor Background() const { return background_; }
  // Inside area in logical pixels, where the twip origin lies.
  QSize DrawingSize() const { return contentsRect().size(); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void Changed();

  QColor background_;
  DisplayList list_;
};

}  // namespace velmora
