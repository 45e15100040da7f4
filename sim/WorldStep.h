// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <array>
#include <span>

#include "sim/Circuits.h"
#include "sim/Types.h"

namespace velmora {

// Steps one world, from its input codes, through the gates of circuit. The Hadamard gates before
// the last take their outcomes from `outcomes` in order, the first qubit's before the second's
// (any non-zero outcome counts as 1); the last Hadamard's four branches t = 0..3 stand side by
// side. Writes stage k + 1 to stepCodes[k], for every stage after the input.
void StepWorld(const CircuitFacts& circuit, Byte firstCode, Byte secondCode,
               std::span<const int> outcomes, std::span<std::array<Byte, 2>> stepCodes);

}  // namespace velmora
