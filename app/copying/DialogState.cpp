// SPDX-License-Identifier: Apache-2.0
#include "app/copying/DialogState.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <memory>
#include <string_view>
#include <vector>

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

// "velmora-" and six letters or digits: the folder a run makes (QTemporaryDir's XXXXXX).
bool IsRunFolderName(std::string_view name) {
  constexpr std::string_view kPrefix = "velmora-";
  if (name.size() != kPrefix.size() + 6 || name.substr(0, kPrefix.size()) != kPrefix) return false;
  for (char c : name.substr(kPrefix.size())) {
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
  }
  return true;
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
  // The names read straight from the folder and only a run's kept: a shared machine's temporary
  // folder holds thousands of entries, and making each a QFileInfo was a fifth of the start-up.
  std::vector<QString> names;
  if (DIR* dir = ::opendir(QFile::encodeName(temp).constData())) {
    while (const dirent* entry = ::readdir(dir)) {
      if (IsRunFolderName(entry->d_name)) names.push_back(QFile::decodeName(entry->d_name));
    }
    ::closedir(dir);
  }
  int removed = 0;
  for (const QString& name : names) {
    const QFileInfo entry(temp + QLatin1Char('/') + name);
    if (entry.isSymLink() || !entry.isDir() || entry.ownerId() != ::getuid()) continue;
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
