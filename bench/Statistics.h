// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace velmora::bench {

// The fastest repetition: on a shared machine other work only ever adds time, so the minimum
// is the steadiest figure; scripts/bench.sh reports it beside the median.
inline double Fastest(const std::vector<double>& values) {
  return values.empty() ? 0.0 : *std::min_element(values.begin(), values.end());
}

}  // namespace velmora::bench
