// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <array>
#include <cstdint>

#include "sim/Circuits.h"

namespace velmora {

// Whole numbers of the register model: Integer is 16-bit signed, Byte 8-bit unsigned.
using Integer = std::int16_t;
using Byte = std::uint8_t;

// World tables, indexed [world][stage][qubit]; qubit 0 is the first qubit.
template <const CircuitFacts& circuit>
using WorldCodes = std::array<std::array<std::array<Byte, 2>, circuit.stages>, circuit.worlds>;
template <const CircuitFacts& circuit>
using StepCodes = std::array<std::array<Byte, 2>, circuit.stages - 1>;

using CzWorldCodes = WorldCodes<kCzCircuit>;
using CzStepCodes = StepCodes<kCzCircuit>;  // [stage - 1][qubit]
using CxWorldCodes = WorldCodes<kCxCircuit>;
using CxStepCodes = StepCodes<kCxCircuit>;  // [step][qubit]

}  // namespace velmora
