// SPDX-License-Identifier: Apache-2.0
#include "sim/CxCircuit.h"

#include "sim/QubitCode.h"

namespace velmora {

// Follows two qubit codes through a fixed gate sequence, once per combination of input state and
// Hadamard branches. CxGateStep takes one branch at each earlier Hadamard but writes out the four
// outcomes of the last layer. RunCxCircuit copies the step codes into the table after each world,
// so the caller's step codes end up holding the last world's.
void CxGateStep(Byte firstCode, Byte secondCode, Integer layerBranch, Byte beforeBranch,
                Byte afterBranch, CxStepCodes& cxStepCodes) {
  auto& step = cxStepCodes;
  step[0] = {Hadamard(firstCode, layerBranch / 2), Hadamard(secondCode, layerBranch % 2)};
  step[1] = {Not(step[0][0]), Not(step[0][1])};
  step[2] = {step[1][0], Hadamard(step[1][1], beforeBranch)};
  // With a Hadamard on the second qubit either side, the controlled-NOT acts as a controlled-Z
  // once branches are summed.
  const auto [first, second] = ControlledNot(step[2][0], step[2][1]);
  step[3] = {first, second};
  step[4] = {step[3][0], Hadamard(step[3][1], afterBranch)};
  step[5] = {Not(step[4][0]), Not(step[4][1])};
  for (int u = 0; u < 4; ++u) {
    step[6 + u] = {Hadamard(step[5][0], u / 2), Hadamard(step[5][1], u % 2)};
  }
}

void RunCxCircuit(Integer markedState, CxWorldCodes& cxWorldCodes, CxStepCodes& cxStepCodes) {
  int w = 0;
  for (Integer s = 0; s < 4; ++s) {
    const auto [firstCode, secondCode] = InputCodes(markedState, s);
    for (Integer j = 0; j < 4; ++j) {
      for (Byte k = 0; k < 4; ++k) {
        CxGateStep(firstCode, secondCode, j, static_cast<Byte>(k / 2), static_cast<Byte>(k % 2),
                   cxStepCodes);
        // w equals 16s + 4j + k: s = 1, j = 2, k = 3 fills world 27.
        auto& world = cxWorldCodes[w];
        world[0] = {firstCode, secondCode};
        for (std::size_t c = 0; c < cxStepCodes.size(); ++c) world[c + 1] = cxStepCodes[c];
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
