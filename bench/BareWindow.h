// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QFont>
#include <QList>
#include <QPushButton>
#include <QWidget>

#include "form/Controls.h"

namespace velmora::bench {

// The start-up floor: a top-level window of Form1's size and font with only its four visible
// buttons, at their places and with their Japanese captions, which need three scripts of the CJK
// font. A window that must show those captions cannot start faster; what Form1 costs beyond it
// is Velmora's own.
class BareWindowCaptions : public QWidget {
 public:
  BareWindowCaptions() {
    setWindowTitle(QStringLiteral("Bare"));
    QFont font;
    font.setPixelSize(11);  // Form1's layout font
    setFont(font);
    setFixedSize(kClientWidth / kTwipsPerPixel, kClientHeight / kTwipsPerPixel);
    for (const ControlLayout& entry : kControls) {
      if (entry.kind != ControlKind::Button || !entry.visible) continue;
      auto* button = new QPushButton(QString::fromUtf8(entry.text), this);
      button->setGeometry(entry.left / kTwipsPerPixel, entry.top / kTwipsPerPixel,
                          entry.width / kTwipsPerPixel, entry.height / kTwipsPerPixel);
      buttons.push_back(button);
    }
  }
  QList<QPushButton*> buttons;
};

}  // namespace velmora::bench
