// SPDX-License-Identifier: Apache-2.0
#include "sim/CxCircuit.h"

#include "sim/QubitCode.h"
#include "sim/WorldStep.h"

namespace velmora {

// Builds the CX world table by stepping one world for each input state and each choice of Hadamard
// branches. The step codes are one buffer reused by all worlds, so each world is copied into its
// row before the next is stepped.
void CxGateStep(Byte firstCode, Byte secondCode, Integer layerBranch, Byte beforeBranch,
                Byte afterBranch, CxStepCodes& cxStepCodes) {
  // A layerBranch of 2 splits into branches 1 and 0.
  const int outcomes[] = {layerBranch / 2, layerBranch % 2, beforeBranch, afterBranch};
  StepWorld(kCxCircuit, firstCode, secondCode, outcomes, cxStepCodes);
}

void RunCxCircuit(Integer markedState, CxWorldCodes& cxWorldCodes, CxStepCodes& cxStepCodes) {
  int w = 0;
  for (Integer s = 0; s < 4; ++s) {
    const auto [firstCode, secondCode] = InputCodes(markedState, s);
    for (Integer j = 0; j < 4; ++j) {
      for (Byte k = 0; k < 4; ++k) {
        CxGateStep(firstCode, secondCode, j, static_cast<Byte>(k / 2), static_cast<Byte>(k % 2),
                   cxStepCodes);
        auto& world = cxWorldCodes[w];
        world[0] = {firstCode, secondCode};
        for (std::size_t c = 0; c < cxStepCodes.size(); ++c) world[c + 1] = cxStepCodes[c];
        // Rows follow 16s + 4j + k, so s=1, j=2, k=3 is world 27.
        ++w;
      }
    }
  }
}

CxWorldCodes CxWorldsFor(Integer markedState) {
  CxWorldCodes cxWorldCodes{};
  CxStepCodes cxStepCodes{};
  RunCxCircuit(markedState, cxWorldCodes, cxStepCodes);
  return cxWorldCodes;
}

}  // namespace velmora
