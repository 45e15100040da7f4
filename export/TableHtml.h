// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QString>

#include "export/HandoutText.h"
#include "sim/Types.h"

namespace velmora {

// The sign table of a run as an HTML table that office programs paste as rows and columns: a
// header row, then one row per end state 00, 01, 10, 11 with that label, one column per group
// of four worlds holding its four signs, and the sum. The headers are the handout's table's, in
// its language.
QString StateTableHtml(const CzWorldCodes& czWorldCodes, Language language);
QString StateTableHtml(const CxWorldCodes& cxWorldCodes, Language language);

}  // namespace velmora
