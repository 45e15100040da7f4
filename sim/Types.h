// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <array>
#include <cstdint>

namespace velmora {

// Whole numbers of the register model: Integer is 16-bit signed, Byte 8-bit unsigned.
using Integer = std::int16_t;
using Byte = std::uint8_t;

// World tables, indexed [world][stage][qubit]; qubit 0 is the first qubit.
using CzWorldCodes = std::array<std::array<std::array<Byte, 2>, 9>, 16>;
using CzStepCodes = std::array<std::array<Byte, 2>, 8>;  // [stage - 1][qubit]
using CxWorldCodes = std::array<std::array<std::array<Byte, 2>, 11>, 64>;
using CxStepCodes = std::array<std::array<Byte, 2>, 10>;  // [step][qubit]

}  // namespace velmora
