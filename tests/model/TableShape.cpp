// SPDX-License-Identifier: Apache-2.0
#include "model/TableShape.h"

#include <numeric>
#include <sstream>
#include <vector>

namespace velmora::testing {

namespace {

// Keeps empty parts, so n separators always give n + 1 parts and a text ending in the separator
// gives a last part that is empty. The separator must not be empty, or the search would never
// advance.
std::vector<std::string> Split(const std::string& text, const std::string& separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find(separator, start)) != std::string::npos;
       start = end + separator.size()) {
    parts.push_back(text.substr(start, end - start));
  }
  parts.push_back(text.substr(start));
  return parts;
}

// Runs of blanks collapse here, so the words say nothing about spacing; the callers rebuild each
// line and compare it whole to check that.
std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream in(line);
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// The width is compared before subtracting because the sizes are unsigned: a number wider than the
// field gets no padding instead of a huge count.
std::string RightAligned(int value, std::size_t width) {
  std::string text = std::to_string(value);
  return std::string(width > text.size() ? width - text.size() : 0, ' ') + text;
}

// The signs of a line, in order, from its first `count` words; empty when a word is not a sign.
std::vector<int> Signs(const std::vector<std::string>& words, std::size_t count) {
  std::vector<int> signs;
  for (std::size_t i = 0; i < count && i < words.size(); ++i) {
    if (words[i] != "1" && words[i] != "-1") return {};
    signs.push_back(words[i] == "1" ? 1 : -1);
  }
  // Too few words also give an empty result, so callers need only one test for both failures.
  return signs.size() == count ? signs : std::vector<int>{};
}

std::string LineError(std::size_t line, const std::string& what) {
  return "line " + std::to_string(line) + ": " + what;
}

}  // namespace

std::string CzTableShapeError(const std::string& text, Integer markedState) {
  std::vector<std::string> lines = Split(text, "\r\n");
  // Four terminated lines split into five parts, the last one empty.
  if (lines.size() != 5 || !lines.back().empty()) return "not four lines each ending in CR LF";
  lines.pop_back();
  for (std::size_t t = 0; t < 4; ++t) {
    const std::vector<int> signs = Signs(Words(lines[t]), 16);
    if (signs.empty()) return LineError(t, "not sixteen signs");
    const int total = std::accumulate(signs.begin(), signs.end(), 0);
    const int expected = t == static_cast<std::size_t>(markedState / 2) ? -8 : 0;
    if (total != expected) return LineError(t, "signs sum to " + std::to_string(total));
    // The first number of a line has no padding; the later ones fill four characters.
    std::string layout = std::to_string(signs[0]);
    for (std::size_t i = 1; i < signs.size(); ++i) {
      if (i % 4 == 0) layout += "    ";
      layout += RightAligned(signs[i], 4);
    }
    // The total can only be -8 or 0 here, as any other has already returned.
    layout += total == -8 ? "      -  8" : "         0";
    if (lines[t] != layout) return LineError(t, "laid out as \"" + lines[t] + "\"");
  }
  return "";
}

std::string CxTableShapeError(const std::string& text, Integer markedState) {
  const std::vector<std::string> lines = Split(text, "\r\n");
  if (lines.size() != 4) return "not four lines joined by CR LF";
  for (std::size_t u = 0; u < 4; ++u) {
    const std::vector<std::string> words = Words(lines[u]);
    const std::vector<int> signs = Signs(words, 64);
    // Signs reads just the first 64 words, so the count makes sure that exactly one more, the sum,
    // follows.
    if (signs.empty() || words.size() != 65) return LineError(u, "not 64 signs and a sum");
    const int total = std::accumulate(signs.begin(), signs.end(), 0);
    const int expected = u == static_cast<std::size_t>(markedState / 2) ? -16 : 0;
    if (total != expected) return LineError(u, "signs sum to " + std::to_string(total));
    std::string layout;
    for (std::size_t i = 0; i < signs.size(); ++i) {
      if (i > 0) layout += i % 4 == 0 ? "   " : "  ";
      layout += std::to_string(signs[i]);
    }
    layout += "   " + std::to_string(total);
    // The layout ends in the computed total, so this also catches a wrong printed sum.
    if (lines[u] != layout) return LineError(u, "laid out as \"" + lines[u] + "\"");
  }
  return "";
}

}  // namespace velmora::testing
