// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <cstdio>
#include <cstdlib>

namespace velmora::fuzz {

// A broken property is a crash, so that libFuzzer keeps the input that shows it.
inline void Require(bool holds, const char* property) {
  if (holds) return;
  std::fprintf(stderr, "velmora fuzz: property broken: %s\n", property);
  std::abort();
}

}  // namespace velmora::fuzz
