// SPDX-License-Identifier: Apache-2.0
#include "app/copying/SaveFailure.h"

#include "export/AtomicFile.h"
#include "export/HandoutText.h"
#include "export/QtTranslation.h"

namespace velmora {

bool WriteForSave(const QString& path, QByteArrayView bytes, Language language, QString* reason) {
  WriteFailure failure;
  if (WriteFileAtomicallyOrSayWhy(path, bytes, &failure)) return true;
  // The exporter's reasons are in its translation, which the window carries too.
  *reason = FromText(FailureReason(HandoutTranslator(language), failure));
  return false;
}

}  // namespace velmora
