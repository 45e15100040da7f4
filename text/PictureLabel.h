// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <string>

#include "sim/Types.h"
#include "text/Phrase.h"

namespace velmora {

// The caption lines that say which run and which view a picture shows (circuitKind 0 is CZ,
// 1 CX), for example "CX circuit · marked 11, minus on the second qubit · worlds 21–24 of 64".
// Worlds are counted from 1 in groups of four; view is 0..3 for CZ, 0..15 for CX.
std::string RunLabel(const Translator& words, Byte circuitKind, Integer markedState);
std::string ViewLabel(const Translator& words, Byte circuitKind, Integer markedState, Integer view);

// The worlds of a view, "worlds 21–24 of 64", as the label and the table's columns name them.
std::string WorldsOfView(const Translator& words, Byte circuitKind, Integer view);

}  // namespace velmora
