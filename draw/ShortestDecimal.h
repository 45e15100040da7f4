// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <string>

namespace velmora {

// The shortest decimal text that reads back as exactly `value`, as std::to_chars writes it
// without a format: plain or scientific notation, whichever is shorter (plain on a tie). For
// standard libraries without a floating-point to_chars (emscripten's).
// Whole numbers and short decimals take a fast path that needs no C library. The rest take their
// digits from the platform's shortest round trip: the browser's own in the page, to_chars's
// scientific form elsewhere (where it only serves the tests).
std::string ShortestDecimal(double value);

// The text printf's "%.Ng" writes for N `significant` digits, exactly, without the C library:
// the exact value rounded to the nearest (an even last digit on a tie), plain notation for a
// power of ten from -4 to below N, no trailing zeros.
std::string SignificantDecimal(double value, int significant);

}  // namespace velmora
