// SPDX-License-Identifier: Apache-2.0
// velmora-print: the print dialog and the printer, loaded by PrintWithDialog (PrintJob.h) the
// first time a user prints.
#include <QPrintDialog>
#include <QPrinter>
#include <type_traits>

#include "app/copying/PrintJob.h"
#include "app/copying/PrintTarget.h"

extern "C" Q_DECL_EXPORT bool VelmoraPrintWithDialog(const velmora::PrintJob* job) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageSize(job->pageSize);
  printer.setDocName(job->documentName);
  QPrintDialog dialog(&printer, job->parent);
  dialog.setWindowTitle(job->title);
  if (dialog.exec() != QDialog::Accepted) return false;
  return job->print(printer, velmora::PrintedOn(printer));
}

// The loader checks the entry's type against this one.
static_assert(std::is_same_v<decltype(&VelmoraPrintWithDialog), velmora::PrintEntry>);
