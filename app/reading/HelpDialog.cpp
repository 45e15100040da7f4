// SPDX-License-Identifier: Apache-2.0
#include "app/reading/HelpDialog.h"

#include <QCoreApplication>
#include <QScrollBar>

#include <QDialogButtonBox>
#include <QFont>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "Version.h"
#include "app/Form1.h"
#include "app/reading/HelpPage.h"
#include "app/reading/KeyList.h"
#include "draw/BranchGlyphs.h"
#include "draw/CxWorldPanel.h"
#include "draw/CzWorldPanel.h"
#include "draw/MarkedState.h"
#include "draw/PictureBoxes.h"
#include "draw/ViewArrows.h"
#include "export/QtTranslation.h"
#include "export/TextExport.h"
#include "form/Controls.h"
#include "render/PictureImage.h"
#include "render/QPainterSurface.h"
#include "sim/CxCircuit.h"
#include "sim/CzCircuit.h"
#include "text/Announcements.h"
#include "text/HelpPictures.h"

namespace velmora {

namespace {

// The help's examples show the run with marked state 0: basis state 00, minus on the first qubit.
constexpr Integer kExampleMarkedState = 0;

struct Picture {
  const char* name;
  RecordingSurface ops;
  QSize size;  // logical pixels, before the zoom
  double zoom = 1;
  QColor background = Qt::white;
};

// The text layer's pictures of the help, at the window's zoom on top of each one's own
// enlargement.
std::vector<Picture> DrawPictures(QColor face, double windowZoom) {
  std::vector<Picture> pictures;
  for (HelpPicture& help : HelpPictures()) {
    pictures.push_back({help.name.data(), std::move(help.ops),
                        QSize(help.widthTwips / kTwipsPerPixel, help.heightTwips / kTwipsPerPixel),
                        help.zoom * windowZoom, help.onFace ? face : QColor(Qt::white)});
  }
  return pictures;
}

QString ExampleTable() {
  QString text =
      QString::fromStdString(StateTableText(ExportRequest::Circuit::Cz, kExampleMarkedState));
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return text.toHtmlEscaped();
}

QString Image(const Picture& picture, const QString& alt) {
  return QStringLiteral("<img src=\"velmora:%1\" width=\"%2\" height=\"%3\" alt=\"%4\">")
      .arg(QLatin1String(picture.name))
      .arg(std::lround(picture.size.width() * picture.zoom))
      .arg(std::lround(picture.size.height() * picture.zoom))
      .arg(alt.toHtmlEscaped());
}

QString KeysHtml() {
  QString rows;
  for (const KeyUse& use : KeyList()) {
    // An em after the keys: the longest names its keys up to the column's edge.
    rows += QStringLiteral("<tr><td style=\"padding-right: 1em\"><b>%1</b></td><td>%2</td></tr>")
                .arg(ShownKeys(use).toHtmlEscaped(), ShownUse(use).toHtmlEscaped());
  }
  return QStringLiteral("<table cellpadding=\"2\">%1</table>").arg(rows);
}

// The window, when there is one, gives the buttons' captions as it shows them.
QString PageHtml(const std::vector<Picture>& pictures, const QWidget* window) {
  HelpPageParts parts;
  parts.picture = [&pictures](const QString& name, const QString& alt) {
    for (const Picture& picture : pictures) {
      if (name == QLatin1String(picture.name)) return Image(picture, alt);
    }
    return QString();
  };
  parts.table = ExampleTable();
  parts.keys = KeysHtml();
  // A button's caption as the window shows it, named by the button's name.
  parts.caption = [form = qobject_cast<const Form1*>(window)](const QString& button) {
    if (form == nullptr) return QString();
    for (const ControlLayout& entry : kControls) {
      if (entry.kind == ControlKind::Button && button == QLatin1String(entry.name)) {
        return static_cast<const QPushButton*>(form->Widget(entry.control))->text();
      }
    }
    return QString();
  };
  return FillHelpPage(HelpPageTemplate(), parts);
}

}  // namespace

HelpDialog::HelpDialog(QWidget* parent, double windowZoom)
    : QDialog(parent), page_(new QTextBrowser(this)), windowZoom_(windowZoom) {
  setObjectName(QStringLiteral("Help"));
  page_->setObjectName(QStringLiteral("HelpPage"));
  page_->setOpenLinks(false);
  // A caret that the arrows move, so that a screen reader reads the page line by line (a text
  // browser's arrows only scroll).
  page_->setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);

  const QColor face = palette().color(QPalette::Window);
  const double ratio = devicePixelRatioF();
  // Drawn at zoom x ratio and shown at zoom: crisp on every screen.
  for (const Picture& picture : DrawPictures(face, windowZoom_)) {
    QImage image =
        RenderPicture(picture.ops.Ops(), picture.background, picture.size, picture.zoom * ratio);
    image.setDevicePixelRatio(ratio);
    page_->document()->addResource(QTextDocument::ImageResource,
                                   QUrl(QStringLiteral("velmora:") + QLatin1String(picture.name)),
                                   image);
  }

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  buttons_ = buttons;
  about_ = buttons->addButton(QString(), QDialogButtonBox::ActionRole);
  about_->setObjectName(QStringLiteral("AboutButton"));
  connect(about_, &QPushButton::clicked, this, &HelpDialog::AboutRequested);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(page_);
  layout->addWidget(buttons);
  // The page's text grows with the window's zoom, as its pictures do, and the dialog with it,
  // as far as the screen allows; below 100 % it stays at the desktop's size, to be read.
  QFont text = page_->font();
  if (text.pointSizeF() > 0) text.setPointSizeF(text.pointSizeF() * std::max(1.0, windowZoom_));
  page_->setFont(text);
  Retranslate();
  resize(OpeningSize(layout->contentsMargins()));
  page_->installEventFilter(this);
  page_->setFocus();
}

// The size the help opens at: with the window's zoom, as its text (never below the desktop's
// font), and wide enough for the page's widest part that cannot wrap (a key's name, the example
// table, a picture), so that nothing scrolls sideways; all within the screen.
QSize HelpDialog::OpeningSize(QMargins margins) const {
  QSize size = QSize(800, 640) * std::max(1.0, windowZoom_);
  std::unique_ptr<QTextDocument> probe(page_->document()->clone());
  probe->setDefaultFont(page_->font());
  probe->setTextWidth(1);
  const int around = 2 * page_->frameWidth() + page_->verticalScrollBar()->sizeHint().width() +
                     margins.left() + margins.right();
  size.setWidth(std::max(size.width(), static_cast<int>(std::ceil(probe->idealWidth())) + around));
  if (const QScreen* screen = parentWidget() != nullptr ? parentWidget()->screen() : nullptr) {
    size = size.boundedTo(screen->availableGeometry().size());
  }
  return size;
}

bool HelpDialog::eventFilter(QObject* watched, QEvent* event) {
  if (watched == page_ && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    if (key->key() == Qt::Key_H &&
        (modifiers == Qt::NoModifier || modifiers == Qt::ShiftModifier)) {
      GoToHeading(modifiers == Qt::NoModifier);
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void HelpDialog::GoToHeading(bool forward) {
  const QTextDocument* document = page_->document();
  const QTextBlock here = page_->textCursor().block();
  const auto step = [forward](const QTextBlock& block) {
    return forward ? block.next() : block.previous();
  };
  // From the caret's block on, round the end of the page to its other end.
  QTextBlock block = step(here);
  for (int seen = 0; seen < document->blockCount(); ++seen, block = step(block)) {
    if (!block.isValid()) block = forward ? document->firstBlock() : document->lastBlock();
    if (block.blockFormat().headingLevel() > 0) break;
  }
  if (!block.isValid() || block.blockFormat().headingLevel() == 0) return;
  QTextCursor cursor(block);
  page_->setTextCursor(cursor);
  page_->ensureCursorVisible();
  emit Said(FromText(AnnounceHeading(InstalledTranslation(), block.text().toStdString())));
}

void HelpDialog::Retranslate() {
  setWindowTitle(tr("Velmora Help"));
  setAccessibleName(tr("Velmora Help"));
  page_->setAccessibleName(tr("Help text"));
  about_->setText(tr("&About Velmora"));
  // Qt's own button takes its text from Qt's translation when it is made.
  buttons_->setStandardButtons(QDialogButtonBox::NoButton);
  buttons_->setStandardButtons(QDialogButtonBox::Close);
  const int scrolled = page_->verticalScrollBar()->value();
  // The pictures' sizes and names; their images were added once, in any language.
  page_->setHtml(
      PageHtml(DrawPictures(palette().color(QPalette::Window), windowZoom_), parentWidget()));
  page_->verticalScrollBar()->setValue(scrolled);
}

QDialog* ShowAbout(QWidget* parent) {
  auto* box = new QMessageBox(parent);
  box->setObjectName(QStringLiteral("About"));
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setWindowTitle(HelpDialog::tr("About Velmora"));
  box->setIcon(QMessageBox::Information);
  box->setTextFormat(Qt::RichText);
  box->setText(HelpDialog::tr("<h3>Velmora %1</h3>").arg(QLatin1String(kVersion)));
  box->setInformativeText(HelpDialog::tr(
      "<p>Teaches one iteration of Grover's search on two qubits by following every Hadamard "
      "branch as a separate world and adding up the worlds' signs.</p>"
      "<p>Licensed under the Apache License, Version 2.0.</p>"));
  box->setStandardButtons(QMessageBox::Close);
  box->setEscapeButton(QMessageBox::Close);
  box->setAccessibleName(HelpDialog::tr("About Velmora"));
  box->open();
  return box;
}

}  // namespace velmora
