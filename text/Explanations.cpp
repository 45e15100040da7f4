// SPDX-License-Identifier: Apache-2.0
#include "text/Explanations.h"

#include "sim/Circuits.h"
#include "sim/QubitCode.h"

namespace velmora {

namespace {

// Turns what the pointer has hit, or a table line, into tooltip text in the reader's language.
// Small helpers word the parts, such as a stage, an arrow's code or a path's weight, and the
// Explain functions set them into translatable sentences. The facts come in as arguments or from
// the sim helpers, and nothing is kept between calls. Codes 1 to 4 stand for +0, −0, +1 and −1
// throughout, and circuit kind 0 means CZ while any other means CX.
std::string Qubit(const Translator& words, int qubit) {
  return qubit == 0 ? words(VELMORA_PHRASE("Explanations", "first qubit"))
                    : words(VELMORA_PHRASE("Explanations", "second qubit"));
}

std::string StageName(const Translator& words, const ArrowHit& hit, Byte circuitKind) {
  switch (hit.stageKind) {
    case StripStage::Input:
      return words(VELMORA_PHRASE("Explanations", "at the input (after the oracle)"));
    case StripStage::FirstHadamard:
      return words(VELMORA_PHRASE("Explanations", "after the first Hadamard"));
    case StripStage::FirstNot:
      return words(VELMORA_PHRASE("Explanations", "after X"));
    case StripStage::SecondQubitHadamard:
      return words(VELMORA_PHRASE("Explanations", "after H on the second qubit"));
    // Both circuits use this one stage kind for their controlled gate, so the circuit kind has to
    // decide which gate is named.
    case StripStage::ControlledGate:
      return circuitKind == 0 ? words(VELMORA_PHRASE("Explanations", "after CZ"))
                              : words(VELMORA_PHRASE("Explanations", "after CX"));
    case StripStage::SecondQubitHadamardAgain:
      return words(VELMORA_PHRASE("Explanations", "after the second H on the second qubit"));
    case StripStage::SecondNot:
      return words(VELMORA_PHRASE("Explanations", "after the second X"));
    // The end state is read only here, because only at the end does a world have several branches
    // to tell apart.
    case StripStage::EndBranch:
      return Say(words, VELMORA_PHRASE("Explanations", "after the last Hadamard, end state %1"),
                 {Basis(hit.endState)});
  }
  // The switch has no default, so compilers can warn when a new stage kind lacks a case. Such a
  // value would get an empty name.
  return {};
}

// An arrow as it is drawn, by its code 1..4.
std::string ArrowReading(const Translator& words, Byte code) {
  switch (code) {
    case 1:
      return words(
          VELMORA_PHRASE("Explanations", "an up arrow, value 0, plain and black: a plus sign"));
    case 2:
      return words(
          VELMORA_PHRASE("Explanations", "an up arrow, value 0, bold and blue: a minus sign"));
    case 3:
      return words(
          VELMORA_PHRASE("Explanations", "a down arrow, value 1, plain and black: a plus sign"));
    // Code 4, but also every value outside 1 to 3, is read as −1, so the caller must pass a
    // computed code.
    default:
      return words(
          VELMORA_PHRASE("Explanations", "a down arrow, value 1, bold and blue: a minus sign"));
  }
}

// The world's sign at a stage is the product of both qubits' signs: two minus signs make a
// positive world.
std::string WorldSignReading(const Translator& words, Byte code, Byte otherCode) {
  // Counting the minus signs, rather than multiplying, keeps apart the two ways to be positive.
  // Codes 2 and 4 count 2 and read as "positive again", while codes 1 and 3 count 0.
  const int minuses = (CodeSign(code) < 0 ? 1 : 0) + (CodeSign(otherCode) < 0 ? 1 : 0);
  switch (minuses) {
    case 0:
      return words(
          VELMORA_PHRASE("Explanations", "Both qubits have a plus sign: the world is positive."));
    case 1:
      return words(
          VELMORA_PHRASE("Explanations", "One qubit carries a minus sign: the world is negative."));
    default:
      return words(VELMORA_PHRASE("Explanations",
                                  "Both qubits carry a minus sign: the world is positive again."));
  }
}

// A code as a signed value: +0, −0, +1, −1.
std::string SignedValue(Byte code) {
  return (CodeSign(code) < 0 ? std::string("\u2212") : std::string("+")) +
         (IsOne(code) ? "1" : "0");
}

// The Hadamard gate's two branches of every code, from the gate's own rule.
std::string HadamardMap() {
  std::string map;
  // Walks the codes in order, so the entries begin with +0, −0, +1 and −1. The second argument of
  // Hadamard picks the branch, value 0 before the bar and value 1 after it: by the gate's rule +1
  // becomes +0 | −1.
  for (Byte code = 1; code <= 4; ++code) {
    if (!map.empty()) map += ", ";
    map += SignedValue(code) + " \u2192 " + SignedValue(Hadamard(code, 0)) + " | " +
           SignedValue(Hadamard(code, 1));
  }
  return map;
}

// What each of a stage's paths weighs: 1/2, 1/4, 1/8 and 1/16 where the paths are a square,
// else 1/√32.
std::string PathWeight(int paths) {
  // Finds the integer root by counting up, which avoids floating-point rounding in the test for a
  // square. For 16 it stops at 4 and gives 1/4; for 32 it stops at 5, and as 25 is not 32 the
  // weight stays 1/√32.
  int root = 1;
  while ((root + 1) * (root + 1) <= paths) ++root;
  return root * root == paths ? "1/" + std::to_string(root) : "1/\u221a" + std::to_string(paths);
}

}  // namespace

std::string ExplainArrow(const Translator& words, const ArrowHit& arrow, Byte circuitKind,
                         Byte otherCode) {
  const std::string where = Say(words, VELMORA_PHRASE("Explanations", "World %1, input %2, %3:"),
                                {std::to_string(arrow.world + 1), Basis(arrow.inputState),
                                 StageName(words, arrow, circuitKind)});
  const std::string qubit =
      Say(words,
          arrow.qubit == 0 ? VELMORA_PHRASE("Explanations", "First qubit: %1.")
                           : VELMORA_PHRASE("Explanations", "Second qubit: %1."),
          {ArrowReading(words, arrow.code)});
  // The line breaks are joined outside the phrases, so a translation cannot lose them.
  return where + '\n' + qubit + '\n' + WorldSignReading(words, arrow.code, otherCode);
}

std::string ExplainGate(const Translator& words, const GateHit& gate) {
  // The controlled gates must be tested first, since a controlled X would otherwise match the
  // plain X test below. A controlled gate with any letter but Z is explained as CX, and what is
  // left at the end as H.
  if (gate.controlled && gate.letter == GateLetter::Z) {
    return words(VELMORA_PHRASE(
        "Explanations",
        "CZ, controlled-Z: the dot on the first qubit, Z on the second. When both qubits are 1, "
        "the second qubit's sign flips (+1 ↔ −1); otherwise both codes stay."));
  }
  if (gate.controlled) {
    return words(VELMORA_PHRASE(
        "Explanations",
        "CX, controlled-NOT: the dot on the first qubit controls the X on the second. When the "
        "first qubit is 1, the second qubit's value flips and keeps its sign; otherwise both "
        "codes stay."));
  }
  // Keeping the sign while swapping the value exchanges codes 1 and 3, and codes 2 and 4.
  if (gate.letter == GateLetter::X) {
    return Say(
        words,
        VELMORA_PHRASE("Explanations",
                       "X (NOT) on the %1: swaps the value and keeps the sign (+0 ↔ +1, −0 ↔ −1)."),
        {Qubit(words, gate.qubit)});
  }
  return Say(words,
             VELMORA_PHRASE(
                 "Explanations",
                 "H (Hadamard) on the %1: splits the world in two branches, one with value 0 and "
                 "one with value 1, followed as separate worlds. The value-1 branch flips its "
                 "sign when the qubit was 1: %2."),
             {Qubit(words, gate.qubit), HadamardMap()});
}

std::string ExplainStage(const Translator& words, const LedgerStage& stage) {
  const std::string weight = PathWeight(stage.paths);
  // The end has its own sentence because it is announced without a stage number, so its
  // placeholders are numbered differently from those of the other stages.
  std::string text =
      stage.end
          ? Say(words,
                VELMORA_PHRASE("Explanations",
                               "After this gate, at the end: %1 end branches, each weighing %2."),
                {std::to_string(stage.paths), weight})
          : Say(words,
                VELMORA_PHRASE("Explanations",
                               "After this gate, stage %1: %2 paths, each weighing %3."),
                {std::to_string(stage.stage), std::to_string(stage.paths), weight});
  for (int b = 0; b < 4; ++b) {
    const LedgerEntry& entry = stage.states[static_cast<std::size_t>(b)];
    text += '\n';
    // Only exactly one path takes the singular wording, where the sum is simply that path's sign.
    // A state with no paths takes the plural one and reads "0 paths".
    text += entry.paths == 1
                ? Say(words, VELMORA_PHRASE("Explanations", "|%1\u27e9 %2: 1 path, sign %3"),
                      {Basis(b), ExactText(entry.amplitude), Signed(entry.signSum)})
                : Say(words, VELMORA_PHRASE("Explanations", "|%1\u27e9 %2: %3 paths, sum %4"),
                      {Basis(b), ExactText(entry.amplitude), std::to_string(entry.paths),
                       Signed(entry.signSum)});
  }
  return text;
}

// Joins two accounts of the same amplitude: the table's sum over its divisor, and the ledger's
// signed paths. The stage passed as end must therefore belong to the same circuit kind as the sum,
// or the two paragraphs would contradict each other.
std::string ExplainTableLine(const Translator& words, Byte circuitKind, int line, int sum,
                             const LedgerStage& end) {
  const int branches = CircuitOf(circuitKind).worlds;
  const int divisor = CircuitOf(circuitKind).branchWeight;
  // The cast comes before the division, as dividing two integers would cut a fraction to 0. With a
  // divisor of 8, a sum of −4 gives −0.5 and a probability of 0.25, so the sign is lost in the
  // square.
  const double amplitude = static_cast<double>(sum) / divisor;
  const LedgerEntry& paths = end.states[static_cast<std::size_t>(line)];
  // The end state fills %1 at each place it occurs, so the argument is passed once. The order of
  // the list must match the placeholder numbers, not their order in a translation.
  return Say(words,
             VELMORA_PHRASE(
                 "Explanations",
                 "End state %1: sum %2, amplitude %3, probability %4\n"
                 "The line holds the signs of the %5 end branches that end in %1, one per world, "
                 "in groups of four worlds. Their sum ÷ %6 is the amplitude of %1 after one "
                 "search iteration; its square is the probability of measuring %1."),
             {Basis(line), Signed(sum), Decimal(amplitude), Decimal(amplitude * amplitude),
              std::to_string(branches), std::to_string(divisor)}) +
         '\n' +
         Say(words,
             VELMORA_PHRASE("Explanations",
                            "%1 of the %2 paths at the end make this amplitude: their signs sum "
                            "to %3, and each path weighs %4."),
             {std::to_string(paths.paths), std::to_string(end.paths), Signed(paths.signSum),
              PathWeight(end.paths)});
}

// Even this short pattern is a phrase, so that a language can use its own colon and spacing.
std::string PictureTip(const Translator& words, std::string_view name,
                       std::string_view description) {
  return Say(words, VELMORA_PHRASE("Explanations", "%1: %2"), {name, description});
}

}  // namespace velmora
