// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QDir>
#include <QPrinter>
#include <QString>

namespace velmora {

// Where a print goes, as a failure names it: the dialog's "Print to file" sets a file name;
// without one it is a printer.
inline QString PrintedOn(const QPrinter& printer) {
  return printer.outputFileName().isEmpty() ? printer.printerName()
                                            : QDir::toNativeSeparators(printer.outputFileName());
}

}  // namespace velmora
