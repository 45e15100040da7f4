// SPDX-License-Identifier: Apache-2.0
#include "app/copying/PrintJob.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace velmora {

// Finds the print module, resolves its entry and hands it the job, keeping entry and path in
// statics so that later calls with the same path skip the loading.
QString InstalledPrintModule() {
  return QStringLiteral(VELMORA_PRINT_MODULE_FROM_PROGRAM);
}

bool PrintWithDialog(const PrintJob& job, QString* problem, const QString& module) {
  static PrintEntry entry = nullptr;
  static QString loadedFrom;
  const QString path = QDir::cleanPath(
      module.isEmpty()
          ? QDir(QCoreApplication::applicationDirPath()).filePath(InstalledPrintModule())
          : module);
  // A failed load leaves entry null, so the next call tries again, even with the same path.
  if (entry == nullptr || path != loadedFrom) {
    // Never unloaded: a QLibrary going out of scope leaves the module loaded.
    QLibrary library(path);
    entry = reinterpret_cast<PrintEntry>(library.resolve(kPrintEntry));
    loadedFrom = path;
    if (entry == nullptr) {
      if (problem != nullptr) *problem = library.errorString();
      return false;
    }
  }
  return entry(&job);
}

}  // namespace velmora
