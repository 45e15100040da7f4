// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <optional>
#include <string>

#include "sim/Types.h"
#include "text/Phrase.h"

namespace velmora {

// What the three pictures show, in words, for assistive technology and the pictures' tooltips;
// views and worlds are counted from 1, as people count them.

// A picture with nothing on it.
std::string DescribeEmpty(const Translator& words);
// The marked basis state and the qubit with the minus sign.
std::string DescribeMarkedState(const Translator& words, Integer markedState);
// The view on display: its number, its input state and, for CX, its first Hadamard branch.
std::string DescribeView(const Translator& words, Byte circuitKind, Integer view);
// The worlds of the view on display and the signs of each one's end branches.
std::string DescribeStrip(const Translator& words, const CzWorldCodes& codes, Integer view);
std::string DescribeStrip(const Translator& words, const CxWorldCodes& codes, Integer view);

}  // namespace velmora
