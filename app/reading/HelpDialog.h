// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QDialog>
#include <QMargins>

class QDialogButtonBox;
class QPushButton;
class QTextBrowser;

namespace velmora {

// How to read the window: worlds, arrows, the stages of both panels, the table and the steps,
// with small pictures drawn as the window draws them. Closed with Escape. H and Shift+H move the
// caret to the next and the previous heading and say it, as a screen reader's browse mode does
// in a web page (a reader has no heading keys for a Qt text).
class HelpDialog : public QDialog {
  Q_OBJECT

 public:
  // The pictures follow the window's zoom, 1 at 100 %, on top of their own enlargement.
  explicit HelpDialog(QWidget* parent, double windowZoom = 1);

  QTextBrowser* Page() const { return page_; }
  double WindowZoom() const { return windowZoom_; }
  // Gives the page and the buttons their texts in the language in use.
  void Retranslate();

 signals:
  void AboutRequested();
  // A text for a screen reader to say now.
  void Said(const QString& text);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void GoToHeading(bool forward);
  QSize OpeningSize(QMargins margins) const;

  QTextBrowser* page_;
  double windowZoom_;
  QDialogButtonBox* buttons_;
  QPushButton* about_;
};

// The About box: version, licence and what the program teaches. Closed with Escape; window-modal
// to `parent`, which must be on screen.
QDialog* ShowAbout(QWidget* parent);

}  // namespace velmora
