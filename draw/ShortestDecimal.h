// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <string>

namespace velmora {

// The shortest decimal text that reads back as exactly `value`, as std::to_chars writes it
// without a format: plain or scientific notation, whichever is shorter (plain on a tie). For
// standard libraries without a floating-point to_chars (emscripten's).
// Whole numbers and short decimals take a fast path that needs no C library; the rest, and this
// function always, printf and strtod's search.
std::string ShortestDecimal(double value);
std::string ShortestDecimalByPrintf(double value);

}  // namespace velmora
