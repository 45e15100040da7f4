// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <string>

#include "export/ExportRequest.h"

namespace velmora {

// The text that Text5 holds after a run: the CZ table realigned, the CX table raw.
std::string StateTableText(ExportRequest::Circuit circuit, Integer marked);

// The world table as CSV: world,stage,first,second,sign, one row per world and stage.
std::string WorldsCsv(ExportRequest::Circuit circuit, Integer marked);
// The same CSV of worlds already run.
std::string WorldsCsv(const CzWorldCodes& worldCodes);
std::string WorldsCsv(const CxWorldCodes& worldCodes);

}  // namespace velmora
