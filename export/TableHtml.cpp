// SPDX-License-Identifier: Apache-2.0
#include "export/TableHtml.h"

#include "export/QtTranslation.h"
#include "text/StateTableHtml.h"

namespace velmora {

// The text layer's table, which the page copies too, in the handout's translation.
QString StateTableHtml(const CzWorldCodes& czWorldCodes, Language language) {
  return FromText(StateTableHtml(HandoutTranslator(language), czWorldCodes));
}

QString StateTableHtml(const CxWorldCodes& cxWorldCodes, Language language) {
  return FromText(StateTableHtml(HandoutTranslator(language), cxWorldCodes));
}

}  // namespace velmora
