// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QObject>
#include <QPlainTextEdit>
#include <QString>

#include "text/Announcements.h"

namespace velmora {

class Form1;

// Tells a screen reader what a command did. Qt here sends a changed name or description in a
// form the reader cannot speak, so each announcement is a notification of the window that
// appears with the text as its name (readers speak a notification when it appears); where Qt has
// an announcement event, that is sent instead. Nothing on screen changes.
class Announcer : public QObject {
  Q_OBJECT

 public:
  explicit Announcer(Form1& form);

  // Announces what the last command changed, if a reader would hear it; called after every
  // command.
  void CommandDone();
  // Takes the state as it is now without a word, as after a change of language.
  void Rebase();
  // Says the header of each line of the table that the caret moves onto while the table has the
  // focus, and of the caret's line when the table gains the focus; set up once.
  void FollowTable();
  // Says a text now.
  void Announce(const QString& text);

  // The last text announced, for tests.
  QString Last() const { return last_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void AnnounceTableLine();

  Form1& form_;
  QObject* notification_;
  ShownChoices shown_;
  QString last_;
  int tableLine_ = 0;
  // The table box, held apart from the window: its events come while the window is being
  // destroyed, when the window is a Form1 no longer.
  QPlainTextEdit* table_ = nullptr;
};

}  // namespace velmora
