// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QByteArrayView>
#include <QString>

#include "text/Language.h"

namespace velmora {

// Writes bytes to path as WriteFileAtomically does. On failure *reason holds why, in the words
// velmora-export gives the same failure in language, so that the window and the exporter say
// one failure one way.
bool WriteForSave(const QString& path, QByteArrayView bytes, Language language, QString* reason);

}  // namespace velmora
