// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QPushButton>
#include <QWidget>

namespace velmora::bench {

// The baseline: a top-level window of the same size as Form1 holding one button, so that
// what Form1 costs beyond it is Velmora's own. With a Japanese caption it also needs the CJK
// font that Form1's captions need.
class BareWindow : public QWidget {
 public:
  explicit BareWindow(const QString& caption) : button(new QPushButton(caption, this)) {
    setWindowTitle(QStringLiteral("Bare"));
    setFixedSize(1290, 584);
    button->setGeometry(680, 96, 161, 25);
  }
  QPushButton* button;
};

}  // namespace velmora::bench
