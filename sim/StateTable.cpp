#include "sim/StateTable.h"

namespace velmora {

std::string WriteCzStateTable(const CzWorldCodes&) { return {}; }
std::string WriteCxStateTable(const CxWorldCodes&) { return {}; }

}  // namespace velmora
