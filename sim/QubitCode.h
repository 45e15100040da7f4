// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <array>
#include <utility>

#include "sim/Types.h"

namespace velmora {

// Qubit codes: the value and sign of one qubit in one world at one stage.
// 1 = value 0 plus, 2 = value 0 minus, 3 = value 1 plus, 4 = value 1 minus; 0 = not computed.
namespace detail {
// Indexed by code; index 0 (and any code outside 1..4) maps to 0, never to a valid code.
inline constexpr std::array<Byte, 5> kHadamardBranch0 = {0, 1, 2, 1, 2};
inline constexpr std::array<Byte, 5> kHadamardBranch1 = {0, 3, 4, 4, 3};
inline constexpr std::array<Byte, 5> kNot = {0, 3, 4, 1, 2};

constexpr Byte Lookup(const std::array<Byte, 5>& map, Byte code) {
  return code < map.size() ? map[code] : Byte{0};
}
}  // namespace detail

// The branch of a Hadamard gate: branch 0 keeps the value-0 part, any other branch the value-1
// part, which turns negative when the qubit was 1.
constexpr Byte Hadamard(Byte code, int branch) {
  return detail::Lookup(branch == 0 ? detail::kHadamardBranch0 : detail::kHadamardBranch1, code);
}

// NOT swaps the value and keeps the sign.
constexpr Byte Not(Byte code) {
  return detail::Lookup(detail::kNot, code);
}

// Whether a code holds a value and a sign: 0 means not yet computed.
constexpr bool IsComputed(Byte code) {
  return code >= 1 && code <= 4;
}

constexpr bool IsOne(Byte code) {
  return code == 3 || code == 4;
}

// +1 for codes 1 and 3, -1 for every other code.
constexpr int CodeSign(Byte code) {
  return code == 1 || code == 3 ? 1 : -1;
}

// The sign of a world: the product of the signs of its two codes.
constexpr int WorldSign(Byte firstCode, Byte secondCode) {
  return CodeSign(firstCode) * CodeSign(secondCode);
}

// Controlled-Z: when both qubits are 1 the second code changes sign.
constexpr std::pair<Byte, Byte> ControlledZ(Byte firstCode, Byte secondCode) {
  if (IsOne(firstCode) && IsOne(secondCode)) {
    return {firstCode, static_cast<Byte>(secondCode == 3 ? 4 : 3)};
  }
  return {firstCode, secondCode};
}

// Controlled-NOT, the first qubit controlling the second.
constexpr std::pair<Byte, Byte> ControlledNot(Byte firstCode, Byte secondCode) {
  return {firstCode, IsOne(firstCode) ? Not(secondCode) : secondCode};
}

// The codes of input basis state s (0..3) after the oracle: the marked basis state
// (markedState div 2) gets the minus sign on the qubit that bit 0 of markedState names.
constexpr std::pair<Byte, Byte> InputCodes(Integer markedState, int s) {
  Byte firstCode = s / 2 == 0 ? 1 : 3;
  Byte secondCode = s % 2 == 0 ? 1 : 3;
  if (s == markedState / 2) {
    if (markedState % 2 == 0) {
      ++firstCode;
    } else {
      ++secondCode;
    }
  }
  return {firstCode, secondCode};
}

}  // namespace velmora
