// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <string>

#include "sim/Types.h"

namespace velmora::testing {

// Checks a state table text against its layout, without the program's procedures: every
// sign is 1 or -1, each line's total is the sum of its signs, -8 (CZ) or -16 (CX) on the
// line of the marked basis state and 0 on the others. Returns what is wrong, or "".
// CZ: the realigned form, numbers right-aligned in four characters, four more blanks after
// each group, a total "-  8" or "0" and a CR LF ending every line.
std::string CzTableShapeError(const std::string& text, Integer markedState);
// CX: the raw form, three CR LF between four lines of 16 groups and a sum.
std::string CxTableShapeError(const std::string& text, Integer markedState);

}  // namespace velmora::testing
