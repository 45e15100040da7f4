// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <tuple>

#include "sim/Types.h"

namespace velmora::fuzz {

// Fills a world table from the fuzzer's bytes, every code 0..255; bytes that run out leave 0.
template <typename WorldCodes>
void FillWorldTable(const std::uint8_t*& data, std::size_t& size, WorldCodes& table) {
  using Stages = typename WorldCodes::value_type;
  static_assert(sizeof(WorldCodes) ==
                    std::tuple_size_v<WorldCodes> * std::tuple_size_v<Stages> * 2 * sizeof(Byte),
                "a world table is its codes, nothing between them");
  const std::size_t taken = size < sizeof(table) ? size : sizeof(table);
  std::memcpy(table.data(), data, taken);
  data += taken;
  size -= taken;
}

// +1 for codes 1 and 3, -1 for every other code.
inline int SignOfCode(Byte code) {
  return code == 1 || code == 3 ? 1 : -1;
}

}  // namespace velmora::fuzz
