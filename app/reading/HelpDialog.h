// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QDialog>

class QTextBrowser;

namespace velmora {

// How to read the window: worlds, arrows, the stages of both panels, the table and the steps,
// with small pictures drawn as the window draws them. Closed with Escape.
class HelpDialog : public QDialog {
  Q_OBJECT

 public:
  explicit HelpDialog(QWidget* parent);

  QTextBrowser* Page() const { return page_; }

 signals:
  void AboutRequested();

 private:
  QTextBrowser* page_;
};

// The About box: version, licence and what the program teaches. Closed with Escape.
void ShowAbout(QWidget* parent);

}  // namespace velmora
