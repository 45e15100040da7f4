// SPDX-License-Identifier: Apache-2.0
#include "app/copying/DialogState.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <memory>

namespace velmora {

namespace {

// A run's folder holds this file, locked while the run lives: the kernel drops the lock when
// the process ends, however it ends, so a free lock marks a folder that a killed run left.
constexpr char kOwner[] = "owner";

// Locks the folder's owner file for the rest of the run. Made under another name and renamed
// once locked, so that a run starting beside this one never sees it unlocked.
void MarkAsThisRuns(const QString& folder) {
  const QByteArray made = QFile::encodeName(folder + QStringLiteral("/owner.new"));
  const int fd = ::open(made.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) return;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    return;
  }
  // The descriptor stays open, and the lock held, until the process ends.
  (void)::rename(made.constData(), QFile::encodeName(folder + QLatin1Char('/') + kOwner));
}

}  // namespace

void KeepDialogStateToThisRun() {
  static const bool moved = [] {
    // QDir::tempPath() is empty for a TMPDIR that does not exist: a folder made from it would
    // land in /.
    const QString temp = QDir::tempPath();
    static const std::unique_ptr<QTemporaryDir> folder =
        temp.isEmpty() ? nullptr
                       : std::make_unique<QTemporaryDir>(temp + QStringLiteral("/velmora-XXXXXX"));
    const bool made = folder != nullptr && folder->isValid();
    if (made) MarkAsThisRuns(folder->path());
    const QString settings = made ? folder->path() : QStringLiteral("/dev/null/velmora-settings");
    for (auto format : {QSettings::NativeFormat, QSettings::IniFormat}) {
      QSettings::setPath(format, QSettings::UserScope, settings);
    }
    return true;
  }();
  (void)moved;
}

int RemoveFoldersOfEndedRuns() {
  const QString temp = QDir::tempPath();
  if (temp.isEmpty()) return 0;
  static const QRegularExpression kName(QStringLiteral("^velmora-[A-Za-z0-9]{6}$"));
  int removed = 0;
  const QDir folder(temp);
  for (const QFileInfo& entry :
       folder.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::NoSymLinks)) {
    if (!kName.match(entry.fileName()).hasMatch() || entry.ownerId() != ::getuid()) continue;
    // Only a folder marked by a run: anything else of that name is not this program's to remove.
    const QByteArray owner =
        QFile::encodeName(entry.absoluteFilePath() + QLatin1Char('/') + kOwner);
    const int fd = ::open(owner.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) continue;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && QDir(entry.absoluteFilePath()).removeRecursively()) {
      ++removed;
    }
    ::close(fd);
  }
  return removed;
}

}  // namespace velmora
