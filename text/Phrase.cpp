// SPDX-License-Identifier: Apache-2.0
#include "text/Phrase.h"

#include <vector>

#include "draw/ShortestDecimal.h"
#include "sim/Circuits.h"

namespace velmora {

namespace {

// Turns phrases into finished text. A Translator gives the pattern for a phrase, Fill puts the
// arguments in its markers, and Say does the two in that order. Untranslated and Marked have a
// Translator's signature, so either can be passed as one. Signed, Decimal and Basis make strings
// to pass as arguments, the first two with the minus sign defined here.
constexpr std::string_view kMinus = "\u2212";

}  // namespace

std::string Untranslated(const Phrase& phrase) {
  return phrase.source;
}

std::string Marked(const Phrase& phrase) {
  std::string marked = "\u27e6";
  for (const char* c = phrase.source; *c != '\0'; ++c) {
    // Reading c[1] is within bounds even at the last character, where it is the terminating zero.
    if (c[0] == '%' && c[1] >= '1' && c[1] <= '9') {
      marked += std::string("\u27e7%") + c[1] + "\u27e6";
      ++c;
    } else {
      marked += *c;
    }
  }
  // "view %1 was not" becomes ⟦view ⟧%1⟦ was not⟧; a marker at either end leaves an empty pair
  // there.
  return marked + "\u27e7";
}

std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> arguments) {
  const std::vector<std::string_view> given(arguments);
  std::string filled;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
      const auto index = static_cast<std::size_t>(pattern[i + 1] - '1');
      // A marker without an argument stays in the text: with one argument, "%2" is copied as it
      // is.
      if (index < given.size()) {
        // The argument is appended and not scanned again, so a "%1" inside a file name is not
        // taken for a marker.
        filled += given[index];
        ++i;
        continue;
      }
    }
    filled += c;
  }
  return filled;
}

std::string Say(const Translator& words, const Phrase& phrase,
                std::initializer_list<std::string_view> arguments) {
  return Fill(words(phrase), arguments);
}

std::string Signed(int value) {
  return value < 0 ? std::string(kMinus) + std::to_string(-value) : std::to_string(value);
}

std::string Decimal(double value) {
  // printf's "%.6g", which the page would otherwise link the C library's formatting for.
  const std::string text = SignificantDecimal(value < 0 ? -value : value, 6);
  return value < 0 ? std::string(kMinus) + text : text;
}

std::string Basis(int state) {
  return std::string(BasisText(state));
}

}  // namespace velmora
