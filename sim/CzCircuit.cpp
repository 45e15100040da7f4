// SPDX-License-Identifier: Apache-2.0
#include "sim/CzCircuit.h"

#include "sim/QubitCode.h"

namespace velmora {

// Follows two qubit codes through a gate sequence built round a controlled-Z, for four input
// states and four first-layer branches. CzGateStep overwrites its stage codes on each call, so
// RunCzCircuit copies them out before the next one. Slot 0 of a world keeps the input codes, which
// puts stage i + 1 at slot i + 1.
void CzGateStep(Byte firstCode, Byte secondCode, Byte layerBranch, CzStepCodes& czStepCodes) {
  auto& stage = czStepCodes;  // stage[i] holds stage i + 1
  stage[0] = {Hadamard(firstCode, layerBranch / 2), Hadamard(secondCode, layerBranch % 2)};
  stage[1] = {Not(stage[0][0]), Not(stage[0][1])};
  // Between the NOTs, this flips the sign for values 0, 0: codes 1, 1 become 3, 3, then 3, 4, then
  // 1, 2.
  const auto [first, second] = ControlledZ(stage[1][0], stage[1][1]);
  stage[2] = {first, second};
  stage[3] = {Not(stage[2][0]), Not(stage[2][1])};
  for (int t = 0; t < 4; ++t) {
    stage[4 + t] = {Hadamard(stage[3][0], t / 2), Hadamard(stage[3][1], t % 2)};
  }
}

void RunCzCircuit(Integer markedState, CzWorldCodes& czWorldCodes, CzStepCodes& czStepCodes) {
  int w = 0;
  for (int s = 0; s < 4; ++s) {
    const auto [firstCode, secondCode] = InputCodes(markedState, s);
    for (Byte k = 0; k < 4; ++k) {
      CzGateStep(firstCode, secondCode, k, czStepCodes);
      auto& world = czWorldCodes[w];
      world[0] = {firstCode, secondCode};
      for (std::size_t p = 0; p < czStepCodes.size(); ++p) world[p + 1] = czStepCodes[p];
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
