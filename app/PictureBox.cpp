// SPDX-License-Identifier: Apache-2.0
#include "app/PictureBox.h"

#include <QPainter>

#include "app/QPainterSurface.h"

namespace velmora {

PictureBox::PictureBox(QColor background, QWidget* parent)
    : QFrame(parent), background_(background) {
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  setLineWidth(1);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::Changed() {
  update();
}

void PictureBox::Cls() {
  list_.Cls();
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

void PictureBox::focusInEvent(QFocusEvent* event) {
  QFrame::focusInEvent(event);
  update();
}

void PictureBox::focusOutEvent(QFocusEvent* event) {
  QFrame::focusOutEvent(event);
  update();
}

void PictureBox::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);  // the sunken frame
  QPainter painter(this);
  // Focus shows on the frame only, so the picture is the same focused or not.
  if (hasFocus()) {
    painter.setPen(palette().color(QPalette::Highlight));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
  }
  const QRect inside = contentsRect();
  painter.translate(inside.topLeft());
  QPainterSurface surface(painter, background_, inside.size(), devicePixelRatioF());
  const auto& ops = list_.Ops();
  // A box that was never cleared still shows its background; a cleared one starts with it.
  if (ops.empty() || ops.front().kind != DrawOp::Kind::Clear) surface.Cls();
  Replay(ops, surface);
}

}  // namespace velmora
