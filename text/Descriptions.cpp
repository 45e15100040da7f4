// SPDX-License-Identifier: Apache-2.0
#include "text/Descriptions.h"

#include "sim/Circuits.h"
#include "sim/QubitCode.h"
#include "text/MarkedStates.h"

namespace velmora {

namespace {

// The signs of one world's four end branches, the product of its two codes' signs each.
template <typename WorldCodes>
std::string DescribeWorldEnds(const Translator& words, const WorldCodes& codes, int world,
                              int firstEndStage, const std::string& branch) {
  std::string ends;
  for (int end = 0; end < 4; ++end) {
    // The four end branches lie in consecutive stages from firstEndStage on, in the order of the
    // basis states, so the offset also names the end state. Each stage holds one code for each
    // qubit.
    const auto& stage =
        codes[static_cast<std::size_t>(world)][static_cast<std::size_t>(firstEndStage + end)];
    // One missing code gives up the whole world: the signs gathered so far are dropped, so a
    // listener never hears a partial list that sounds complete.
    if (!IsComputed(stage[0]) || !IsComputed(stage[1])) {
      return Say(words, VELMORA_PHRASE("Accessibility", "World %1, %2. End signs not computed."),
                 {std::to_string(world + 1), branch});
    }
    if (end > 0) {
      ends += words(VELMORA_PHRASE3("Accessibility", ", ", "between the items of a list"));
    }
    // Plus and minus are separate whole phrases, so a translation can place the sign word where
    // its grammar wants it.
    ends += Say(words,
                WorldSign(stage[0], stage[1]) > 0 ? VELMORA_PHRASE("Accessibility", "%1 plus")
                                                  : VELMORA_PHRASE("Accessibility", "%1 minus"),
                {Basis(end)});
  }
  return Say(words, VELMORA_PHRASE("Accessibility", "World %1, %2. End signs %3."),
             {std::to_string(world + 1), branch, ends});
}

}  // namespace

std::string DescribeEmpty(const Translator& words) {
  return words(VELMORA_PHRASE("Accessibility", "Empty."));
}

std::string DescribeMarkedState(const Translator& words, Integer markedState) {
  // The number packs two facts: the basis state in its upper part and the qubit with the minus
  // sign in its lowest bit. For 5, the state is 2, so the first qubit is 1 and the second 0, and
  // the remainder 1 puts the sign on the lower arrow.
  const int state = markedState / 2;
  // The indicator's arrows are stacked: the first qubit is the upper one.
  return Say(words,
             markedState % 2 == 0
                 ? VELMORA_PHRASE("Accessibility",
                                  "Marked state %1. The first qubit is %2, the second %3, and "
                                  "the minus sign is on the upper arrow.")
                 : VELMORA_PHRASE("Accessibility",
                                  "Marked state %1. The first qubit is %2, the second %3, and "
                                  "the minus sign is on the lower arrow."),
             {MarkedStateName(words, markedState), std::to_string((state >> 1) & 1),
              std::to_string(state & 1)});
}

std::string DescribeView(const Translator& words, Byte circuitKind, Integer view) {
  // Kind 0 is CZ, where a view stands for one input state. Any other kind is read as CX, where
  // four views share an input state: view 6 is announced as 7 of 16, with input state Basis(1) and
  // branch Basis(2).
  if (circuitKind == 0) {
    return Say(words,
               VELMORA_PHRASE("Accessibility", "CZ view %1 of 4, the worlds of input state %2."),
               {std::to_string(view + 1), Basis(view)});
  }
  return Say(words,
             VELMORA_PHRASE("Accessibility",
                            "CX view %1 of 16, input state %2, first Hadamard branch %3."),
             {std::to_string(view + 1), Basis(view / 4), Basis(view % 4)});
}

std::string DescribeStrip(const Translator& words, const CzWorldCodes& codes, Integer view) {
  // Each view covers four worlds, counted from 0 here and from 1 in the text: view 2 starts at
  // index 8 and is announced as worlds 9 to 12. The view goes into the index unchecked, so it must
  // be in range for the circuit.
  const int first = 4 * view;
  std::string text =
      Say(words, VELMORA_PHRASE("Accessibility", "CZ worlds %1 to %2, input state %3."),
          {std::to_string(first + 1), std::to_string(first + 4), Basis(view)});
  for (int panel = 0; panel < 4; ++panel) {
    text += ' ' + DescribeWorldEnds(
                      words, codes, first + panel, kCzCircuit.firstEndStage,
                      Say(words, VELMORA_PHRASE("Accessibility", "first Hadamard branch %1"),
                          {Basis(panel)}));
  }
  return text;
}

std::string DescribeStrip(const Translator& words, const CxWorldCodes& codes, Integer view) {
  const int first = 4 * view;
  std::string text =
      Say(words,
          VELMORA_PHRASE("Accessibility",
                         "CX worlds %1 to %2, input state %3, first Hadamard branch %4."),
          {std::to_string(first + 1), std::to_string(first + 4), Basis(view / 4), Basis(view % 4)});
  // In CX the view already fixes the first Hadamard branch, so the panel tells the two
  // second-qubit branches apart, one bit each: panel 2 reads as branches 1 and 0.
  for (int panel = 0; panel < 4; ++panel) {
    text +=
        ' ' +
        DescribeWorldEnds(
            words, codes, first + panel, kCxCircuit.firstEndStage,
            Say(words, VELMORA_PHRASE("Accessibility", "second-qubit Hadamard branches %1 and %2"),
                {std::to_string(panel / 2), std::to_string(panel % 2)}));
  }
  return text;
}

}  // namespace velmora
