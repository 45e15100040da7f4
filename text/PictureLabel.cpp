// SPDX-License-Identifier: Apache-2.0
#include "text/PictureLabel.h"

#include "sim/Circuits.h"
#include "text/MarkedStates.h"

namespace velmora {

// Builds a picture's caption from the outside in: ViewLabel joins RunLabel and WorldsOfView, each
// already translated and filled, and the circuit's name and number of worlds come from CircuitOf.
std::string WorldsOfView(const Translator& words, Byte circuitKind, Integer view) {
  // Views count from 0 and worlds from 1: view 5 starts at world 21 and ends at 24.
  const int first = 4 * view + 1;
  const int worlds = CircuitOf(circuitKind).worlds;
  return Say(words, VELMORA_PHRASE("PictureLabel", "worlds %1\u2013%2 of %3"),
             {std::to_string(first), std::to_string(first + 3), std::to_string(worlds)});
}

std::string RunLabel(const Translator& words, Byte circuitKind, Integer markedState) {
  return Say(words, VELMORA_PHRASE("PictureLabel", "%1 circuit \u00b7 marked %2"),
             {std::string(CircuitOf(circuitKind).name), MarkedStateName(words, markedState)});
}

std::string ViewLabel(const Translator& words, Byte circuitKind, Integer markedState,
                      Integer view) {
  // The separator is a phrase too, so a translation can change the order of the parts.
  return Say(words, VELMORA_PHRASE("PictureLabel", "%1 \u00b7 %2"),
             {RunLabel(words, circuitKind, markedState), WorldsOfView(words, circuitKind, view)});
}

}  // namespace velmora
