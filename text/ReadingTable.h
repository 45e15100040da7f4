// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <string>
#include <vector>

#include "text/Phrase.h"

namespace velmora {

// The sign table as assistive technology reads it, cell by cell: the window's table box and the
// page's hidden table say the same words. One row per end state; one column per world, grouped
// by input state (for CX also by the first Hadamard branch), then the sum, the amplitude and the
// probability.
struct ReadingTableHeaders {
  std::string caption;
  std::vector<std::string> columns;
  std::vector<std::string> rows;
};

ReadingTableHeaders ReadingTableHeadersOf(const Translator& words, int circuitKind,
                                          int markedState);

// The two cells after a line's sum: its amplitude and its probability.
std::string AmplitudeOfSum(int circuitKind, int sum);
std::string ProbabilityOfSum(int circuitKind, int sum);

}  // namespace velmora
