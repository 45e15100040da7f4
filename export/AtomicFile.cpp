// SPDX-License-Identifier: Apache-2.0
#include "export/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <cerrno>
#include <cstring>
#include <optional>

namespace velmora {

namespace {

bool Fail(const QString& reason, QString* error) {
  if (error != nullptr) *error = reason;
  return false;
}

bool Fail(const QFileDevice& file, QString* error) {
  return Fail(file.errorString(), error);
}

bool FailWithErrno(int reason, QString* error) {
  return Fail(QString::fromLocal8Bit(std::strerror(reason)), error);
}

// Writes every byte. After a short write (a file size limit, a disk that just filled) the rest
// is written again, so that the failing call leaves the system's reason in the file's error.
bool WriteAll(QFileDevice& file, QByteArrayView bytes) {
  while (!bytes.empty()) {
    const qint64 written = file.write(bytes.data(), bytes.size());
    if (written <= 0) return false;
    bytes = bytes.sliced(written);
  }
  return true;
}

// The same on a descriptor; errno holds the reason on failure.
bool WriteAll(int descriptor, QByteArrayView bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(descriptor, bytes.data(), static_cast<size_t>(bytes.size()));
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      if (written == 0) errno = EIO;
      return false;
    }
    bytes = bytes.sliced(written);
  }
  return true;
}

// A device or a pipe cannot be replaced by a renamed file, and must not be.
bool WriteDirectly(const QString& path, QByteArrayView bytes, QString* error) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || !WriteAll(file, bytes)) {
    return Fail(file, error);
  }
  file.close();
  if (file.error() != QFileDevice::NoError) return Fail(file, error);
  return true;
}

// The descriptor that a name such as /dev/stdout, /dev/fd/7 or /proc/self/fd/1 stands for.
std::optional<int> DescriptorOf(const QString& path) {
  static const QRegularExpression kNumbered(
      QStringLiteral("^/(?:dev/fd|proc/(?:self|thread-self|(\\d+))/fd)/(\\d+)$"));
  const QString clean = QDir::cleanPath(path);
  const QStringList standard = {QStringLiteral("/dev/stdin"), QStringLiteral("/dev/stdout"),
                                QStringLiteral("/dev/stderr")};
  if (const auto at = standard.indexOf(clean); at >= 0) return static_cast<int>(at);
  const QRegularExpressionMatch match = kNumbered.match(clean);
  if (!match.hasMatch()) return std::nullopt;
  if (match.capturedLength(1) > 0 && match.captured(1).toLongLong() != ::getpid()) {
    return std::nullopt;  // another process's descriptor: its link is an ordinary one here
  }
  bool ok = false;
  const int descriptor = match.captured(2).toInt(&ok);
  return ok ? std::optional<int>(descriptor) : std::nullopt;
}

// Follows path's symbolic links to a name of an open descriptor, if any. Such a name links to
// the file the descriptor was opened on; a file renamed over that would take the place of the
// shell's log instead of going into it, at the descriptor's offset or end.
std::optional<int> DescriptorBehind(QString path) {
  for (int link = 0; link < 40; ++link) {
    if (const auto descriptor = DescriptorOf(path)) return descriptor;
    const QFileInfo info(path);
    if (!info.isSymLink()) return std::nullopt;
    path = info.symLinkTarget();
  }
  return std::nullopt;
}

bool WriteToDescriptor(int descriptor, QByteArrayView bytes, QString* error) {
  if (::fcntl(descriptor, F_GETFD) < 0) return FailWithErrno(errno, error);
  if (!WriteAll(descriptor, bytes)) return FailWithErrno(errno, error);
  return true;
}

// A file with more than one name is written where it is, as GIO's file replacement does, so
// that every name still shows the one file; only this write can leave a part behind.
bool WriteInPlace(const QString& path, QByteArrayView bytes, QString* error) {
  const int descriptor = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CLOEXEC);
  if (descriptor < 0) return FailWithErrno(errno, error);
  const bool written = WriteAll(descriptor, bytes) && ::ftruncate(descriptor, bytes.size()) == 0 &&
                       ::fsync(descriptor) == 0;
  const int reason = errno;
  if (::close(descriptor) != 0 && written) return FailWithErrno(errno, error);
  return written || FailWithErrno(reason, error);
}

// The new file takes the old one's mode, and its owner and group where the system lets it.
void KeepModeAndOwner(const QSaveFile& file, const struct stat& old) {
  const int descriptor = file.handle();
  if (::fchown(descriptor, old.st_uid, old.st_gid) != 0) {
    (void)!::fchown(descriptor, static_cast<uid_t>(-1), old.st_gid);
  }
  // After the owner: changing it may clear the set-user and set-group bits.
  (void)::fchmod(descriptor, old.st_mode & 07777);
}

}  // namespace

bool WriteFileAtomically(const QString& path, QByteArrayView bytes, QString* error) {
  if (const auto descriptor = DescriptorBehind(path)) {
    return WriteToDescriptor(*descriptor, bytes, error);
  }
  const QFileInfo target(path);
  const QByteArray name = QFile::encodeName(path);
  // In the system's words, as for every other reason.
  if (target.isDir()) return FailWithErrno(EISDIR, error);
  if (target.exists() && !target.isFile()) {
    return WriteDirectly(path, bytes, error);
  }
  struct stat old {};
  const bool replacing = target.exists() && ::stat(name.constData(), &old) == 0;
  // QSaveFile's own words for an old file it may not replace name the file and not the cause
  // (a read-only file system, a missing permission).
  if (replacing && ::access(name.constData(), W_OK) != 0) return FailWithErrno(errno, error);
  if (replacing && old.st_nlink > 1) return WriteInPlace(path, bytes, error);
  // The new copy is made in the file's folder: a folder that refuses it is the cause to name.
  const QString folder =
      QFileInfo(target.canonicalFilePath().isEmpty() ? path : target.canonicalFilePath())
          .absolutePath();
  if (QFileInfo(folder).isDir() &&
      ::access(QFile::encodeName(folder).constData(), W_OK | X_OK) != 0 &&
      (errno == EACCES || errno == EPERM)) {
    return Fail(QStringLiteral("%1 to make files in the folder %2")
                    .arg(QString::fromLocal8Bit(std::strerror(errno)), folder),
                error);
  }
  QSaveFile file(path);
  // Never fall back to writing over the target in place: that is what loses the old file.
  file.setDirectWriteFallback(false);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || !WriteAll(file, bytes)) {
    const QString reason = file.errorString();
    file.cancelWriting();  // the temporary file goes with file
    return Fail(reason, error);
  }
  if (replacing) KeepModeAndOwner(file, old);
  // commit() ignores a failed sync, after which the bytes may never reach the disk; a file
  // system that cannot sync (EINVAL) has nothing to report.
  if (::fsync(file.handle()) != 0 && errno != EINVAL) {
    const int reason = errno;
    file.cancelWriting();
    return FailWithErrno(reason, error);
  }
  // commit() renames; on failure it removes the temporary file.
  if (!file.commit()) return Fail(file, error);
  return true;
}

}  // namespace velmora
