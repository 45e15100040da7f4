// SPDX-License-Identifier: Apache-2.0
#include "app/copying/HandoutPrinting.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QStandardPaths>

#include "app/Form1.h"
#include "app/copying/CopyAndSave.h"
#include "app/copying/DialogState.h"
#include "app/copying/PrintJob.h"
#include "app/copying/SaveFailure.h"
#include "export/ExportNames.h"
#include "export/Paper.h"

namespace velmora {

namespace {

// Turns the run on display into a handout or worksheet, printed or saved as a PDF. Both ways start
// from Request, which reads the form's state at the time of the call, so no copy of the run is
// kept here. Each menu action leads to a method that opens a dialog, and the chosen printer or
// path then goes to PrintOrSay or SaveHandout, which do the work and report a failure. The folder
// of the last successful save is where the next suggestion starts.
QLatin1String Latin1(std::string_view word) {
  return QLatin1String(word.data(), static_cast<qsizetype>(word.size()));
}

}  // namespace

HandoutPrinting::HandoutPrinting(Form1& form, CopyAndSave& copying) : QObject(&form), form_(form) {
  print_ = new QAction(this);
  save_ = new QAction(this);
  saveWorksheet_ = new QAction(this);
  // Needs all three actions to exist, as it sets the texts of each.
  Retranslate();
  print_->setShortcut(QKeySequence::Print);
  print_->setShortcutContext(Qt::WindowShortcut);
  // A window shortcut works only for an action that belongs to a widget of that window, so the
  // form itself takes it besides the menus.
  form.addAction(print_);
  copying.AddToTableAndStripMenus({print_, save_, saveWorksheet_});
  connect(print_, &QAction::triggered, this, &HandoutPrinting::Print);
  connect(save_, &QAction::triggered, this, [this] { SaveHandoutAs(false); });
  connect(saveWorksheet_, &QAction::triggered, this, [this] { SaveHandoutAs(true); });
  // A new QAction is enabled, so without this the items could be chosen before any run is on
  // display.
  Refresh();
}

void HandoutPrinting::Retranslate() {
  print_->setText(tr("Print…"));
  save_->setText(tr("Save handout as PDF…"));
  print_->setStatusTip(tr("Print the run: its table, sums and every view's strip"));
  save_->setStatusTip(tr("Save the run's handout as a PDF file"));
  saveWorksheet_->setText(tr("Save worksheet as PDF…"));
  saveWorksheet_->setStatusTip(
      tr("Save a worksheet of the run, its answers left blank, with the handout as its key"));
}

void HandoutPrinting::Refresh() {
  const bool shown = form_.RunOnDisplay();
  print_->setEnabled(shown);
  save_->setEnabled(shown);
  saveWorksheet_->setEnabled(shown);
}

HandoutRequest HandoutPrinting::Request(bool worksheet) const {
  HandoutRequest request;
  request.worksheet = worksheet;
  // Kind 0 is Cz; every other value counts as Cx.
  request.circuit =
      form_.circuitKind == 0 ? ExportRequest::Circuit::Cz : ExportRequest::Circuit::Cx;
  request.marked = form_.markedState;
  request.language = form_.TextLanguage();
  return request;
}

bool HandoutPrinting::PrintTo(QPagedPaintDevice& printer) const {
  // Nothing is painted without a run. Request is called with its default, so a printer gets the
  // handout, not the worksheet.
  return form_.RunOnDisplay() && PaintHandout(printer, Request());
}

QString HandoutPrinting::SuggestedHandoutPath(bool worksheet) const {
  QString folder = lastFolder_;
  if (folder.isEmpty())
    folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  // The check also covers a last folder that was deleted after the save.
  if (folder.isEmpty() || !QFileInfo(folder).isDir()) folder = QDir::homePath();
  // Only the circuit and the marked state are read from it, and neither depends on worksheet.
  const HandoutRequest request = Request();
  return QDir(folder).filePath(
      QStringLiteral("velmora-%1-marked%2-%3.pdf")
          .arg(Latin1(ArgumentName(request.circuit)))
          .arg(request.marked)
          .arg(worksheet ? QLatin1String("worksheet") : QLatin1String("handout")));
}

bool HandoutPrinting::SaveHandout(const QString& path, bool worksheet) {
  if (!form_.RunOnDisplay()) return false;
  // The reason when no PDF is made; a failed write replaces it with its own.
  QString problem = tr("the PDF could not be made");
  const auto pdf = HandoutPdf(Request(worksheet), LocalePaper(PaperLocale()));
  if (pdf && WriteForSave(path, QByteArrayView(pdf->data(), qsizetype(pdf->size())),
                          form_.TextLanguage(), &problem)) {
    lastFolder_ = QFileInfo(path).absolutePath();
    return true;
  }
  QMessageBox::warning(&form_, tr("Not saved"),
                       tr("%1 was not saved: %2").arg(QDir::toNativeSeparators(path), problem));
  return false;
}

void HandoutPrinting::SaveHandoutAs(bool worksheet) {
  if (!form_.RunOnDisplay()) return;
  KeepDialogStateToThisRun();
  QFileDialog dialog(&form_, worksheet ? tr("Save worksheet as PDF") : tr("Save handout as PDF"),
                     SuggestedHandoutPath(worksheet));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setNameFilter(tr("PDF document (*.pdf)"));
  // A name typed without a suffix gets this one.
  dialog.setDefaultSuffix(QStringLiteral("pdf"));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  SaveHandout(dialog.selectedFiles().constFirst(), worksheet);
}

void HandoutPrinting::Print() {
  if (!form_.RunOnDisplay()) return;
  PrintJob job;
  job.parent = &form_;
  job.title = tr("Print handout");
  // Drops only the final .pdf, so a name ending in -marked2-handout.pdf becomes one ending in
  // -marked2-handout.
  job.documentName = QFileInfo(SuggestedHandoutPath()).completeBaseName();
  job.pageSize = QPageSize(LocalePaper(PaperLocale()));
  job.print = [this](QPagedPaintDevice& printer, const QString& on) {
    return PrintOrSay(printer, on);
  };
  QString problem;
  // False also means a cancelled dialog or a failed print. Both leave problem empty: the first
  // needs no message, and PrintOrSay has already shown the second.
  if (!PrintWithDialog(job, &problem, printModule_) && !problem.isEmpty()) {
    QMessageBox::warning(&form_, tr("Not printed"),
                         tr("The print dialog could not be opened: %1").arg(problem));
  }
}

bool HandoutPrinting::PrintOrSay(QPagedPaintDevice& printer, const QString& on) {
  if (PrintTo(printer)) return true;
  QMessageBox::warning(&form_, tr("Not printed"),
                       tr("The handout could not be printed on %1.").arg(on));
  return false;
}

}  // namespace velmora
