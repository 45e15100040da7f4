// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace velmora::fuzz {

// The next sizeof(T) bytes of the fuzzer's input as a T; bytes that run out leave 0.
template <typename T>
T Take(const std::uint8_t*& data, std::size_t& size) {
  T value{};
  const std::size_t taken = size < sizeof(T) ? size : sizeof(T);
  std::memcpy(&value, data, taken);
  data += taken;
  size -= taken;
  return value;
}

}  // namespace velmora::fuzz
