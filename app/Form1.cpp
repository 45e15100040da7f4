// SPDX-License-Identifier: Apache-2.0
#include "app/Form1.h"

#include <QCoreApplication>
#include <QFont>
#include <QIcon>
#include <QPalette>
#include <QPixmap>
#include <algorithm>
#include <cmath>
#include <string>

#include "app/LessonKeys.h"
#include "app/WindowZoom.h"
#include "draw/PictureBoxes.h"
#include "form/Zoom.h"

namespace velmora {

namespace {

// The window icon, built in: read from a file, the image reader would load every image
// format plugin to find which one reads it.
#include "app/velmora.xpm"

// Positions and sizes are twips; a twip is a fifteenth of a logical pixel at 100 %. LayOut
// places the controls once they all exist.
void Place(QWidget* widget, const ControlLayout& entry) {
  widget->setObjectName(QString::fromLatin1(entry.name));
}

// A disabled text box stays readable: the normal text colour in every colour group.
void KeepTextReadable(QWidget* box) {
  QPalette palette = box->palette();
  for (auto role : {QPalette::Text, QPalette::WindowText}) {
    palette.setColor(QPalette::Disabled, role, palette.color(QPalette::Active, role));
  }
  palette.setColor(QPalette::Disabled, QPalette::Base,
                   palette.color(QPalette::Active, QPalette::Base));
  box->setPalette(palette);
}

// A hidden control exists and is written to, but is never shown or focused.
void Hide(QWidget* widget) {
  widget->setFocusPolicy(Qt::NoFocus);
  widget->hide();
}

// The controls sit at fixed logical pixels, so their text has one size whatever the desktop's
// font (kLayoutFontPixels): at 11 pixels the widest caption, thirteen full-width glyphs, still
// fits its 161-pixel button with the style's margins, and a CX table line fits Text5 with room
// to spare.

// And one face whatever the desktop's language: under a Japanese locale the default face is a
// Japanese one, digits included, whose taller lines push the table's last line out of Text5. So
// digits and Latin text take a Latin face, and the captions one of the Japanese faces that the
// package depends on; a machine with neither still finds the glyphs through the usual fallback.
// At a zoom the size follows, rounded down so that no text outgrows its control.
QFont LayoutFont(int zoom) {
  QFont font;
  QStringList faces;
  for (const char* face : kLayoutFaces) faces.push_back(QString::fromLatin1(face));
  font.setFamilies(faces);
  font.setPixelSize(kLayoutFontPixels * zoom / 100);
  return font;
}

}  // namespace

Form1::Form1(QWidget* parent) : QWidget(parent) {
  BuildControls();
  state.Form_Load();
  windowZoom_ = std::make_unique<WindowZoom>(*this);
  lessonKeys_ = std::make_unique<LessonKeys>(*this);
}

Form1::~Form1() = default;

void Form1::BuildControls() {
  setWindowTitle(QString::fromUtf8(kWindowCaption));
  setFont(LayoutFont(zoom_));
  setWindowIcon(QIcon(QPixmap(velmora_xpm)));

  // The boxes start empty: the state's first command writes every text (ShowState), and a text
  // given here would be laid out three times as the box is made, only to be replaced.
  auto lineEdit = [this](Control control) {
    auto* box = new QLineEdit(this);
    Place(box, LayoutOf(control));
    return box;
  };
  // A caption in English while the captions' translation is installed. Return and Enter press
  // the focused button, as Space does: in a window that is not a dialog only an auto-default
  // button takes them.
  auto button = [this](Control control) {
    const ControlLayout& entry = LayoutOf(control);
    auto* b = new QPushButton(QCoreApplication::translate("Form1", entry.text), this);
    b->setAutoDefault(true);
    Place(b, entry);
    return b;
  };
  const QColor face = palette().color(QPalette::Window);
  auto picture = [this, face](Control control) {
    const ControlLayout& entry = LayoutOf(control);
    auto* box = new PictureBox(entry.whiteBackground ? QColor(Qt::white) : face, this);
    Place(box, entry);
    return box;
  };

  Text1 = lineEdit(Control::Text1);
  Text2 = lineEdit(Control::Text2);
  Text3 = lineEdit(Control::Text3);
  Text4 = lineEdit(Control::Text4);
  Picture2 = picture(Control::Picture2);
  Command9 = button(Control::Command9);
  Command16 = button(Control::Command16);
  Picture1 = picture(Control::Picture1);
  Text5 = new MultiLineTextBox(this);
  Place(Text5, LayoutOf(Control::Text5));
  Command1 = button(Control::Command1);
  Picture4 = picture(Control::Picture4);
  Command15 = button(Control::Command15);
  Text7 = lineEdit(Control::Text7);
  Command2 = button(Control::Command2);
  Text6 = lineEdit(Control::Text6);

  LayOut();

  for (const ControlLayout& entry : kControls) {
    QWidget* widget = Widget(entry.control);
    if (!entry.visible) Hide(widget);
    if (entry.kind == ControlKind::PictureBox) widget->setFocusPolicy(Qt::NoFocus);
  }
  // Text5 stays enabled, read-only, so that a screen reader reaches the table.
  Text6->setEnabled(LayoutOf(Control::Text6).enabled);
  KeepTextReadable(Text6);

  for (std::size_t i = 0; i + 1 < kControls.size(); ++i) {
    setTabOrder(Widget(kControls[i].control), Widget(kControls[i + 1].control));
  }

  for (const ControlLayout& entry : kControls) {
    if (entry.kind != ControlKind::Button) continue;
    connect(static_cast<QPushButton*>(Widget(entry.control)), &QPushButton::clicked, this,
            [this, control = entry.control] { state.Click(control); });
  }
  state.OnCommandDone([this] {
    ShowState();
    emit CommandDone();
  });
}

void Form1::SetZoom(int percent) {
  if (!IsZoom(percent) || percent == zoom_) return;
  zoom_ = percent;
  setFont(LayoutFont(zoom_));
  LayOut();
}

void Form1::SetCentred(bool on) {
  centred_ = on;
  if (on) {
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  }
  LayOut();
}

void Form1::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (centred_) LayOut();
}

// A centring offset moved, by less than the ratio's denominator, to one that is a whole number
// of device pixels: at ratio 1.5 an odd offset would put every control's frame between device
// pixels, where its edges drop out. The window's own layout starts on whole ones.
int Form1::DeviceAligned(int offset) const {
  const double ratio = devicePixelRatioF();
  for (int step = 0; step <= 8; ++step) {
    for (const int candidate : {offset - step, offset + step}) {
      const double device = candidate * ratio;
      if (candidate >= 0 && std::abs(device - std::round(device)) < 1e-6) return candidate;
    }
  }
  return offset;
}

// The window takes its client area's size at the zoom; centred, the controls sit in the middle
// of whatever size it has.
void Form1::LayOut() {
  const QSize client(ZoomedPixels(kClientWidth, zoom_), ZoomedPixels(kClientHeight, zoom_));
  QPoint offset;
  if (centred_) {
    offset = QPoint(DeviceAligned(std::max(0, (width() - client.width()) / 2)),
                    DeviceAligned(std::max(0, (height() - client.height()) / 2)));
  } else {
    setFixedSize(client);
    // The fixed size is also the base that a window manager's resize steps count from: at a
    // scale like 1.5 a step is 2 device pixels, which from a base of 0 would round an odd
    // width down (openbox does, leaving full screen).
    setBaseSize(client);
  }
  for (const ControlLayout& entry : kControls) {
    QRect at(ZoomedPixels(entry.left, zoom_), ZoomedPixels(entry.top, zoom_),
             ZoomedPixels(entry.width, zoom_), ZoomedPixels(entry.height, zoom_));
    if (entry.kind == ControlKind::PictureBox) {
      const QSize picture(entry.width / kTwipsPerPixel - 2 * kPictureFramePixels,
                          entry.height / kTwipsPerPixel - 2 * kPictureFramePixels);
      // Below 100 % the rounded box can be a part-pixel short of its picture, which would lose
      // its last column or row under the frame: the box grows by that pixel instead.
      const double zoom = zoom_ / 100.0;
      const auto holding = [zoom](int pixels) {
        return static_cast<int>(std::ceil(pixels * zoom)) + 2 * kPictureFramePixels;
      };
      at.setWidth(std::max(at.width(), holding(picture.width())));
      at.setHeight(std::max(at.height(), holding(picture.height())));
      static_cast<PictureBox*>(Widget(entry.control))->SetZoom(zoom, picture);
    }
    Widget(entry.control)->setGeometry(at.translated(offset));
  }
}

QWidget* Form1::Widget(Control control) const {
  QWidget* const widgets[] = {Text1,    Text2,     Text3,    Text4,    Picture2,
                              Command9, Command16, Picture1, Text5,    Command1,
                              Picture4, Command15, Text7,    Command2, Text6};
  return widgets[IndexOf(control)];
}

void Form1::ShowState() {
  for (const ControlLayout& entry : kControls) {
    const std::string& text = state[entry.control].text;
    if (entry.kind == ControlKind::TextBox) {
      auto* box = static_cast<QLineEdit*>(Widget(entry.control));
      if (box->text().toStdString() != text) box->setText(QString::fromStdString(text));
    } else if (entry.kind == ControlKind::MultiLineTextBox) {
      if (Text5->Text() != text) Text5->SetText(text);
    } else if (entry.kind == ControlKind::PictureBox) {
      static_cast<PictureBox*>(Widget(entry.control))->Show(*state.PictureOf(entry.control));
    }
  }
  // Buttons turned on first: focus on one that goes off moves to the one turned on, the button
  // that the next step uses, not along the tab chain to whatever comes next.
  QPushButton* turnedOn = nullptr;
  for (const ControlLayout& entry : kControls) {
    if (entry.kind != ControlKind::Button || !state[entry.control].enabled) continue;
    auto* button = static_cast<QPushButton*>(Widget(entry.control));
    if (!button->isEnabled()) {
      button->setEnabled(true);
      turnedOn = button;
    }
  }
  for (const ControlLayout& entry : kControls) {
    if (entry.kind != ControlKind::Button || state[entry.control].enabled) continue;
    auto* button = static_cast<QPushButton*>(Widget(entry.control));
    if (!button->isEnabled()) continue;
    if (turnedOn && focusWidget() == button) turnedOn->setFocus(Qt::TabFocusReason);
    button->setEnabled(false);
  }
  canvas = state.canvas == &state.Picture1   ? Picture1
           : state.canvas == &state.Picture2 ? Picture2
           : state.canvas == &state.Picture4 ? Picture4
                                             : nullptr;
}

}  // namespace velmora
