// SPDX-License-Identifier: Apache-2.0
#include "text/TerminalText.h"

#include <cstdlib>

#include "text/Utf8.h"

namespace velmora {

namespace {

// Chooses the language of terminal messages from locale variables, and measures and wraps UTF-8
// text by terminal columns. Wrapping reads one code point at a time, remembers the latest allowed
// break, and cuts there once the next character would pass the width. The two predicates here veto
// breaks that would part a mark from the text it belongs to.
bool Closing(char32_t point) {
  for (const char32_t mark : U"、。，．）」』：・ー),.:;!?") {
    if (point == mark) return true;
  }
  return false;
}

bool Opening(char32_t point) {
  return point == U'（' || point == U'「' || point == U'『' || point == U'(';
}

}  // namespace

Language MessageLanguageOf(const char* lcAll, const char* lcMessages, const char* lang) {
  for (const char* value : {lcAll, lcMessages, lang}) {
    if (value != nullptr && *value != '\0') return LanguageOfLocale(value);
  }
  return Language::English;
}

Language MessageLanguage() {
  return MessageLanguageOf(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"));
}

std::size_t TerminalWidth(std::string_view text) {
  std::size_t width = 0;
  // CodePointAt sets length to at least 1 while at is inside the text, so the loop advances even
  // on malformed bytes.
  for (std::size_t at = 0, length = 0; at < text.size(); at += length) {
    width += IsFullWidth(CodePointAt(text, at, length)) ? 2 : 1;
  }
  return width;
}

std::vector<std::string> WrapForTerminal(std::string_view text, std::size_t width) {
  std::vector<std::string> lines;
  std::string line;
  std::size_t lineWidth = 0;
  std::size_t breakAt = std::string::npos;  // bytes of line before the last break point
  bool breakAtSpace = false;
  char32_t before = 0;
  for (std::size_t at = 0, length = 0; at < text.size(); at += length) {
    const char32_t point = CodePointAt(text, at, length);
    if (point == U' ') {
      breakAt = line.size();
      breakAtSpace = true;
    } else if ((IsFullWidth(point) || IsFullWidth(before)) && before != 0 && before != U' ' &&
               !Closing(point) && !Opening(before)) {
      breakAt = line.size();
      breakAtSpace = false;
    }
    const std::size_t columns = IsFullWidth(point) ? 2 : 1;
    // A space may overrun the width, since a break there drops it. With width 4, "ab cd" is cut
    // when d arrives: "ab" is pushed, the space goes, and "c" stays to start the next line.
    if (lineWidth + columns > width && point != U' ' && breakAt != std::string::npos) {
      lines.push_back(line.substr(0, breakAt));
      line.erase(0, breakAt + (breakAtSpace ? 1 : 0));
      lineWidth = TerminalWidth(line);
      breakAt = std::string::npos;
    }
    line += text.substr(at, length);
    lineWidth += columns;
    before = point;
  }
  // Empty text still gives one empty line.
  if (!line.empty() || lines.empty()) lines.push_back(line);
  return lines;
}

}  // namespace velmora
