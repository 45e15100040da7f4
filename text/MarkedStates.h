// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <string>

#include "sim/Types.h"
#include "text/Phrase.h"

namespace velmora {

// The marked states in the order Command16 steps through them, 0 to 7 and round again: twice the
// basis state plus the qubit that carries the minus sign.
inline constexpr int kMarkedStates = 8;

// A marked state in words, as a teacher says it: "11, minus on the second qubit". Every text that
// names a marked state (the menu, the announcements, the picture's description, the labels, the
// help) says it with these words, so that a student hears and reads it one way.
std::string MarkedStateName(const Translator& words, Integer markedState);

// How many presses of Command16 take the marked state from one to the other: 0 to 7.
int PressesBetween(Integer from, Integer to);

}  // namespace velmora
