#pragma once

#include <string>

#include "sim/Types.h"

namespace velmora {

// The raw sign tables, four lines joined by CR LF, none after the last.
std::string WriteCzStateTable(const CzWorldCodes& czWorldCodes);
std::string WriteCxStateTable(const CxWorldCodes& cxWorldCodes);

}  // namespace velmora
