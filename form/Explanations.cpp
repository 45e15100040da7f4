// SPDX-License-Identifier: Apache-2.0
#include "form/Explanations.h"

#include <cstdio>
#include <variant>
#include <vector>

#include "draw/HitTest.h"
#include "sim/QubitCode.h"
#include "sim/StateTable.h"

namespace velmora {

namespace {

// Describes in English what the form shows: a point in the strip, a line of the sign table, the
// marked state and the view. ExplainStripAt hit-tests the point and passes the result to
// ExplainArrow or ExplainGate, while the other Explain functions read the FormState directly.
// Without a run on display the strip and table texts are empty, but the view text says so in
// words. The texts break lines only between paragraphs, and AsTip can then wrap them to the tip's
// width.
constexpr std::string_view kMinus = "\u2212";
// Characters in a line of a tip: a tip of a few short lines is read at a glance.
constexpr std::size_t kTipLineLength = 72;

// Characters, not bytes: the minus sign and the arrows are one character each.
std::size_t Length(std::string_view text) {
  std::size_t count = 0;
  // A UTF-8 continuation byte has the top bits 10 and is not counted, so the three bytes of the
  // minus sign count as one.
  for (char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return count;
}

// A basis state 0..3 as its two qubit values, first qubit first: "00" .. "11".
std::string Basis(int state) {
  return std::to_string((state >> 1) & 1) + std::to_string(state & 1);
}

// A whole number with a true minus sign.
std::string Signed(int value) {
  return value < 0 ? std::string(kMinus) + std::to_string(-value) : std::to_string(value);
}

// A quotient in its shortest form to six digits: 1, -0.5, 0.25.
std::string Decimal(double value) {
  char text[32];
  // The sign is taken off before printing so that the true minus can stand in for the ASCII one.
  std::snprintf(text, sizeof text, "%.6g", value < 0 ? -value : value);
  return value < 0 ? std::string(kMinus) + text : std::string(text);
}

std::string Qubit(int qubit) {
  return qubit == 0 ? "first qubit" : "second qubit";
}

std::string StageName(const ArrowHit& hit, Byte circuitKind) {
  switch (hit.stageKind) {
    case StripStage::Input:
      return "at the input (after the oracle)";
    case StripStage::FirstHadamard:
      return "after the first Hadamard";
    case StripStage::FirstNot:
      return "after X";
    case StripStage::SecondQubitHadamard:
      return "after H on the second qubit";
    case StripStage::ControlledGate:
      return circuitKind == 0 ? "after CZ" : "after CX";
    case StripStage::SecondQubitHadamardAgain:
      return "after the second H on the second qubit";
    case StripStage::SecondNot:
      return "after the second X";
    case StripStage::EndBranch:
      return "after the last Hadamard, end state " + Basis(hit.endState);
  }
  return {};
}

// An arrow as it is drawn, by its code 1..4.
std::string ArrowReading(Byte code) {
  switch (code) {
    case 1:
      return "an up arrow, value 0, plain and black: a plus sign";
    case 2:
      return "an up arrow, value 0, bold and blue: a minus sign";
    case 3:
      return "a down arrow, value 1, plain and black: a plus sign";
    // Code 4 ends up here, and so would a code out of range.
    default:
      return "a down arrow, value 1, bold and blue: a minus sign";
  }
}

// The world's sign at a stage is the product of both qubits' signs, so it is told from both
// codes: two minus signs make a positive world.
std::string WorldSignReading(Byte code, Byte otherCode) {
  // Only the number of minus signs matters: codes 2 and 4 give two and a positive world, codes 2
  // and 3 give one and a negative world.
  const int minuses = (CodeSign(code) < 0 ? 1 : 0) + (CodeSign(otherCode) < 0 ? 1 : 0);
  switch (minuses) {
    case 0:
      return "Both qubits have a plus sign: the world is positive.";
    case 1:
      return "One qubit carries a minus sign: the world is negative.";
    default:
      return "Both qubits carry a minus sign: the world is positive again.";
  }
}

std::string ExplainArrow(const ArrowHit& hit, const FormState& form) {
  const auto w = static_cast<std::size_t>(hit.world);
  const auto s = static_cast<std::size_t>(hit.stage);
  // The hit carries the code of its own arrow only, so the partner's is looked up in the worlds.
  // The qubit must be 0 or 1 for this swap to hold.
  const auto other = static_cast<std::size_t>(1 - hit.qubit);
  const Byte otherCode =
      form.circuitKind == 0 ? form.czWorldCodes[w][s][other] : form.cxWorldCodes[w][s][other];
  return "World " + std::to_string(hit.world + 1) + ", input " + Basis(hit.inputState) + ", " +
         StageName(hit, form.circuitKind) + ":\n" +
         (hit.qubit == 0 ? "First qubit: " : "Second qubit: ") + ArrowReading(hit.code) + ".\n" +
         WorldSignReading(hit.code, otherCode);
}

// A code as a signed value: +0, −0, +1, −1.
std::string SignedValue(Byte code) {
  // The sign is written even before 0, because +0 and −0 are different codes.
  return (CodeSign(code) < 0 ? std::string(kMinus) : std::string("+")) + (IsOne(code) ? "1" : "0");
}

// The Hadamard gate's two branches of every code, from the gate's own rule.
std::string HadamardMap() {
  std::string map;
  // Each entry reads code → value-0 branch | value-1 branch, so code 3 gives +1 → +0 | −1.
  for (Byte code = 1; code <= 4; ++code) {
    if (!map.empty()) map += ", ";
    map += SignedValue(code) + " \u2192 " + SignedValue(Hadamard(code, 0)) + " | " +
           SignedValue(Hadamard(code, 1));
  }
  return map;
}

std::string ExplainGate(const GateHit& gate) {
  if (gate.controlled && gate.letter == GateLetter::Z) {
    return "CZ, controlled-Z: the dot on the first qubit, Z on the second. When both qubits are "
           "1, the second qubit's sign flips (+1 \u2194 \u22121); otherwise both codes stay.";
  }
  // This must come before the test for X, or the X of a CX would be explained as a plain NOT.
  if (gate.controlled) {
    return "CX, controlled-NOT: the dot on the first qubit controls the X on the second. When "
           "the first qubit is 1, the second qubit's value flips and keeps its sign; otherwise "
           "both codes stay.";
  }
  if (gate.letter == GateLetter::X) {
    return "X (NOT) on the " + Qubit(gate.qubit) +
           ": swaps the value and keeps the sign (+0 \u2194 +1, \u22120 \u2194 \u22121).";
  }
  return "H (Hadamard) on the " + Qubit(gate.qubit) +
         ": splits the world in two branches, one with value 0 and one with value 1, followed "
         "as separate worlds. The value-1 branch flips its sign when the qubit was 1: " +
         HadamardMap() + ".";
}

std::vector<std::string_view> Split(std::string_view text, char at) {
  std::vector<std::string_view> parts;
  // Empty parts are kept, and empty text gives one empty part. The parts are views into text and
  // must not outlive it.
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find(at, start);
    parts.push_back(text.substr(start, end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

}  // namespace

std::string AsTip(std::string_view plain) {
  std::string tip;
  bool firstLine = true;
  // A flag decides on the newline, not tip.empty(): after an empty first paragraph tip is still
  // empty although a line has been written.
  auto endLine = [&](const std::string& line) {
    if (!firstLine) tip += '\n';
    tip += line;
    firstLine = false;
  };
  for (std::string_view paragraph : Split(plain, '\n')) {
    std::string line;
    for (std::string_view word : Split(paragraph, ' ')) {
      if (word.empty()) continue;
      // The 1 is the joining space: 66 + 1 + 5 = 72 still fits, one character more wraps. An empty
      // line takes a word of any length, so a long word is never cut.
      if (!line.empty() && Length(line) + 1 + Length(word) > kTipLineLength) {
        endLine(line);
        line.clear();
      }
      if (!line.empty()) line += ' ';
      line += word;
    }
    // This also runs for an empty line, which keeps a blank paragraph as a blank line.
    endLine(line);
  }
  return tip;
}

std::string ExplainStripAt(const FormState& form, double xTwips, double yTwips) {
  if (!form.RunOnDisplay()) return {};
  const StripHit hit = HitTestWorldStrip(xTwips, yTwips, form.circuitKind, form.czViewIndex,
                                         form.cxViewIndex, form.czWorldCodes, form.cxWorldCodes);
  if (const auto* arrow = std::get_if<ArrowHit>(&hit)) return ExplainArrow(*arrow, form);
  if (const auto* gate = std::get_if<GateHit>(&hit)) return ExplainGate(*gate);
  return {};
}

std::string ExplainTableLine(const FormState& form, int line) {
  if (!form.RunOnDisplay() || line < 0 || line > 3) return {};
  const bool cz = form.circuitKind == 0;
  const auto t = static_cast<std::size_t>(line);
  const int sum = cz ? EndStateSum(CzEndBranchSigns(form.czWorldCodes), t)
                     : EndStateSum(CxEndBranchSigns(form.cxWorldCodes), t);
  const int branches = cz ? 16 : 64;
  // The CX circuit has two more Hadamards on the second qubit, each adding a factor 1/√2, hence
  // twice the divisor. A sum of 8 is amplitude 1 for CZ, but 0.5 and probability 0.25 for CX.
  const int divisor = cz ? 8 : 16;
  // The cast prevents integer division, which would turn -4 / 8 into 0.
  const double amplitude = static_cast<double>(sum) / divisor;
  const std::string state = Basis(line);
  return "End state " + state + ": sum " + Signed(sum) + ", amplitude " + Decimal(amplitude) +
         ", probability " + Decimal(amplitude * amplitude) + "\nThe line holds the signs of the " +
         std::to_string(branches) + " end branches that end in " + state +
         ", one per world, in groups of four worlds. Their sum \u00f7 " + std::to_string(divisor) +
         " is the amplitude of " + state +
         " after one search iteration; its square is the probability of measuring " + state + ".";
}

std::string ExplainMarkedState(const FormState& form) {
  const std::string name = "Marked state: ";
  // The blank picture has to tell that nothing is marked, since 0 is itself a marked state: 00
  // with the minus on the first qubit.
  if (form.Picture1.IsBlank()) return name + "Empty.";
  // State 5 gives basis 2, shown as 10, and remainder 1, the lower arrow.
  const int state = form.markedState / 2;
  // The indicator's arrows are stacked: the first qubit is the upper one.
  const std::string where = form.markedState % 2 == 0 ? "first qubit, the upper arrow."
                                                      : "second qubit, the lower arrow.";
  return name + "Marked basis state " + Basis(state) + " (first qubit " +
         std::to_string((state >> 1) & 1) + ", second qubit " + std::to_string(state & 1) +
         "); the minus sign is on the " + where;
}

std::string ExplainView(const FormState& form) {
  const std::string name = "View on display: ";
  if (!form.RunOnDisplay()) return name + "Empty.";
  // A CZ view's index is the input state itself: index 2 reads as view 3 of 4, input state 10.
  if (form.circuitKind == 0) {
    return name + "CZ view " + std::to_string(form.czViewIndex + 1) +
           " of 4: the worlds of input state " + Basis(form.czViewIndex) + ".";
  }
  // A CX view's index holds both parts: 6 reads as view 7, with 6 / 4 = 1 for input state 01 and 6
  // % 4 = 2 for branch 10.
  const int view = form.cxViewIndex;
  return name + "CX view " + std::to_string(view + 1) + " of 16: input state " + Basis(view / 4) +
         ", first Hadamard branch " + Basis(view % 4) + ".";
}

}  // namespace velmora
