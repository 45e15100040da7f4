#include "sim/CxCircuit.h"

namespace velmora {

void CxGateStep(Byte, Byte, Integer, Byte, Byte, CxStepCodes&) {}
void RunCxCircuit(Integer, CxWorldCodes&, CxStepCodes&) {}

}  // namespace velmora
