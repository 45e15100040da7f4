// SPDX-License-Identifier: Apache-2.0
#include "text/ReadingTable.h"

#include "sim/Circuits.h"
#include "text/MarkedStates.h"

namespace velmora {

// Builds the headings for the sign table and the text of its last two cells in a line. The column
// headings follow the cells from left to right: four worlds for each group, then sum, amplitude
// and probability. Both cell functions start from the same whole-number sum and the circuit's
// branchWeight, so they agree with each other for one circuitKind.
ReadingTableHeaders ReadingTableHeadersOf(const Translator& words, int circuitKind,
                                          int markedState) {
  const CircuitFacts& circuit = CircuitOf(circuitKind);
  ReadingTableHeaders headers;
  headers.caption = Say(words,
                        VELMORA_PHRASE("Page",
                                       "The %1 run's table, marked state %2: each end state's "
                                       "sign in every world, then its sum, amplitude and "
                                       "probability"),
                        {circuit.name, MarkedStateName(words, markedState)});
  // A cell is read with one header, so a world's says its group too: "Input state 01, world 5".
  for (int group = 0; group < circuit.views; ++group) {
    // For CX the group number holds two basis states: group 6 is binary 0110, so input state 01
    // and Hadamard branch 10. For CZ the group is the input state itself.
    const std::string input =
        circuitKind == 0
            ? Say(words, VELMORA_PHRASE("Page", "Input state %1"), {Basis(group)})
            : Say(words, VELMORA_PHRASE("Page", "Input state %1, first Hadamard branch %2"),
                  {Basis(group >> 2), Basis(group & 3)});
    // Worlds are numbered from 1 across the groups: group 1 has worlds 5 to 8.
    for (int world = 4 * group + 1; world <= 4 * group + 4; ++world) {
      const std::string name =
          Say(words, VELMORA_PHRASE("Page", "World %1"), {std::to_string(world)});
      headers.columns.push_back(Say(words, VELMORA_PHRASE("Page", "%1, %2"), {input, name}));
    }
  }
  headers.columns.push_back(words(VELMORA_PHRASE("ReadingTable", "Sum")));
  headers.columns.push_back(words(VELMORA_PHRASE("ReadingTable", "Amplitude")));
  headers.columns.push_back(words(VELMORA_PHRASE("ReadingTable", "Probability")));
  for (int state = 0; state < 4; ++state) {
    headers.rows.push_back(
        Say(words, VELMORA_PHRASE("ReadingTable", "End state %1"), {Basis(state)}));
  }
  return headers;
}

std::string AmplitudeOfSum(int circuitKind, int sum) {
  // The cast comes before the division, which would otherwise drop the fraction if branchWeight is
  // a whole number.
  return Decimal(static_cast<double>(sum) / CircuitOf(circuitKind).branchWeight);
}

std::string ProbabilityOfSum(int circuitKind, int sum) {
  const double amplitude = static_cast<double>(sum) / CircuitOf(circuitKind).branchWeight;
  // Squares the unrounded amplitude, not the text of AmplitudeOfSum, so that rounding to six
  // digits happens once.
  return Decimal(amplitude * amplitude);
}

}  // namespace velmora
