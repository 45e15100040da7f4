// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QByteArrayView>
#include <QString>

#include "text/TerminalMessages.h"

namespace velmora {

// Writes bytes to the file at path so that path holds either its old content or exactly the new
// bytes, never a part: they go to a temporary file in the same folder, which replaces path only
// once every byte is on disk. On failure the file at path is as it was, no temporary file stays,
// and *error (when given) holds the reason, as the system words it ("No space left on device").
// A path that names a device or a pipe is written directly; one that names an open descriptor
// (/dev/stdout, /dev/fd/7, /proc/self/fd/1, or a link to one) is written through it, at its
// offset or, when opened for appending, at its end. A replaced file keeps its mode and, where
// permitted, its owner and group; a file with more than one hard link is written in place.
bool WriteFileAtomically(const QString& path, QByteArrayView bytes, QString* error);
// The same, with the reason as a failure (when given), for a line in the reader's language.
bool WriteFileAtomicallyOrSayWhy(const QString& path, QByteArrayView bytes, WriteFailure* failure);

}  // namespace velmora
