// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QAction>
#include <QObject>
#include <QString>

#include "export/Handout.h"

class QPagedPaintDevice;

namespace velmora {

class CopyAndSave;
class Form1;

// Print and PDF of the run on display: the handout velmora-export writes, painted by the same
// code. "Print…", "Save handout as PDF…" and "Save worksheet as PDF…" are in the table's and
// the strip's menus; Ctrl+P prints from anywhere in the window. All of them only while a run is
// on display.
class HandoutPrinting : public QObject {
  Q_OBJECT

 public:
  // Made after copy and save, whose menus it adds to.
  HandoutPrinting(Form1& form, CopyAndSave& copying);

  // Enables the items for what is on display now; called after every command.
  void Refresh();
  // Gives the items their texts in the language in use.
  void Retranslate();

  // The run on display, in the language of the window's texts (not of its captions); as a
  // worksheet with its answer key, or the handout.
  HandoutRequest Request(bool worksheet = false) const;

  // The handout on a printer already set up (by the print dialog, or a test). True when every
  // page was painted.
  bool PrintTo(QPagedPaintDevice& printer) const;
  // As PrintTo, on the printer the print dialog set up; a failure is shown in a message box
  // naming on, the printer or the file (PrintedOn). True when printed.
  bool PrintOrSay(QPagedPaintDevice& printer, const QString& on);
  // The handout as a PDF at path, whole or not at all; a failure is shown in a message box
  // naming the file and the reason. True when saved.
  bool SaveHandout(const QString& path, bool worksheet = false);
  QString SuggestedHandoutPath(bool worksheet = false) const;

  // The print module at path, for a program that is not where the install puts it (a test);
  // by default it is found from the program's folder.
  void SetPrintModule(const QString& path) { printModule_ = path; }

  QAction* PrintAction() const { return print_; }
  QAction* SaveAction() const { return save_; }
  QAction* SaveWorksheetAction() const { return saveWorksheet_; }

 private:
  void Print();
  void SaveHandoutAs(bool worksheet);

  Form1& form_;
  QAction* print_ = nullptr;
  QAction* save_ = nullptr;
  QAction* saveWorksheet_ = nullptr;
  QString lastFolder_;  // of this run only
  QString printModule_;
};

}  // namespace velmora
