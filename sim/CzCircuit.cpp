#include "sim/CzCircuit.h"

namespace velmora {

void CzGateStep(Byte, Byte, Byte, CzStepCodes&) {}
void RunCzCircuit(Integer, CzWorldCodes&, CzStepCodes&) {}

}  // namespace velmora
