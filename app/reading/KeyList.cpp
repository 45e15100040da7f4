// SPDX-License-Identifier: Apache-2.0
#include "app/reading/KeyList.h"

#include <QCoreApplication>
#include <QKeySequence>

namespace velmora {

// Spells a key's portable name as the platform does, and looks up its use in the translation
// context "Keys".
QString ShownKeys(const KeyUse& use) {
  return QKeySequence::fromString(QLatin1String(use.keys), QKeySequence::PortableText)
      .toString(QKeySequence::NativeText);
}

QString ShownUse(const KeyUse& use) {
  return QCoreApplication::translate("Keys", use.what);
}

}  // namespace velmora
