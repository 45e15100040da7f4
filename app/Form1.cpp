// SPDX-License-Identifier: Apache-2.0
#include "app/Form1.h"

#include <QFont>
#include <QIcon>
#include <QPalette>
#include <QPixmap>
#include <string>

#include "app/access/Accessibility.h"
#include "app/copying/CopyAndSave.h"
#include "app/reading/ReadingAids.h"
#include "draw/MarkedState.h"
#include "draw/ViewArrows.h"
#include "sim/CxCircuit.h"
#include "sim/CzCircuit.h"
#include "sim/Realign.h"
#include "sim/StateTable.h"

namespace velmora {

namespace {

// The window icon, built in: read from a file, the image reader would load every image
// format plugin to find which one reads it.
#include "app/velmora.xpm"

constexpr int kClientWidth = 19350;
constexpr int kClientHeight = 8760;

QString Decimal(int value) {
  return QString::number(value);
}

// Positions and sizes are twips; a twip is a fifteenth of a logical pixel.
void Place(QWidget* widget, const char* name, int left, int top, int width, int height) {
  widget->setObjectName(QString::fromLatin1(name));
  widget->setGeometry(left / kTwipsPerPixel, top / kTwipsPerPixel, width / kTwipsPerPixel,
                      height / kTwipsPerPixel);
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

// A hidden control exists and is written to, but is never shown or focused, and assistive tools
// do not see it.
void Hide(QWidget* widget) {
  widget->setFocusPolicy(Qt::NoFocus);
  widget->hide();
  KeepFromAssistiveTools(widget);
}

// The controls sit at fixed logical pixels, so their text has one size whatever the desktop's
// font: at 11 pixels the widest caption, thirteen full-width glyphs, still fits its 161-pixel
// button with the style's margins, and a CX table line fits Text5 with room to spare. Only the
// size is set; the family stays the default one, through which the Japanese glyphs are found.
constexpr int kLayoutFontPixels = 11;

QFont LayoutFont() {
  QFont font;
  font.setPixelSize(kLayoutFontPixels);
  return font;
}

// Turns `off` off and `on` on. Focus on `off` would move along the tab chain to whatever button
// comes next, where a second key press does something else; it goes to `on`, the button that the
// next step uses.
void HandOver(QPushButton* off, QPushButton* on) {
  on->setEnabled(true);
  if (off->window()->focusWidget() == off) on->setFocus(Qt::TabFocusReason);
  off->setEnabled(false);
}

}  // namespace

Form1::Form1(QWidget* parent) : QWidget(parent) {
  BuildControls();
  Form_Load();
  InstallReadingAids(*this);
}

void Form1::BuildControls() {
  InstallAccessibleInterfaces();
  setWindowTitle(QStringLiteral("Velmora Ver1.0"));
  setFont(LayoutFont());
  setWindowIcon(QIcon(QPixmap(velmora_xpm)));
  setFixedSize(kClientWidth / kTwipsPerPixel, kClientHeight / kTwipsPerPixel);

  auto lineEdit = [this](const char* name, int left, int top, int width, int height) {
    auto* box = new QLineEdit(QString::fromLatin1(name), this);
    Place(box, name, left, top, width, height);
    return box;
  };
  auto button = [this](const char* name, const char* caption, int left, int top, int width,
                       int height) {
    auto* b = new QPushButton(QString::fromUtf8(caption), this);
    Place(b, name, left, top, width, height);
    return b;
  };
  auto picture = [this](const char* name, QColor background, int left, int top, int width,
                        int height) {
    auto* box = new PictureBox(background, this);
    Place(box, name, left, top, width, height);
    return box;
  };
  const QColor face = palette().color(QPalette::Window);

  Text1 = lineEdit("Text1", 15000, 5280, 615, 270);
  Text2 = lineEdit("Text2", 15000, 5640, 615, 270);
  Text3 = lineEdit("Text3", 15000, 6000, 615, 270);
  Text4 = lineEdit("Text4", 15000, 6360, 615, 270);
  Picture2 = picture("Picture2", Qt::white, 120, 1440, 9135, 6975);
  Command9 = button("Command9", "test", 15720, 5280, 615, 255);
  Command16 = button("Command16", "マイナスにするビットを選択", 10200, 2040, 2415, 375);
  Picture1 = picture("Picture1", face, 9360, 2040, 495, 1095);
  Text5 = new MultiLineTextBox(this);
  Text5->SetText("Text5");
  Place(Text5, "Text5", 120, 120, 18975, 1095);
  Command1 = button("Command1", "CZ回路 か CX回路 を選択", 10200, 1440, 2415, 375);
  Picture4 = picture("Picture4", face, 9360, 3360, 735, 1215);
  Command15 = button("Command15", "表示する回路を選択", 10200, 3360, 2295, 495);
  Text7 = lineEdit("Text7", 15000, 6720, 615, 270);
  Command2 = button("Command2", "実行", 10200, 2520, 855, 375);
  Text6 = lineEdit("Text6", 9360, 1440, 615, 375);

  for (QWidget* hidden : {static_cast<QWidget*>(Text1), static_cast<QWidget*>(Text2),
                          static_cast<QWidget*>(Text3), static_cast<QWidget*>(Text4),
                          static_cast<QWidget*>(Command9), static_cast<QWidget*>(Text7)}) {
    Hide(hidden);
  }
  Text6->setEnabled(false);
  KeepTextReadable(Text6);
  AnnounceAsDisplay(Text6);
  for (QWidget* pictureBox : {static_cast<QWidget*>(Picture1), static_cast<QWidget*>(Picture2),
                              static_cast<QWidget*>(Picture4)}) {
    pictureBox->setFocusPolicy(Qt::NoFocus);
  }

  const QWidget* const tabOrder[] = {Text1,    Text2,     Text3,    Text4,    Picture2,
                                     Command9, Command16, Picture1, Text5,    Command1,
                                     Picture4, Command15, Text7,    Command2, Text6};
  for (std::size_t i = 0; i + 1 < std::size(tabOrder); ++i) {
    setTabOrder(const_cast<QWidget*>(tabOrder[i]), const_cast<QWidget*>(tabOrder[i + 1]));
  }

  connect(Command1, &QPushButton::clicked, this, &Form1::Command1_Click);
  connect(Command2, &QPushButton::clicked, this, &Form1::Command2_Click);
  connect(Command9, &QPushButton::clicked, this, &Form1::Command9_Click);
  connect(Command15, &QPushButton::clicked, this, &Form1::Command15_Click);
  connect(Command16, &QPushButton::clicked, this, &Form1::Command16_Click);
  LabelControls(*this);
  copying = new CopyAndSave(*this);
}

void Form1::Form_Load() {
  Command15->setEnabled(false);
  markedState = 7;
  Command16_Click();
  circuitKind = 0;
  Text6->setText(QStringLiteral("CZ"));
  DescribePictures(*this);
}

void Form1::Command16_Click() {
  canvas = Picture1;
  markedState = static_cast<Integer>(markedState == 7 ? 0 : markedState + 1);
  DrawMarkedState();
  HandOver(Command15, Command2);
  Picture2->Cls();
  Picture4->Cls();
  Text5->SetText("");
  DescribePictures(*this);
  copying->Refresh();
}

void Form1::Command1_Click() {
  czViewIndex = 0;
  cxViewIndex = 0;
  circuitKind = static_cast<Byte>(circuitKind == 1 ? 0 : circuitKind + 1);
  Text6->setText(circuitKind == 0 ? QStringLiteral("CZ") : QStringLiteral("CX"));
  Picture2->Cls();
  Picture4->Cls();
  markedState = 7;
  Command16_Click();
  Command15->setEnabled(false);
  Text5->SetText("");
  DescribePictures(*this);
  copying->Refresh();
}

void Form1::Command2_Click() {
  RunSimulation();
  HandOver(Command2, Command15);
  DescribePictures(*this);
  copying->Refresh();
}

void Form1::Command15_Click() {
  if (circuitKind == 0) {
    NextCzCircuitView();
  } else {
    cxViewIndex = static_cast<Integer>(cxViewIndex == 15 ? 0 : cxViewIndex + 1);
    ShowCxCircuitView();
  }
  DrawWorldStrip();
  DescribePictures(*this);
  copying->Refresh();
}

void Form1::Command9_Click() {
  const TokenizerSelfTest result = RunTokenizerSelfTest();
  Text1->setText(Decimal(result.sampleLength));
  Text2->setText(Decimal(result.blankRunCount));
  Text5->SetText(result.pass4Text);
  copying->Refresh();
}

void Form1::RunSimulation() {
  czViewIndex = 3;
  cxViewIndex = 0;
  ShowCxCircuitView();
  if (circuitKind == 0) {
    RunCzCircuit();
    WriteCzStateTable();
  } else {
    RunCxCircuit();
    WriteCxStateTable();
  }
  if (circuitKind == 0) NextCzCircuitView();
  DrawWorldStrip();
}

void Form1::RunCzCircuit() {
  velmora::RunCzCircuit(markedState, czWorldCodes, czStepCodes);
}

void Form1::RunCxCircuit() {
  velmora::RunCxCircuit(markedState, cxWorldCodes, cxStepCodes);
}

void Form1::WriteCzStateTable() {
  Text5->SetText(velmora::WriteCzStateTable(czWorldCodes));
  RealignStateTable();
}

void Form1::WriteCxStateTable() {
  Text5->SetText(velmora::WriteCxStateTable(cxWorldCodes));
}

void Form1::RealignStateTable() {
  const RealignResult result = velmora::RealignStateTable(Text5->Text());
  Text1->setText(Decimal(result.textLength));
  Text2->setText(Decimal(result.blankRunCount));
  Text5->SetText("");
  Text5->SetText(result.text);
}

void Form1::NextCzCircuitView() {
  czViewIndex = static_cast<Integer>(czViewIndex + 1 == 4 ? 0 : czViewIndex + 1);
  Text1->setText(Decimal(czViewIndex));
  canvas = Picture4;
  DrawCzCircuitView(*canvas, czViewIndex);
}

void Form1::ShowCxCircuitView() {
  canvas = Picture4;
  velmora::ShowCxCircuitView(*canvas, cxViewIndex);
}

void Form1::DrawWorldStrip() {
  canvas = Picture2;
  velmora::DrawWorldStrip(*canvas, strip, circuitKind, czViewIndex, cxViewIndex, czWorldCodes,
                          cxWorldCodes);
}

void Form1::DrawMarkedState() {
  velmora::DrawMarkedState(*canvas, markedState);
}

}  // namespace velmora
