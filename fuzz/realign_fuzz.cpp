// SPDX-License-Identifier: Apache-2.0
// The realignment on arbitrary text, every byte value included.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "RealignChecks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  velmora::fuzz::RealignAndCheck(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
