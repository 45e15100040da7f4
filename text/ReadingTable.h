// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <string>
#include <vector>

#include "text/Phrase.h"

namespace velmora {

// The sign table as the window's table box gives it to assistive technology, cell by cell: one
// row per end state; one column per world, each headed with its group's input state (for CX
// also the first Hadamard branch), then the sum, the amplitude and the probability. The page's
// hidden table shares the caption; its headers stand in HTML's own column groups.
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
