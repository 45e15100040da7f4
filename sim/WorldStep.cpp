// SPDX-License-Identifier: Apache-2.0
#include "sim/WorldStep.h"

#include "sim/QubitCode.h"

namespace velmora {

// Carries one pair of codes through the gates before the last, storing the pair after each, then
// splits the final pair into the end branches. stepCodes needs room for gates.size() + 3 entries.
void StepWorld(const CircuitFacts& circuit, Byte firstCode, Byte secondCode,
               std::span<const int> outcomes, std::span<std::array<Byte, 2>> stepCodes) {
  std::array<Byte, 2> codes = {firstCode, secondCode};
  std::size_t next = 0;  // the next outcome to take
  // Once the outcomes run out, further draws give 0 instead of reading past the span.
  const auto outcome = [&] { return next < outcomes.size() ? outcomes[next++] : 0; };
  const std::size_t last = circuit.gates.size() - 1;
  for (std::size_t g = 0; g < last; ++g) {
    const CircuitGate& gate = circuit.gates[g];
    switch (gate.kind) {
      case GateKind::Hadamard:
        // A Hadamard not on both qubits acts on the second alone and takes one outcome.
        if (gate.qubits == GateQubits::Both) codes[0] = Hadamard(codes[0], outcome());
        codes[1] = Hadamard(codes[1], outcome());
        break;
      case GateKind::Not:
        codes = {Not(codes[0]), Not(codes[1])};
        break;
      case GateKind::ControlledZ: {
        const auto [first, second] = ControlledZ(codes[0], codes[1]);
        codes = {first, second};
        break;
      }
      case GateKind::ControlledNot: {
        const auto [first, second] = ControlledNot(codes[0], codes[1]);
        codes = {first, second};
        break;
      }
    }
    stepCodes[g] = codes;
  }
  for (int t = 0; t < kEndBranches; ++t) {
    // codes is not updated here, so the branches share one starting pair; t = 2 gives outcomes 1
    // and 0.
    stepCodes[last + static_cast<std::size_t>(t)] = {Hadamard(codes[0], t / 2),
                                                     Hadamard(codes[1], t % 2)};
  }
}

}  // namespace velmora
