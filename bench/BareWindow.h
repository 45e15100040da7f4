// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QFont>
#include <QFrame>
#include <QLineEdit>
#include <QList>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>
#include <QWidget>

#include "form/Controls.h"

namespace velmora::bench {

// The start-up floor: a top-level window of Form1's size and font (its faces, in its order)
// holding the controls of the first frame as plain Qt widgets at their places: the four buttons
// with their Japanese captions, which need three scripts of the CJK font, the circuit's box with
// the "CZ" the first frame shows, the empty table box and the three picture boxes as sunken
// frames on their backgrounds. A window that must show those controls cannot start faster; what
// Form1 costs beyond it (the marked state's drawing, the form's state, the texts for readers and
// tooltips) is Velmora's own.
class BareWindowControls : public QWidget {
 public:
  BareWindowControls() {
    setWindowTitle(QStringLiteral("Bare"));
    QFont font;
    QStringList faces;
    for (const char* face : kLayoutFaces) faces.push_back(QString::fromLatin1(face));
    font.setFamilies(faces);
    font.setPixelSize(kLayoutFontPixels);
    setFont(font);
    setFixedSize(kClientWidth / kTwipsPerPixel, kClientHeight / kTwipsPerPixel);
    for (const ControlLayout& entry : kControls) {
      if (!entry.visible) continue;
      QWidget* control = Make(entry);
      control->setGeometry(entry.left / kTwipsPerPixel, entry.top / kTwipsPerPixel,
                           entry.width / kTwipsPerPixel, entry.height / kTwipsPerPixel);
      control->setEnabled(entry.enabled);
    }
  }

 private:
  QWidget* Make(const ControlLayout& entry) {
    switch (entry.kind) {
      case ControlKind::Button:
        return new QPushButton(QString::fromUtf8(entry.text), this);
      case ControlKind::TextBox:
        return new QLineEdit(QStringLiteral("CZ"), this);
      case ControlKind::MultiLineTextBox: {
        auto* box = new QPlainTextEdit(this);
        box->setReadOnly(true);
        return box;
      }
      case ControlKind::PictureBox:
        break;
    }
    auto* box = new QFrame(this);
    box->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    if (entry.whiteBackground) {
      QPalette palette = box->palette();
      palette.setColor(QPalette::Window, Qt::white);
      box->setPalette(palette);
      box->setAutoFillBackground(true);
    }
    return box;
  }
};

}  // namespace velmora::bench
