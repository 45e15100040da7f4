// SPDX-License-Identifier: Apache-2.0
#include "text/HelpPage.h"

#include <optional>
#include <utility>

#include "draw/SvgWriter.h"
#include "text/MarkedStates.h"

namespace velmora {

namespace {

// The same rules as cmake/HelpTexts.cmake, which hands the texts to lupdate, matched by hand
// so that the page carries no regular expressions and their locale code.
constexpr std::string_view kTextTags[] = {"h2", "h3", "p", "li", "td"};

// "<TAG>" with TAG one of the text tags at `at`; its length, or 0.
std::size_t TagAt(std::string_view line, std::size_t at, std::string_view open) {
  if (line.substr(at, open.size()) != open) return 0;
  for (std::string_view tag : kTextTags) {
    const std::size_t after = at + open.size();
    if (line.substr(after, tag.size()) == tag && line.substr(after + tag.size(), 1) == ">") {
      return open.size() + tag.size() + 1;
    }
  }
  return 0;
}

// Whether `rest` is nothing but closing tags of lower-case letters and digits.
bool OnlyClosingTags(std::string_view rest) {
  while (!rest.empty()) {
    if (rest.substr(0, 2) != "</") return false;
    std::size_t i = 2;
    while (i < rest.size() &&
           ((rest[i] >= 'a' && rest[i] <= 'z') || (rest[i] >= '0' && rest[i] <= '9'))) {
      ++i;
    }
    if (i == 2 || i == rest.size() || rest[i] != '>') return false;
    rest.remove_prefix(i + 1);
  }
  return true;
}

// The parts of a text line: the opening tag, the text, the closing tag and the closing tags
// after it. The text is the longest that leaves a closing text tag and closing tags only.
struct TextLineParts {
  std::string_view open, text, close, after;
};

std::optional<TextLineParts> MatchTextLine(std::string_view line) {
  const std::size_t open = TagAt(line, 0, "<");
  if (open == 0) return std::nullopt;
  for (std::size_t at = line.size(); at-- > open;) {
    const std::size_t close = TagAt(line, at, "</");
    if (close != 0 && OnlyClosingTags(line.substr(at + close))) {
      return TextLineParts{line.substr(1, open - 2), line.substr(open, at - open),
                           line.substr(at + 2, close - 3), line.substr(at + close)};
    }
  }
  return std::nullopt;
}

// "{picture NAME: ALT}": the name and the alternative text.
std::optional<std::pair<std::string_view, std::string_view>> MatchPictureLine(
    std::string_view line) {
  constexpr std::string_view kStart = "{picture ";
  if (line.substr(0, kStart.size()) != kStart || line.size() < kStart.size() + 1 ||
      line.back() != '}') {
    return std::nullopt;
  }
  std::size_t i = kStart.size();
  while (i < line.size() && ((line[i] >= 'a' && line[i] <= 'z') ||
                             (line[i] >= '0' && line[i] <= '9') || line[i] == '-')) {
    ++i;
  }
  if (i == kStart.size() || line.substr(i, 2) != ": " || i + 2 > line.size() - 1) {
    return std::nullopt;
  }
  return std::pair(line.substr(kStart.size(), i - kStart.size()),
                   line.substr(i + 2, line.size() - 1 - (i + 2)));
}

bool IsCaptionNameCharacter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

std::vector<std::string> Lines(std::string_view page) {
  std::vector<std::string> lines;
  for (std::size_t start = 0;;) {
    const std::size_t end = page.find('\n', start);
    lines.emplace_back(page.substr(start, end - start));
    if (end == std::string_view::npos) return lines;
    start = end + 1;
  }
}

std::string Translated(const Translator& words, const std::string& text) {
  return words(Phrase{"HelpPage", text.c_str()});
}

std::string FillCaptions(const std::string& text, const HelpParts& parts) {
  constexpr std::string_view kStart = "{caption ";
  std::string filled;
  std::size_t done = 0;
  for (std::size_t at = 0; (at = text.find(kStart, at)) != std::string::npos;) {
    std::size_t end = at + kStart.size();
    while (end < text.size() && IsCaptionNameCharacter(text[end])) ++end;
    if (end == at + kStart.size() || end == text.size() || text[end] != '}') {
      ++at;
      continue;
    }
    filled.append(text, done, at - done);
    filled += HtmlEscaped(parts.caption(text.substr(at + kStart.size(), end - at - kStart.size())));
    done = at = end + 1;
  }
  return filled.append(text, done);
}

// "{marked N}", N one of the marked states 0 to 7: that state in the words every other text
// names it with; as HTML in a text line, as it is in a picture's description.
std::string FillMarkedStates(const Translator& words, const std::string& text, bool html) {
  constexpr std::string_view kStart = "{marked ";
  std::string filled;
  std::size_t done = 0;
  for (std::size_t at = 0; (at = text.find(kStart, at)) != std::string::npos;) {
    const std::size_t digit = at + kStart.size();
    if (digit + 1 >= text.size() || text[digit] < '0' || text[digit] >= '0' + kMarkedStates ||
        text[digit + 1] != '}') {
      ++at;
      continue;
    }
    filled.append(text, done, at - done);
    const std::string name = MarkedStateName(words, text[digit] - '0');
    filled += html ? HtmlEscaped(name) : name;
    done = at = digit + 2;
  }
  return filled.append(text, done);
}

void ReplaceAll(std::string& text, std::string_view what, std::string_view with) {
  for (std::size_t at = 0; (at = text.find(what, at)) != std::string::npos; at += with.size()) {
    text.replace(at, what.size(), with);
  }
}

constexpr KeyUse kHelpKey{"F1", VELMORA_TEXT("Keys", "Open the help.")};
constexpr KeyUse kTabKeys{"Tab, Shift+Tab",
                          VELMORA_TEXT("Keys",
                                       "Move between the buttons, and while a run is on display "
                                       "also to the table and the pictures.")};
constexpr KeyUse kPressKeys{"Space, Return, Enter",
                            VELMORA_TEXT("Keys", "Press the focused button.")};
constexpr KeyUse kCopyTableKey{
    "Ctrl+C",
    VELMORA_TEXT("Keys",
                 "Copy the table as text; in the table with a selection, copy the selection.")};
constexpr KeyUse kCopyPictureKey{"Ctrl+Shift+C",
                                 VELMORA_TEXT("Keys", "Copy the picture of the worlds on view.")};
constexpr KeyUse kPrintKey{"Ctrl+P",
                           VELMORA_TEXT("Keys",
                                        "While a run is on display: print its handout, the table "
                                        "with its sums and every view's strip.")};
constexpr KeyUse kNextKeys{
    "PgDown, Right, Space",
    VELMORA_TEXT("Keys",
                 "While a run is on display: the next view; Space does it on the world strip.")};
constexpr KeyUse kBeforeKeys{"PgUp, Left",
                             VELMORA_TEXT("Keys", "While a run is on display: the view before.")};
constexpr KeyUse kFirstKey{"Home",
                           VELMORA_TEXT("Keys", "While a run is on display: the first view.")};

constexpr KeyUse kKeys[] = {
    kHelpKey,
    kTabKeys,
    kPressKeys,
    kCopyTableKey,
    kCopyPictureKey,
    {"Ctrl+S", VELMORA_TEXT("Keys", "Save the picture of the worlds on view.")},
    kPrintKey,
    {"Menu, Shift+F10",
     VELMORA_TEXT("Keys",
                  "Open the menu of the focused table or picture; on a button, the window's "
                  "menu.")},
    {"Ctrl++, Ctrl+=, Ctrl+Shift++",
     VELMORA_TEXT("Keys", "Make the whole window larger, in steps up to 300 %.")},
    {"Ctrl+-", VELMORA_TEXT("Keys", "Make the whole window smaller, in steps down to 75 %.")},
    {"Ctrl+0", VELMORA_TEXT("Keys", "Show the window at 100 %.")},
    {"F11",
     VELMORA_TEXT("Keys",
                  "Presentation mode: the window fills the screen at the largest step that fits; "
                  "F11 or Esc leaves it.")},
    kNextKeys,
    kBeforeKeys,
    kFirstKey,
    {"Esc", VELMORA_TEXT("Keys", "Close the help, the About box or a menu.")},
    {"Ctrl+Q", VELMORA_TEXT("Keys", "Close the window.")},
};

// The page's: the browser prints and copies for it, and the window it fills the screen with
// has no zoom steps, menus or About box.
constexpr KeyUse kPageKeys[] = {
    kHelpKey,
    kTabKeys,
    kPressKeys,
    kCopyTableKey,
    kCopyPictureKey,
    kPrintKey,
    {"F11",
     VELMORA_TEXT("Keys",
                  "Presentation mode: the window fills the screen, as large as fits; F11 or Esc "
                  "leaves it.")},
    kNextKeys,
    kBeforeKeys,
    kFirstKey,
    {"Esc", VELMORA_TEXT("Keys", "Close the help.")},
};

// Whether the line is "{for window}", "{for page}" or "{for both}"; if so, the lines after it
// are for `reader` alone, or for both when `both`.
bool ReaderLine(std::string_view line, bool& both, HelpReader& reader) {
  if (line == "{for both}") {
    both = true;
  } else if (line == "{for window}" || line == "{for page}") {
    both = false;
    reader = line == "{for page}" ? HelpReader::Page : HelpReader::Window;
  } else {
    return false;
  }
  return true;
}

}  // namespace

std::string FillHelpPage(const Translator& words, std::string_view page, const HelpParts& parts) {
  std::string filled;
  bool first = true;
  bool both = true;
  HelpReader only = parts.reader;
  for (std::string& line : Lines(page)) {
    if (ReaderLine(line, both, only)) continue;
    if (!both && only != parts.reader) continue;
    if (!first) filled += '\n';
    first = false;
    if (const auto text = MatchTextLine(line)) {
      filled += "<" + std::string(text->open) + ">" +
                FillMarkedStates(
                    words, FillCaptions(Translated(words, std::string(text->text)), parts), true) +
                "</" + std::string(text->close) + ">" + std::string(text->after);
    } else if (const auto picture = MatchPictureLine(line)) {
      filled += parts.picture(
          std::string(picture->first),
          FillMarkedStates(words, Translated(words, std::string(picture->second)), false));
    } else {
      ReplaceAll(line, "{table}", parts.table);
      ReplaceAll(line, "{keys}", parts.keys);
      filled += line;
    }
  }
  return filled;
}

std::vector<std::string> HelpTexts(std::string_view page) {
  std::vector<std::string> texts;
  for (const std::string& line : Lines(page)) {
    if (const auto text = MatchTextLine(line)) {
      texts.emplace_back(text->text);
    } else if (const auto picture = MatchPictureLine(line)) {
      texts.emplace_back(picture->second);
    }
  }
  return texts;
}

std::span<const KeyUse> KeyList() {
  return kKeys;
}

std::span<const KeyUse> PageKeyList() {
  return kPageKeys;
}

std::string KeysHtml(const Translator& words,
                     const std::function<std::string(const KeyUse&)>& shownKeys,
                     std::span<const KeyUse> keys) {
  std::string rows;
  for (const KeyUse& use : keys) {
    // An em after the keys: the longest names its keys up to the column's edge.
    rows += "<tr><td style=\"padding-right: 1em\"><b>" + HtmlEscaped(shownKeys(use)) +
            "</b></td><td>" + HtmlEscaped(words(Phrase{"Keys", use.what})) + "</td></tr>";
  }
  return "<table cellpadding=\"2\">" + rows + "</table>";
}

std::string HtmlEscaped(std::string_view text) {
  return XmlEscaped(std::string(text));
}

}  // namespace velmora
