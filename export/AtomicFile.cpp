// SPDX-License-Identifier: Apache-2.0
#include "export/AtomicFile.h"

#include <unistd.h>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <cstring>

namespace velmora {

namespace {

bool Fail(const QString& reason, QString* error) {
  if (error != nullptr) *error = reason;
  return false;
}

bool Fail(const QFileDevice& file, QString* error) {
  return Fail(file.errorString(), error);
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

}  // namespace

bool WriteFileAtomically(const QString& path, QByteArrayView bytes, QString* error) {
  const QFileInfo target(path);
  // In the system's words, as for every other reason.
  if (target.isDir()) return Fail(QString::fromLocal8Bit(std::strerror(EISDIR)), error);
  if (target.exists() && !target.isFile()) {
    return WriteDirectly(path, bytes, error);
  }
  // QSaveFile's own words for an old file it may not replace name the file and not the cause
  // (a read-only file system, a missing permission).
  if (target.exists() && ::access(QFile::encodeName(path).constData(), W_OK) != 0) {
    return Fail(QString::fromLocal8Bit(std::strerror(errno)), error);
  }
  QSaveFile file(path);
  // Never fall back to writing over the target in place: that is what loses the old file.
  file.setDirectWriteFallback(false);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || !WriteAll(file, bytes)) {
    const QString reason = file.errorString();
    file.cancelWriting();  // the temporary file goes with file
    return Fail(reason, error);
  }
  // commit() flushes, syncs and renames; on failure it removes the temporary file.
  if (!file.commit()) return Fail(file, error);
  return true;
}

}  // namespace velmora
