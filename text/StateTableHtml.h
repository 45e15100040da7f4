// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <string>

#include "sim/Types.h"
#include "text/Phrase.h"

namespace velmora {

// The sign table of a run as an HTML table that office programs paste as rows and columns: a
// header row with a heading over each group of four worlds, then one row per end state with
// its ket as the label (|00⟩, which stays text), one cell per sign, and the sum. The headers are
// the handout's table's, in the words given. The window and the page copy these bytes.
std::string StateTableHtml(const Translator& words, const CzWorldCodes& czWorldCodes);
std::string StateTableHtml(const Translator& words, const CxWorldCodes& cxWorldCodes);

}  // namespace velmora
