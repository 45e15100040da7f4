// SPDX-License-Identifier: Apache-2.0
#include "text/Announcements.h"

#include "sim/Circuits.h"
#include "text/MarkedStates.h"

namespace velmora {

namespace {

// Turns the zero-based view into words that count from 1. For circuit kind 0 the view is itself
// the input state. Otherwise it packs two states of four values each, so view 6 reads as View 7
// with input state 6 / 4 = 1 and branch 6 % 4 = 2. The result has no closing full stop, because
// AnnounceRun and AnnounceView place it inside phrases that bring their own.
std::string ViewWords(const Translator& words, Byte circuitKind, Integer view) {
  const CircuitFacts& circuit = CircuitOf(circuitKind);
  if (circuitKind == 0) {
    return Say(words, VELMORA_PHRASE("Announcements", "View %1 of %2, input state %3"),
               {std::to_string(view + 1), std::to_string(circuit.views), Basis(view)});
  }
  return Say(
      words,
      VELMORA_PHRASE("Announcements", "View %1 of %2, input state %3, first Hadamard branch %4"),
      {std::to_string(view + 1), std::to_string(circuit.views), Basis(view / 4), Basis(view % 4)});
}

}  // namespace

// The circuit's name is in each of its phrases, as a translation may place it anywhere.
std::string AnnounceCircuit(const Translator& words, Byte circuitKind) {
  // The marked state named here is always state 0, so the sentence holds only if the command that
  // changes the circuit also resets the marked state.
  return Say(
      words,
      circuitKind == 0
          ? VELMORA_PHRASE("Announcements", "CZ circuit, %1 worlds, marked state back to %2.")
          : VELMORA_PHRASE("Announcements", "CX circuit, %1 worlds, marked state back to %2."),
      {std::to_string(CircuitOf(circuitKind).worlds), MarkedStateName(words, 0)});
}

std::string AnnounceMarkedState(const Translator& words, Integer markedState) {
  return Say(words, VELMORA_PHRASE("Announcements", "Marked state %1."),
             {MarkedStateName(words, markedState)});
}

// Builds the list of sums first, then sets it with the marked state and the view into one phrase.
// With sums {4, 0, 0, 0} the list names state 0 with its 4 and ends in the phrase for the others.
std::string AnnounceRun(const Translator& words, const ShownChoices& shown) {
  // The states whose sum is not 0 are named with it; the rest are told together.
  std::string sums;
  int zeros = 0;
  for (int state = 0; state < 4; ++state) {
    const int sum = shown.sums[static_cast<std::size_t>(state)];
    if (sum == 0) {
      ++zeros;
      continue;
    }
    // The first starts the sentence.
    if (sums.empty()) {
      sums = Say(words, VELMORA_PHRASE("Announcements", "The sum for %1 is %2"),
                 {Basis(state), Signed(sum)});
    } else {
      sums += words(VELMORA_PHRASE3("Announcements", ", ", "between the items of a list"));
      sums += Say(words, VELMORA_PHRASE("Announcements", "for %1 it is %2"),
                  {Basis(state), Signed(sum)});
    }
  }
  // With four zeros the loop has added nothing, so this text is the whole sentence. With fewer,
  // the ending follows at least one named sum.
  if (zeros == 4) {
    sums = words(VELMORA_PHRASE("Announcements", "Every sum is 0"));
  } else if (zeros > 0) {
    sums += words(VELMORA_PHRASE("Announcements", ", the others 0"));
  }
  return Say(words,
             shown.circuitKind == 0
                 ? VELMORA_PHRASE("Announcements", "CZ run, marked state %1. %2. %3.")
                 : VELMORA_PHRASE("Announcements", "CX run, marked state %1. %2. %3."),
             {MarkedStateName(words, shown.markedState), sums,
              ViewWords(words, shown.circuitKind, shown.view)});
}

std::string AnnounceView(const Translator& words, Byte circuitKind, Integer view) {
  // The full stop comes from a phrase of its own, so a translation can use its language's mark.
  return Say(words, VELMORA_PHRASE("Announcements", "%1."), {ViewWords(words, circuitKind, view)});
}

std::string AnnounceTableLine(const Translator& words, const ShownChoices& shown, int line) {
  // The line indexes the four sums, so it is checked first. Without a run on display there are no
  // sums to tell.
  if (!shown.runOnDisplay || line < 0 || line > 3) return {};
  const int sum = shown.sums[static_cast<std::size_t>(line)];
  // The cast keeps the fraction: a sum of -4 over a weight of 8 gives the amplitude -0.5 and the
  // probability 0.25.
  const double amplitude = static_cast<double>(sum) / CircuitOf(shown.circuitKind).branchWeight;
  return Say(words,
             VELMORA_PHRASE("Announcements", "End state %1, sum %2, amplitude %3, probability %4."),
             {Basis(line), Signed(sum), Decimal(amplitude), Decimal(amplitude * amplitude)});
}

std::string AnnounceTableCopied(const Translator& words) {
  return words(VELMORA_PHRASE("Announcements", "Table copied."));
}

std::string AnnounceHeading(const Translator& words, std::string_view heading) {
  return Say(words, VELMORA_PHRASE("Announcements", "%1, heading."), {heading});
}

std::string AnnouncePictureCopied(const Translator& words, const std::string& picture) {
  return Say(words, VELMORA_PHRASE("Announcements", "%1 copied."), {picture});
}

// Compares the two states and returns at the first difference that matters, so one command gives
// at most one announcement. The order counts: the circuit's and the run's sentences already name
// the marked state, and the run's also names the view, so the narrower checks come last.
std::string AnnounceCommand(const Translator& words, const ShownChoices& before,
                            const ShownChoices& after) {
  if (after.circuitKind != before.circuitKind) return AnnounceCircuit(words, after.circuitKind);
  // A run is told when it appears or when its sums change. One repeated with equal sums falls
  // through to the checks below.
  if (after.runOnDisplay && (!before.runOnDisplay || after.sums != before.sums)) {
    return AnnounceRun(words, after);
  }
  if (after.markedState != before.markedState) {
    return AnnounceMarkedState(words, after.markedState);
  }
  // The view belongs to the run on display, so a change in it without one stays silent.
  if (after.runOnDisplay && after.view != before.view) {
    return AnnounceView(words, after.circuitKind, after.view);
  }
  return {};
}

std::string OneLine(const Translator& words, std::string_view text) {
  // Looked up once, as the same separator serves each line break in the text.
  const std::string between =
      words(VELMORA_PHRASE3("Announcements", ". ", "between two sentences"));
  std::string line;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\n') {
      line += text[i];
      continue;
    }
    // A line that ends its sentence is followed by a blank, one that does not by a full stop.
    const bool ended = !line.empty() && (line.back() == '.' || line.ends_with("\u3002"));
    // "A\nB." becomes "A. B." and "A.\nB." becomes the same, without a doubled stop. The
    // ideographic full stop takes several bytes in UTF-8, hence the comparison with a string and
    // not with the last char.
    line += ended ? std::string(" ") : between;
  }
  return line;
}

std::string DescribeCircuitChoice(const Translator& words, Byte circuitKind) {
  return words(circuitKind == 0 ? VELMORA_PHRASE("Announcements", "Now the CZ circuit.")
                                : VELMORA_PHRASE("Announcements", "Now the CX circuit."));
}

// Takes the name from MarkedStateName as AnnounceMarkedState does, so the description and the
// announcement call a state the same.
std::string DescribeMarkedChoice(const Translator& words, Integer markedState) {
  return Say(words, VELMORA_PHRASE("Announcements", "Now marked state %1."),
             {MarkedStateName(words, markedState)});
}

}  // namespace velmora
