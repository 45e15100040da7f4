// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "Require.h"
#include "sim/Realign.h"

namespace velmora::fuzz {

inline bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

inline std::string DigitsOf(std::string_view text) {
  std::string digits;
  std::copy_if(text.begin(), text.end(), std::back_inserter(digits), IsDigit);
  return digits;
}

inline int BlankRuns(std::string_view text) {
  int runs = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == ' ' && (i == 0 || text[i - 1] != ' ')) ++runs;
  }
  return runs;
}

// What the realignment keeps for any text: it counts the text and its blank runs, keeps
// every digit in order, never makes a "-", adds only blanks and line breaks, and breaks a
// line after each "8" and "0"; a text without a digit gives nothing. Its output stays within a
// few times the text's length.
inline RealignResult RealignAndCheck(std::string_view text) {
  RealignResult result = RealignStateTable(text);
  const std::string& out = result.text;
  Require(result.textLength == static_cast<int>(text.size()), "Text1 is the text's length");
  Require(result.blankRunCount == BlankRuns(text), "Text2 is the number of blank runs");
  Require(DigitsOf(out) == DigitsOf(text), "the digits are kept, in order");
  Require(std::count(out.begin(), out.end(), '-') <= std::count(text.begin(), text.end(), '-'),
          "no minus sign is made");
  Require(out.size() <= 8 * text.size() + 8, "the output grows at most linearly");
  if (DigitsOf(text).empty()) Require(out.empty(), "no number, no table");
  for (std::size_t i = 0; i < out.size(); ++i) {
    const char c = out[i];
    Require(IsDigit(c) || c == ' ' || c == '-' || c == '\r' || c == '\n',
            "only digits, blanks, minus signs and line breaks");
    if (c == '8' || c == '0') {
      Require(out.compare(i + 1, 2, "\r\n") == 0, "a line break after each 8 and 0");
    }
    if (c == '\r') Require(i > 0 && (out[i - 1] == '8' || out[i - 1] == '0'), "CR after 8 or 0");
    if (c == '\n') Require(i > 0 && out[i - 1] == '\r', "LF after CR");
  }
  return result;
}

}  // namespace velmora::fuzz
