// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QString>

#include "export/HandoutText.h"
#include "sim/Types.h"

namespace velmora {

// The sign table of a run as an HTML table that office programs paste as rows and columns: a
// header row with a heading over each group of four worlds, then one row per end state with
// its ket as the label (|00⟩, which stays text), one cell per sign, and the sum. The headers are
// the handout's table's, in its language.
QString StateTableHtml(const CzWorldCodes& czWorldCodes, Language language);
QString StateTableHtml(const CxWorldCodes& cxWorldCodes, Language language);

}  // namespace velmora
