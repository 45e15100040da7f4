// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QPageSize>
#include <QPagedPaintDevice>
#include <QString>
#include <QWidget>
#include <functional>

namespace velmora {

// What the print dialog prints. The dialog and the printer are in a module of their own,
// velmora-print, loaded the first time a user prints: the window links no print support, whose
// loading and binding every start would pay for a dialog that most lessons never open.
struct PrintJob {
  QWidget* parent = nullptr;
  QString title;         // the dialog's
  QString documentName;  // also the name the dialog offers for a file
  QPageSize pageSize;
  // Prints on the printer the dialog set up; on names the printer or the file. True when
  // printed.
  std::function<bool(QPagedPaintDevice& printer, const QString& on)> print;
};

// The module's one entry: shows the dialog and, once accepted, prints. False when the dialog was
// cancelled or the print failed.
inline constexpr char kPrintEntry[] = "VelmoraPrintWithDialog";
using PrintEntry = bool (*)(const PrintJob* job);

// Runs the job through the module, loaded on the first call and kept; false with the reason in
// problem when the module cannot be loaded. By default the module is looked for where the
// install puts it, beside the program's folder.
bool PrintWithDialog(const PrintJob& job, QString* problem, const QString& module = {});
// The module's path as installed, relative to the program's folder.
QString InstalledPrintModule();

}  // namespace velmora
