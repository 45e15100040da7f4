// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QDialog>
#include <QObject>
#include <QPointer>

#include "app/reading/HelpDialog.h"
#include "app/reading/Language.h"

class QMenu;

namespace velmora {

class Explanations;
class Form1;

// What helps a reader of the window without changing it: explanations on hover, the help page
// (F1) and the About box, the window's language, Ctrl+Q, and the menu on the window's background
// that offers them.
class ReadingAids : public QObject {
  Q_OBJECT

 public:
  explicit ReadingAids(Form1& form);

  WindowLanguage& Translation() { return *language_; }
  // Opens the help page, or raises it when it is open.
  HelpDialog* ShowHelp();
  HelpDialog* Help() const { return help_; }
  // Opens the About box over the help when the help is on screen, else over the window; raises
  // the one already open when it is over the same.
  QDialog* ShowAbout();
  QDialog* About() const { return about_; }
  // The background menu, built afresh: Help, About, the other language, Quit.
  QMenu* CreateBackgroundMenu(QWidget* parent);

 signals:
  // A text for a screen reader to say now, from the help.
  void Said(const QString& text);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CloseAbout();

  Form1& form_;
  WindowLanguage* language_;
  Explanations* explanations_;
  QPointer<HelpDialog> help_;
  QPointer<QDialog> about_;
};

}  // namespace velmora
