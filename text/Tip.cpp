// SPDX-License-Identifier: Apache-2.0
#include "text/Tip.h"

#include <vector>

#include "text/Utf8.h"

namespace velmora {

namespace {

// One character of a UTF-8 text: its code point and its bytes.
struct Character {
  char32_t code;
  std::string_view bytes;
};

std::vector<Character> Characters(std::string_view text) {
  std::vector<Character> characters;
  for (std::size_t i = 0, length = 0; i < text.size(); i += length) {
    const char32_t code = CodePointAt(text, i, length);
    characters.push_back({code, text.substr(i, length)});
  }
  return characters;
}

// Counted in the width of a Latin letter: a full-width character takes two.
std::size_t Width(char32_t c) {
  return IsFullWidth(c) ? 2 : 1;
}

// Japanese has no blanks between words: a line breaks between any two characters, but not
// before a closing mark.
bool MayStartLine(char32_t c) {
  return std::u32string_view(U"\u3001\u3002\uff09\u300d\u300f\uff0c\uff0e\uff1a\uff1b").find(c) ==
         std::u32string_view::npos;
}

std::string Joined(const std::vector<Character>& line, std::size_t from, std::size_t to) {
  std::string text;
  for (std::size_t i = from; i < to; ++i) text += line[i].bytes;
  return text;
}

}  // namespace

bool HasFullWidth(std::string_view text) {
  for (const Character& c : Characters(text)) {
    if (IsFullWidth(c.code)) return true;
  }
  return false;
}

std::string AsTip(std::string_view plain, std::size_t lineLength) {
  std::string tip;
  bool firstLine = true;
  const auto endLine = [&](const std::string& line) {
    if (!firstLine) tip += '\n';
    tip += line;
    firstLine = false;
  };
  for (std::size_t start = 0;;) {
    const std::size_t end = plain.find('\n', start);
    std::vector<Character> line;
    std::size_t lineWidth = 0;
    std::size_t lastBreak = 0;     // where the line may break (0: nowhere), and whether it drops a
    bool breakDropsBlank = false;  // blank there
    for (const Character& c : Characters(plain.substr(start, end - start))) {
      if (c.code == U' ') {
        if (line.empty()) continue;
        lastBreak = line.size();
        breakDropsBlank = true;
      } else if (Width(c.code) == 2 && !line.empty() && MayStartLine(c.code)) {
        lastBreak = line.size();
        breakDropsBlank = false;
      }
      line.push_back(c);
      lineWidth += Width(c.code);
      if (lineWidth > lineLength && lastBreak > 0) {
        endLine(Joined(line, 0, lastBreak));
        line.erase(line.begin(), line.begin() + static_cast<std::ptrdiff_t>(
                                                    lastBreak + (breakDropsBlank ? 1 : 0)));
        lineWidth = 0;
        for (const Character& kept : line) lineWidth += Width(kept.code);
        lastBreak = 0;
      }
    }
    endLine(Joined(line, 0, line.size()));
    if (end == std::string_view::npos) return tip;
    start = end + 1;
  }
}

}  // namespace velmora
