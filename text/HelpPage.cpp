// SPDX-License-Identifier: Apache-2.0
#include "text/HelpPage.h"

#include <regex>

namespace velmora {

namespace {

// The same rules as cmake/HelpTexts.cmake, which hands the texts to lupdate.
const std::regex& TextLine() {
  static const std::regex line("^<(h2|h3|p|li|td)>(.*)</(h2|h3|p|li|td)>((</[a-z0-9]+>)*)$");
  return line;
}

const std::regex& PictureLine() {
  static const std::regex line("^\\{picture ([a-z0-9-]+): (.*)\\}$");
  return line;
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
  static const std::regex caption("\\{caption ([A-Za-z0-9]+)\\}");
  std::string filled;
  auto done = text.cbegin();
  for (auto match = std::sregex_iterator(text.begin(), text.end(), caption);
       match != std::sregex_iterator(); ++match) {
    filled.append(done, (*match)[0].first);
    filled += HtmlEscaped(parts.caption((*match)[1].str()));
    done = (*match)[0].second;
  }
  return filled.append(done, text.cend());
}

void ReplaceAll(std::string& text, std::string_view what, std::string_view with) {
  for (std::size_t at = 0; (at = text.find(what, at)) != std::string::npos; at += with.size()) {
    text.replace(at, what.size(), with);
  }
}

constexpr KeyUse kKeys[] = {
    {"F1", VELMORA_TEXT("Keys", "Open the help.")},
    {"Tab, Shift+Tab",
     VELMORA_TEXT("Keys",
                  "Move between the buttons, and while a run is on display also to the table and "
                  "the pictures.")},
    {"Space, Return, Enter", VELMORA_TEXT("Keys", "Press the focused button.")},
    {"Ctrl+C",
     VELMORA_TEXT("Keys",
                  "Copy the table as text; in the table with a selection, copy the selection.")},
    {"Ctrl+Shift+C", VELMORA_TEXT("Keys", "Copy the picture of the worlds on view.")},
    {"Ctrl+S", VELMORA_TEXT("Keys", "Save the picture of the worlds on view.")},
    {"Ctrl+P",
     VELMORA_TEXT("Keys",
                  "While a run is on display: print its handout, the table with its sums and "
                  "every view's strip.")},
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
    {"PgDown, Right, Space",
     VELMORA_TEXT("Keys",
                  "While a run is on display: the next view; Space does it on the world strip.")},
    {"PgUp, Left", VELMORA_TEXT("Keys", "While a run is on display: the view before.")},
    {"Home", VELMORA_TEXT("Keys", "While a run is on display: the first view.")},
    {"Esc", VELMORA_TEXT("Keys", "Close the help, the About box or a menu.")},
    {"Ctrl+Q", VELMORA_TEXT("Keys", "Close the window.")},
};

}  // namespace

std::string FillHelpPage(const Translator& words, std::string_view page, const HelpParts& parts) {
  std::string filled;
  bool first = true;
  for (std::string& line : Lines(page)) {
    if (!first) filled += '\n';
    first = false;
    std::smatch m;
    if (std::regex_match(line, m, TextLine())) {
      filled += "<" + m[1].str() + ">" + FillCaptions(Translated(words, m[2].str()), parts) + "</" +
                m[3].str() + ">" + m[4].str();
    } else if (std::regex_match(line, m, PictureLine())) {
      filled += parts.picture(m[1].str(), Translated(words, m[2].str()));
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
    std::smatch m;
    if (std::regex_match(line, m, TextLine()) || std::regex_match(line, m, PictureLine())) {
      texts.push_back(m[2].str());
    }
  }
  return texts;
}

std::span<const KeyUse> KeyList() {
  return kKeys;
}

std::string KeysHtml(const Translator& words,
                     const std::function<std::string(const KeyUse&)>& shownKeys) {
  std::string rows;
  for (const KeyUse& use : KeyList()) {
    // An em after the keys: the longest names its keys up to the column's edge.
    rows += "<tr><td style=\"padding-right: 1em\"><b>" + HtmlEscaped(shownKeys(use)) +
            "</b></td><td>" + HtmlEscaped(words(Phrase{"Keys", use.what})) + "</td></tr>";
  }
  return "<table cellpadding=\"2\">" + rows + "</table>";
}

std::string HtmlEscaped(std::string_view text) {
  std::string escaped;
  for (char c : text) {
    switch (c) {
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case '&':
        escaped += "&amp;";
        break;
      case '"':
        escaped += "&quot;";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

}  // namespace velmora
