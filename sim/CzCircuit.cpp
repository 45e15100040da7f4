// SPDX-License-Identifier: Apache-2.0
#include "sim/CzCircuit.h"

#include "sim/QubitCode.h"
#include "sim/WorldStep.h"

namespace velmora {

// Builds the CZ world table, stepping one world for each input state and first-layer branch pair.
// A row is the input codes followed by the step codes, copied out before the shared step buffer
// serves the next world.
void CzGateStep(Byte firstCode, Byte secondCode, Byte layerBranch, CzStepCodes& czStepCodes) {
  const int outcomes[] = {layerBranch / 2, layerBranch % 2};
  StepWorld(kCzCircuit, firstCode, secondCode, outcomes, czStepCodes);
}

void RunCzCircuit(Integer markedState, CzWorldCodes& czWorldCodes, CzStepCodes& czStepCodes) {
  int w = 0;
  for (int s = 0; s < 4; ++s) {
    const auto [firstCode, secondCode] = InputCodes(markedState, s);
    for (Byte k = 0; k < 4; ++k) {
      CzGateStep(firstCode, secondCode, k, czStepCodes);
      auto& world = czWorldCodes[w];
      world[0] = {firstCode, secondCode};
      // Shifted by one because column 0 holds the input.
      for (std::size_t p = 0; p < czStepCodes.size(); ++p) world[p + 1] = czStepCodes[p];
      // Rows follow 4s + k: s=2, k=3 is world 11.
      ++w;
    }
  }
}

CzWorldCodes CzWorldsFor(Integer markedState) {
  CzWorldCodes czWorldCodes{};
  CzStepCodes czStepCodes{};
  RunCzCircuit(markedState, czWorldCodes, czStepCodes);
  return czWorldCodes;
}

}  // namespace velmora
