// SPDX-License-Identifier: Apache-2.0
#include "sim/Realign.h"

#include <algorithm>
#include <array>

namespace velmora {

namespace {

// The buffers grow with the text, so any input is safe; a look-ahead past the last
// filled position sees the zero character, as in a zero-filled fixed buffer.
using Buffer = std::string;

char At(const Buffer& buffer, std::size_t position) {
  return position < buffer.size() ? buffer[position] : '\0';
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

struct Tokens {
  int blankRunCount = 0;
  Buffer d;  // the numbers, each signed one whole, two blanks apart
};

// Pass 1: keep digits, "-" and the first blank of every run; drop everything else.
Buffer Filter(std::string_view text, int& blankRunCount) {
  Buffer a;
  char previous = '\0';
  for (char c : text) {
    if (c == ' ') {
      if (previous != ' ') {
        a += c;
        ++blankRunCount;
      }
    } else if (IsDigit(c) || c == '-') {
      a += c;
    }
    previous = c;
  }
  return a;
}

// Pass 2: a blank after every character but "-".
Buffer Widen(const Buffer& a) {
  Buffer b;
  for (char c : a) {
    b += c;
    if (c != '-') b += ' ';
  }
  return b;
}

// Pass 3: drop the character before every "-", and the last one.
Buffer AttachSigns(const Buffer& b) {
  Buffer c;
  for (std::size_t j = 0; j + 1 < b.size(); ++j) {
    if (b[j + 1] != '-') c += b[j];
  }
  return c;
}

// Pass 4: drop a blank that stands between two digits.
Buffer Rejoin(const Buffer& c) {
  Buffer d = c.substr(0, 1);
  for (std::size_t j = 0; j + 1 < c.size(); ++j) {
    const char next = c[j + 1];
    if (!(next == ' ' && IsDigit(c[j]) && IsDigit(At(c, j + 2)))) d += next;
  }
  return d;
}

Tokens Tokenize(std::string_view text) {
  Tokens tokens;
  const Buffer a = Filter(text, tokens.blankRunCount);
  tokens.d = Rejoin(AttachSigns(Widen(a)));
  return tokens;
}

// Pass 5: four more blanks after every fourth number.
Buffer Group(const Buffer& d) {
  Buffer e;
  int finished = 0;
  for (std::size_t j = 0; j < d.size(); ++j) {
    if (IsDigit(d[j]) && At(d, j + 1) == ' ') ++finished;
    e += d[j];
    if (finished == 4) {
      finished = 0;
      e += "    ";
    }
  }
  return e;
}

// Pass 6: a total's digit ("8" or "0") gets two blanks before it and ends the line.
Buffer BreakLines(const Buffer& e) {
  Buffer f;
  for (char c : e) {
    if (c == '8' || c == '0') {
      f += "  ";
      f += c;
      f += "\r\n";
    } else {
      f += c;
    }
  }
  return f;
}

}  // namespace

RealignResult RealignStateTable(std::string_view text) {
  Tokens tokens = Tokenize(text);
  const int length = static_cast<int>(text.size());
  // A text without a number holds no table to lay out.
  if (std::none_of(text.begin(), text.end(), IsDigit)) return {length, tokens.blankRunCount, {}};
  return {length, tokens.blankRunCount, BreakLines(Group(tokens.d))};
}

TokenizerSelfTest RunTokenizerSelfTest() {
  constexpr std::array<int, 7> kValues = {1, -1, 1, 1, -1, -1, 18};
  constexpr std::array<std::string_view, 6> kSeparators = {" ", "  ", " ", " ", "  ", " "};
  std::string sample = std::to_string(kValues[0]);
  for (std::size_t i = 0; i < kSeparators.size(); ++i) {
    sample += kSeparators[i];
    sample += std::to_string(kValues[i + 1]);
  }
  sample += "\r\n";
  Tokens tokens = Tokenize(sample);
  return {static_cast<int>(sample.size()), tokens.blankRunCount, std::move(tokens.d)};
}

}  // namespace velmora
