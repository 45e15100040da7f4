// SPDX-License-Identifier: Apache-2.0
#include "export/Output.h"

#include <QByteArrayView>
#include <QFile>
#include <QString>
#include <cerrno>
#include <cstring>

#include "export/AtomicFile.h"
#include "export/Printable.h"

namespace velmora {

namespace {

int WriteToStream(const std::string& bytes, std::ostream& out, std::ostream& err) {
  errno = 0;
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Flushed here, so that a full disk or a closed pipe is reported, not lost at exit.
  out.flush();
  if (!out) {
    const int reason = errno;
    err << "velmora-export: cannot write to standard output";
    if (reason != 0) err << ": " << std::strerror(reason);
    err << '\n';
    return kExportNotWritten;
  }
  return kExportDone;
}

}  // namespace

int WriteOutput(const std::string& bytes, const std::string& output, std::ostream& out,
                std::ostream& err) {
  if (output == "-") return WriteToStream(bytes, out, err);
  QString reason;
  const QByteArray name = QByteArray::fromStdString(output);
  const QString path = QFile::decodeName(name);
  // A byte that the conversion replaces would name another file.
  if (QFile::encodeName(path) != name) {
    err << "velmora-export: cannot write " << Printable(output)
        << ": the name is not valid UTF-8, and a file of another name is not written\n";
    return kExportNotWritten;
  }
  if (!WriteFileAtomically(path, QByteArrayView(bytes.data(), qsizetype(bytes.size())), &reason)) {
    err << "velmora-export: cannot write " << Printable(output) << ": "
        << Printable(reason.toStdString()) << '\n';
    return kExportNotWritten;
  }
  return kExportDone;
}

}  // namespace velmora
