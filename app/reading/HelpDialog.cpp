// SPDX-License-Identifier: Apache-2.0
#include "app/reading/HelpDialog.h"

#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <cmath>
#include <string>

#include "Version.h"
#include "draw/BranchGlyphs.h"
#include "draw/CxWorldPanel.h"
#include "draw/CzWorldPanel.h"
#include "draw/MarkedState.h"
#include "draw/PictureBoxes.h"
#include "draw/ViewArrows.h"
#include "export/TextExport.h"
#include "render/PictureImage.h"
#include "render/QPainterSurface.h"
#include "sim/CxCircuit.h"
#include "sim/CzCircuit.h"

namespace velmora {

namespace {

// The help's examples show the run with marked state 0: basis state 00, minus on the first qubit.
constexpr Integer kExampleMarkedState = 0;
// Panels drawn nearer the top than on the strip, so that their pictures waste no space.
constexpr Integer kPictureTop = 350;
constexpr int kPanelHeight = 1360;
// Pictures drawn larger than on the window, to be looked at closely: panels a little, single
// arrows and the small pictures more.
constexpr double kPanelZoom = 1.25;
constexpr double kArrowZoom = 2;
constexpr double kSmallZoom = 1.5;

struct Picture {
  const char* name;
  RecordingSurface ops;
  QSize size;  // logical pixels, before the zoom
  double zoom = kPanelZoom;
  QColor background = Qt::white;
};

WorldStripState PanelAtTop(Integer panelIndex) {
  WorldStripState strip;
  strip.panelLeft = 500;
  strip.panelScale = 6000;
  strip.panelTop = kPictureTop;
  strip.panelIndex = panelIndex;
  return strip;
}

QSize Twips(int width, int height) {
  return {width / kTwipsPerPixel, height / kTwipsPerPixel};
}

std::vector<Picture> DrawPictures(QColor face) {
  const CzWorldCodes cz = CzWorldsFor(kExampleMarkedState);
  const CxWorldCodes cx = CxWorldsFor(kExampleMarkedState);

  std::vector<Picture> pictures(6);
  pictures[0].name = "cz-world";
  WorldStripState strip = PanelAtTop(0);
  DrawCzWorldPanel(pictures[0].ops, strip, 0, cz);
  pictures[0].size = Twips(6800, kPanelHeight);

  pictures[1].name = "arrows";
  strip = PanelAtTop(0);
  strip.metrics = ComputePanelMetrics(strip.panelTop, strip.panelScale);
  strip.panelLeft = 300;
  for (Byte code = 1; code <= 4; ++code) {
    DrawQubitGlyphs(pictures[1].ops, strip, code, 0, static_cast<Integer>((code - 1) * 600));
  }
  pictures[1].size = Twips(2400, 420);
  pictures[1].zoom = kArrowZoom;

  pictures[2].name = "cx-world";
  strip = PanelAtTop(0);
  DrawCxWorldPanel(pictures[2].ops, strip, cx);
  pictures[2].size = Twips(8850, kPanelHeight);

  pictures[3].name = "cz-world-3";
  strip = PanelAtTop(3);
  DrawCzWorldPanel(pictures[3].ops, strip, 0, cz);
  pictures[3].size = Twips(6800, kPanelHeight);

  pictures[4].name = "marked-state";
  DrawMarkedState(pictures[4].ops, kExampleMarkedState);
  pictures[4].size = Twips(kMarkedBox.widthTwips, kMarkedBox.heightTwips);
  pictures[4].background = face;
  pictures[4].zoom = kSmallZoom;

  pictures[5].name = "view";
  DrawCzCircuitView(pictures[5].ops, 1);
  pictures[5].size = Twips(kViewBox.widthTwips, kViewBox.heightTwips);
  pictures[5].background = face;
  pictures[5].zoom = kSmallZoom;
  return pictures;
}

QString ExampleTable() {
  QString text =
      QString::fromStdString(StateTableText(ExportRequest::Circuit::Cz, kExampleMarkedState));
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return text.toHtmlEscaped();
}

QString Image(const Picture& picture, const QString& alt) {
  return QStringLiteral("<p><img src=\"velmora:%1\" width=\"%2\" height=\"%3\" alt=\"%4\"></p>")
      .arg(QLatin1String(picture.name))
      .arg(std::lround(picture.size.width() * picture.zoom))
      .arg(std::lround(picture.size.height() * picture.zoom))
      .arg(alt.toHtmlEscaped());
}

QString PageHtml(const std::vector<Picture>& p) {
  const QString minus = QStringLiteral("\u2212");
  QString html;
  html +=
      QStringLiteral(
          "<h2>Reading Velmora</h2>"
          "<p>Velmora runs one iteration of Grover's search for a marked basis state on two "
          "qubits. It keeps no amplitudes: every branch of every Hadamard gate is followed as a "
          "separate <b>world</b>, and each world records, at every stage of the circuit, the value "
          "(0 or 1) and the sign (+ or %1) of both qubits. Adding up the signs of the worlds that "
          "end in the same basis state gives that state's amplitude.</p>")
          .arg(minus);

  html += QStringLiteral(
      "<h3>A world</h3>"
      "<p>Each panel of the large picture is one world: two wires, the first qubit above and "
      "the second below, the gates in grey boxes, and the qubits' values as arrows at every "
      "stage, read from left to right. The picture shows four worlds at a time, one under "
      "the other.</p>");
  html += Image(p[0], QStringLiteral("A CZ world panel: world 0 of the run with marked state 00"));

  html += QStringLiteral(
      "<h3>Reading an arrow</h3>"
      "<p>An <b>up</b> arrow is the value 0, a <b>down</b> arrow the value 1. A plain black "
      "arrow has a plus sign; a <b>bold blue</b> arrow carries a minus sign. From the left: "
      "0 plus, 0 minus, 1 plus, 1 minus. The sign of a world at a stage is the product of its "
      "two qubits' signs: one bold arrow makes the world negative, two make it positive "
      "again.</p>");
  html += Image(p[1], QStringLiteral("Four arrows: up plain, up bold blue, down plain, down "
                                     "bold blue"));

  html += QStringLiteral(
      "<h3>The stages of a CZ panel</h3>"
      "<p>Gates H H | X X | CZ | X X | H H, nine stages of arrows:</p><table cellpadding=\"2\">"
      "<tr><td><b>0</b></td><td>the world's input, after the oracle made the marked state "
      "negative;</td></tr>"
      "<tr><td><b>1</b></td><td>after the first Hadamard on both qubits (this world's "
      "branch);</td></tr>"
      "<tr><td><b>2</b></td><td>after X (NOT) on both qubits;</td></tr>"
      "<tr><td><b>3</b></td><td>after CZ: when both qubits are 1, the second qubit's sign "
      "flips;</td></tr>"
      "<tr><td><b>4</b></td><td>after X on both qubits again;</td></tr>"
      "<tr><td><b>5&ndash;8</b></td><td>the four branches of the last Hadamard, ending in 00, "
      "01, 10 and 11.</td></tr>"
      "</table><p>A CZ run has 16 worlds: 4 input states times 4 branches of the first "
      "Hadamard. Below, world 3 of the same run.</p>");
  html += Image(p[3], QStringLiteral("A CZ world panel: world 3"));

  html += QStringLiteral(
      "<h3>The stages of a CX panel</h3>"
      "<p>Gates H H | X X | H on the second qubit | CX | H on the second qubit | X X | H H, "
      "eleven stages: the input; after the first Hadamard; after X; after H on the second "
      "qubit; after CX (when the first qubit is 1, the second qubit's value flips); after the "
      "second H on the second qubit; after the second X; and the four end branches 00, 01, "
      "10 and 11. The two extra Hadamards split every world twice more: a CX run has 64 "
      "worlds.</p>");
  html += Image(p[2], QStringLiteral("A CX world panel: world 0 of the run with marked state 00"));

  html +=
      QStringLiteral(
          "<h3>The table</h3>"
          "<p>The text at the top has one <b>line</b> per end state: 00, 01, 10, 11. A line holds "
          "one sign (1 or %1) per world: the sign of that world's end branch that ends in the "
          "line's state. The signs come in <b>groups</b> of four worlds, in the order of the views "
          "(for CZ, one group per input state; for CX, one per input state and first branch). The "
          "last number of a line is the <b>sum</b> of its signs. Divided by 8 for CZ, or by 16 for "
          "CX, it is the state's amplitude after the search iteration, and the amplitude squared "
          "is the probability of measuring that state. The marked state's line sums to \u22128 "
          "(\u221216 for CX): amplitude \u22121, probability 1. The other lines sum to 0.</p>"
          "<pre>%2</pre><p>(The CZ table of marked state 00. Hover over a line of the table, or "
          "over "
          "an arrow or a gate, for what it shows.)</p>")
          .arg(minus, ExampleTable());

  html += QStringLiteral(
      "<h3>The marked state and the view</h3>"
      "<p>The small picture beside the buttons shows the marked state as two arrows, the "
      "first qubit on the left; the bold blue one carries the oracle's minus sign. The picture "
      "below it shows which group of worlds is on view.</p><p>");
  html += Image(p[4], QStringLiteral("The marked state 00, minus on the first qubit"))
              .replace(QStringLiteral("</p>"), QString())
              .replace(QStringLiteral("<p>"), QString());
  html += QStringLiteral("&nbsp;&nbsp;&nbsp;");
  html += Image(p[5], QStringLiteral("The view of input state 01"))
              .replace(QStringLiteral("</p>"), QString())
              .replace(QStringLiteral("<p>"), QString());
  html += QStringLiteral("</p>");

  html += QStringLiteral(
      "<h3>Steps</h3><ol>"
      "<li><b>Choose the circuit</b> (CZ回路 か CX回路 を選択, Select CZ or CX circuit): the box "
      "beside it shows CZ or CX.</li>"
      "<li><b>Choose the marked state</b> (マイナスにするビットを選択, Select negative "
      "bit): each press steps to the next of eight choices, four basis states times the "
      "qubit that carries the minus sign.</li>"
      "<li><b>Execute</b> (実行): the table and the first four worlds appear.</li>"
      "<li><b>Step through the views</b> (表示する回路を選択, Select circuit to show): the next "
      "four worlds, 4 views for CZ and 16 for CX.</li></ol>"
      "<h3>Keys</h3><p>F1 opens this help; Ctrl+Q closes the window. A right click on the "
      "window's background, or the Menu key or Shift+F10 on a button, opens a menu with this "
      "help, the About box and the choice of English captions (also <tt>velmora --language "
      "en</tt>). On the table and the pictures, the same keys open their copy and save menus."
      "</p>");
  html += QObject::tr(
      "<p><b>Zoom:</b> Ctrl++ (or Ctrl+=) and Ctrl+- make the whole window larger or smaller in "
      "steps from 75 % to 300 %, Ctrl+0 returns to 100 %; the window's menu has them under "
      "Zoom, and <tt>velmora --zoom 150</tt> opens at 150 %. On a screen too small for 100 % "
      "the window opens at the largest step that fits. <b>F11</b> is presentation mode: the "
      "window fills the screen at the largest step that fits; Escape or F11 leaves it. "
      "<tt>QT_SCALE_FACTOR=1.5</tt> enlarges the window by a factor as well, on top of the "
      "zoom.</p>"
      "<p><b>A lesson from the keyboard or a presenter's remote</b>, once a run is on display: "
      "Page Down, Right, or Space on the world strip shows the next view; Page Up or Left the "
      "view before; Home the first view. These keys never run the circuit; before a run they "
      "do nothing.</p>");
  return html;
}

}  // namespace

HelpDialog::HelpDialog(QWidget* parent, double windowZoom)
    : QDialog(parent), page_(new QTextBrowser(this)), windowZoom_(windowZoom) {
  setObjectName(QStringLiteral("Help"));
  setWindowTitle(QStringLiteral("Velmora Help"));
  setAccessibleName(QStringLiteral("Velmora Help"));
  page_->setObjectName(QStringLiteral("HelpPage"));
  page_->setAccessibleName(QStringLiteral("Help text"));
  page_->setOpenLinks(false);

  const QColor face = palette().color(QPalette::Window);
  const double ratio = devicePixelRatioF();
  const std::vector<Picture> pictures = DrawPictures(face);
  for (const Picture& picture : pictures) {
    QImage image =
        RenderPicture(picture.ops.Ops(), picture.background, picture.size,
                      picture.zoom * windowZoom_ * ratio);
    image.setDevicePixelRatio(ratio);
    page_->document()->addResource(QTextDocument::ImageResource,
                                   QUrl(QStringLiteral("velmora:") + QLatin1String(picture.name)),
                                   image);
  }
  page_->setHtml(PageHtml(pictures));

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  QPushButton* about =
      buttons->addButton(QStringLiteral("&About Velmora"), QDialogButtonBox::ActionRole);
  connect(about, &QPushButton::clicked, this, &HelpDialog::AboutRequested);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(page_);
  layout->addWidget(buttons);
  resize(800, 640);
  page_->setFocus();
}

void ShowAbout(QWidget* parent) {
  auto* box = new QMessageBox(parent);
  box->setObjectName(QStringLiteral("About"));
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setWindowTitle(QStringLiteral("About Velmora"));
  box->setIcon(QMessageBox::Information);
  box->setTextFormat(Qt::RichText);
  box->setText(QStringLiteral("<h3>Velmora %1</h3>").arg(QLatin1String(kVersion)));
  box->setInformativeText(QStringLiteral(
      "<p>Teaches one iteration of Grover's search on two qubits by following every Hadamard "
      "branch as a separate world and adding up the worlds' signs.</p>"
      "<p>Licensed under the Apache License, Version 2.0.</p>"));
  box->setStandardButtons(QMessageBox::Close);
  box->setEscapeButton(QMessageBox::Close);
  box->setAccessibleName(QStringLiteral("About Velmora"));
  box->open();
}

}  // namespace velmora
