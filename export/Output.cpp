// SPDX-License-Identifier: Apache-2.0
#include "export/Output.h"

#include <QByteArrayView>
#include <QFile>
#include <QString>
#include <cerrno>

#include "export/AtomicFile.h"
#include "export/Printable.h"
#include "text/TerminalMessages.h"

namespace velmora {

namespace {

int WriteToStream(const std::string& bytes, std::ostream& out, std::ostream& err,
                  const Translator& words) {
  errno = 0;
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Flushed here, so that a full disk or a closed pipe is reported, not lost at exit.
  out.flush();
  if (!out) {
    SayProblem(err, CannotWriteStandardOutput(words, errno));
    return kExportNotWritten;
  }
  return kExportDone;
}

}  // namespace

void SayProblem(std::ostream& err, const std::string& text) {
  err << "velmora-export: " << text << '\n';
}

int WriteOutput(const std::string& bytes, const std::string& output, std::ostream& out,
                std::ostream& err, const Translator& words) {
  if (output == "-") return WriteToStream(bytes, out, err, words);
  WriteFailure reason;
  const QByteArray name = QByteArray::fromStdString(output);
  const QString path = QFile::decodeName(name);
  // A byte that the conversion replaces would name another file.
  if (QFile::encodeName(path) != name) {
    SayProblem(err, NameNotUtf8(words, Printable(output)));
    return kExportNotWritten;
  }
  if (!WriteFileAtomicallyOrSayWhy(path, QByteArrayView(bytes.data(), qsizetype(bytes.size())),
                                   &reason)) {
    reason.folder = Printable(reason.folder);
    reason.words = Printable(reason.words);
    SayProblem(err, CannotWrite(words, Printable(output), FailureReason(words, reason)));
    return kExportNotWritten;
  }
  return kExportDone;
}

}  // namespace velmora
