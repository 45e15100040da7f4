// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QPushButton>
#include <QStringList>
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

// For comparison: the bare window with the four Japanese captions of Form1's visible buttons
// instead of one, each on a button of its own: what the captions' text alone costs.
class BareWindowCaptions : public QWidget {
 public:
  BareWindowCaptions() {
    setWindowTitle(QStringLiteral("Bare"));
    setFixedSize(1290, 584);
    const char* const captions[] = {"CZ回路 か CX回路 を選択", "マイナスにするビットを選択", "実行",
                                    "表示する回路を選択"};
    int top = 96;
    for (const char* caption : captions) {
      buttons.push_back(new QPushButton(QString::fromUtf8(caption), this));
      buttons.back()->setGeometry(680, top, 161, 25);
      top += 32;
    }
  }
  QList<QPushButton*> buttons;
};

}  // namespace velmora::bench
