// SPDX-License-Identifier: Apache-2.0
#include "export/AtomicFile.h"

#include <fcntl.h>
#include <locale.h>
#include <pthread.h>
#include <signal.h>
#include <sys/resource.h>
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
#include <utility>

namespace velmora {

namespace {

using Kind = WriteFailure::Kind;

bool Fail(WriteFailure failure, WriteFailure* error) {
  if (error != nullptr) *error = std::move(failure);
  return false;
}

bool FailWithErrno(int reason, WriteFailure* error, Kind kind = Kind::System,
                   const QString& folder = {}) {
  WriteFailure failure;
  failure.kind = kind;
  failure.error = reason;
  failure.folder = folder.toStdString();
  return Fail(std::move(failure), error);
}

// Qt words a file's failure with the system's reason, as strerror gives it in the locale or,
// for a few, in English of its own: the error is found again by its words.
bool Fail(const QFileDevice& file, WriteFailure* error) {
  const QString words = file.errorString();
  static const locale_t kC = newlocale(LC_ALL_MASK, "C", locale_t{});
  for (int reason = 1; reason < 200; ++reason) {
    if (words == QString::fromLocal8Bit(std::strerror(reason)) ||
        (kC != locale_t{} && words == QString::fromLocal8Bit(strerror_l(reason, kC)))) {
      return FailWithErrno(reason, error);
    }
  }
  WriteFailure failure;
  failure.kind = Kind::Words;
  failure.words = words.toStdString();
  return Fail(std::move(failure), error);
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
bool WriteDirectly(const QString& path, QByteArrayView bytes, WriteFailure* error) {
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

bool WriteToDescriptor(int descriptor, QByteArrayView bytes, WriteFailure* error) {
  const int flags = ::fcntl(descriptor, F_GETFL);
  if (flags < 0) return FailWithErrno(errno, error);
  // Standard input is opened for reading; the system's "Bad file descriptor" alone says nothing.
  if ((flags & O_ACCMODE) == O_RDONLY) {
    WriteFailure failure;
    failure.kind = Kind::ReadingOnly;
    failure.error = EBADF;
    failure.descriptor = descriptor;
    return Fail(std::move(failure), error);
  }
  if (!WriteAll(descriptor, bytes)) return FailWithErrno(errno, error);
  return true;
}

// Catchable signals wait while a file is being replaced, so that a kill (a closed terminal, a
// second Ctrl+C) comes after the file is whole and leaves no temporary copy. A write over the
// size limit fails with its reason instead of ending the program. Faults stay deliverable.
class SignalsHeld {
 public:
  SignalsHeld() {
    sigset_t held;
    sigfillset(&held);
    for (int fault : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGTRAP, SIGABRT, SIGSYS})
      sigdelset(&held, fault);
    pthread_sigmask(SIG_BLOCK, &held, &before_);
  }
  ~SignalsHeld() {
    // A size limit that this write ran into has been reported; its signal is not passed on.
    sigset_t pending;
    sigpending(&pending);
    if (sigismember(&pending, SIGXFSZ) && !sigismember(&before_, SIGXFSZ)) {
      sigset_t size;
      sigemptyset(&size);
      sigaddset(&size, SIGXFSZ);
      const timespec now{};
      (void)sigtimedwait(&size, nullptr, &now);
    }
    pthread_sigmask(SIG_SETMASK, &before_, nullptr);
  }
  SignalsHeld(const SignalsHeld&) = delete;
  SignalsHeld& operator=(const SignalsHeld&) = delete;

 private:
  sigset_t before_{};
};

// A file larger than the process may write fails before a byte is written.
bool FitsSizeLimit(QByteArrayView bytes, WriteFailure* error) {
  rlimit limit{};
  if (::getrlimit(RLIMIT_FSIZE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return true;
  return static_cast<rlim_t>(bytes.size()) <= limit.rlim_cur || FailWithErrno(EFBIG, error);
}

bool PositionalWriteAll(int descriptor, QByteArrayView bytes) {
  for (off_t at = 0; !bytes.empty();) {
    const ssize_t written =
        ::pwrite(descriptor, bytes.data(), static_cast<size_t>(bytes.size()), at);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      if (written == 0) errno = EIO;
      return false;
    }
    bytes = bytes.sliced(written);
    at += written;
  }
  return true;
}

// The whole of the file open at descriptor, or nothing when it cannot be read.
std::optional<QByteArray> ReadWhole(int descriptor, off_t size) {
  QFile file;
  if (!file.open(descriptor, QIODevice::ReadOnly | QIODevice::Unbuffered,
                 QFileDevice::DontCloseHandle) ||
      !file.seek(0)) {
    return std::nullopt;
  }
  QByteArray old = file.read(static_cast<qint64>(size));
  if (old.size() != static_cast<qsizetype>(size)) return std::nullopt;
  return old;
}

// Puts the old bytes back after a write over them failed part way; false when even that fails.
bool Restore(int descriptor, const QByteArray& old) {
  return PositionalWriteAll(descriptor, old) && ::ftruncate(descriptor, old.size()) == 0 &&
         ::fsync(descriptor) == 0;
}

// A file with more than one name is written where it is, as GIO's file replacement does, so
// that every name still shows the one file. The old bytes are kept: the new size is reserved
// first, so that a full disk fails before they are touched, and a copy of them is put back
// when the write fails all the same (an I/O error, a file system that cannot reserve).
bool WriteInPlace(const QString& path, QByteArrayView bytes, WriteFailure* error) {
  const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC);
  if (descriptor < 0) return FailWithErrno(errno, error);
  struct stat old {};
  std::optional<QByteArray> aside;
  int reason = 0;
  errno = 0;
  if (::fstat(descriptor, &old) != 0 || !(aside = ReadWhole(descriptor, old.st_size))) {
    reason = errno != 0 ? errno : EIO;
  } else if (!bytes.empty() &&
             ::fallocate(descriptor, FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(bytes.size())) !=
                 0 &&
             errno != EOPNOTSUPP) {
    reason = errno;
    // Blocks reserved past the end before the disk filled are given back.
    struct stat now {};
    if (::fstat(descriptor, &now) == 0 && now.st_blocks > old.st_blocks) {
      (void)!::ftruncate(descriptor, old.st_size);
    }
  } else if (!PositionalWriteAll(descriptor, bytes) ||
             ::ftruncate(descriptor, static_cast<off_t>(bytes.size())) != 0 ||
             ::fsync(descriptor) != 0) {
    reason = errno;
    if (!Restore(descriptor, *aside)) {
      ::close(descriptor);
      return FailWithErrno(reason, error, Kind::NotPutBack);
    }
  }
  if (::close(descriptor) != 0 && reason == 0) reason = errno;
  return reason == 0 || FailWithErrno(reason, error);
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

bool WriteFileAtomicallyOrSayWhy(const QString& path, QByteArrayView bytes, WriteFailure* error) {
  if (const auto descriptor = DescriptorBehind(path)) {
    return WriteToDescriptor(*descriptor, bytes, error);
  }
  const QFileInfo target(path);
  const QByteArray name = QFile::encodeName(path);
  // In the system's words, as for every other reason.
  if (target.isDir()) return FailWithErrno(EISDIR, error);
  // A link that leads round to itself is refused, as the shell does, not replaced by a file.
  struct stat followed {};
  if (target.isSymLink() && ::stat(name.constData(), &followed) != 0 && errno == ELOOP) {
    return FailWithErrno(ELOOP, error);
  }
  if (!FitsSizeLimit(bytes, error)) return false;
  const SignalsHeld held;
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
    return FailWithErrno(errno, error, Kind::FolderRefuses, folder);
  }
  // A sticky folder (such as /tmp) lets only a file's owner, or the folder's, replace it.
  struct stat place {};
  if (replacing && ::geteuid() != 0 && ::stat(QFile::encodeName(folder).constData(), &place) == 0 &&
      (place.st_mode & S_ISVTX) != 0 && old.st_uid != ::geteuid() && place.st_uid != ::geteuid()) {
    return FailWithErrno(EPERM, error, Kind::StickyFolder, folder);
  }
  QSaveFile file(path);
  // Never fall back to writing over the target in place: that is what loses the old file.
  file.setDirectWriteFallback(false);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || !WriteAll(file, bytes)) {
    WriteFailure reason;
    Fail(file, &reason);
    file.cancelWriting();  // the temporary file goes with file
    return Fail(std::move(reason), error);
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

bool WriteFileAtomically(const QString& path, QByteArrayView bytes, QString* error) {
  WriteFailure failure;
  if (WriteFileAtomicallyOrSayWhy(path, bytes, &failure)) return true;
  // The window's dialogs give the system's words in the locale's language.
  if (error != nullptr) {
    const std::string system = std::strerror(failure.error);
    *error = QString::fromStdString(
        FailureReason(Untranslated, failure, QString::fromLocal8Bit(system.c_str()).toStdString()));
  }
  return false;
}

}  // namespace velmora
