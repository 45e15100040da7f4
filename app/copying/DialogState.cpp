// SPDX-License-Identifier: Apache-2.0
#include "app/copying/DialogState.h"

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <memory>

namespace velmora {

void KeepDialogStateToThisRun() {
  static const bool moved = [] {
    // QDir::tempPath() is empty for a TMPDIR that does not exist: a folder made from it would
    // land in /.
    const QString temp = QDir::tempPath();
    static const std::unique_ptr<QTemporaryDir> folder =
        temp.isEmpty() ? nullptr
                       : std::make_unique<QTemporaryDir>(temp + QStringLiteral("/velmora-XXXXXX"));
    const QString settings = folder != nullptr && folder->isValid()
                                 ? folder->path()
                                 : QStringLiteral("/dev/null/velmora-settings");
    for (auto format : {QSettings::NativeFormat, QSettings::IniFormat}) {
      QSettings::setPath(format, QSettings::UserScope, settings);
    }
    return true;
  }();
  (void)moved;
}

}  // namespace velmora
