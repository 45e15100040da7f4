// SPDX-License-Identifier: Apache-2.0
#include "text/MarkedStates.h"

namespace velmora {

// Names a marked state by its half (basis state) and its parity (qubit), so 7 is basis 3, "11", on
// the second qubit.
std::string MarkedStateName(const Translator& words, Integer markedState) {
  const std::string basis = Basis(markedState / 2);
  return markedState % 2 == 0
             ? Say(words, VELMORA_PHRASE("MarkedStates", "%1, minus on the first qubit"), {basis})
             : Say(words, VELMORA_PHRASE("MarkedStates", "%1, minus on the second qubit"), {basis});
}

int PressesBetween(Integer from, Integer to) {
  // % keeps the dividend's sign, so 8 is added before the second %: from 6 to 1 gives -5, then 3.
  return ((to - from) % kMarkedStates + kMarkedStates) % kMarkedStates;
}

}  // namespace velmora
