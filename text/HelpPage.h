// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "text/Phrase.h"

namespace velmora {

// The help page is a template (help/help.html, compiled into the text layer) in English. A line
// that is one h2, h3, p, li or td element is one text to translate, as is the description of a
// picture line "{picture NAME: DESCRIPTION}"; every other line is kept as it is. The same rule
// gives lupdate the texts (cmake/HelpTexts.cmake). The lines after "{for window}" are the
// window's alone, those after "{for page}" the page's alone, until "{for both}".
enum class HelpReader { Window, Page };

struct HelpParts {
  HelpReader reader = HelpReader::Window;
  // The image of a picture, with its translated description.
  std::function<std::string(std::string_view name, std::string_view description)> picture;
  std::string table;  // HTML for {table}
  std::string keys;   // HTML for {keys}
  // A button's caption as shown, for {caption NAME}.
  std::function<std::string(std::string_view button)> caption;
};

// help.html as it is.
std::string_view HelpTemplate();

// The page in the reader's language: every text through the translation, context "HelpPage".
std::string FillHelpPage(const Translator& words, std::string_view page, const HelpParts& parts);

// The texts that FillHelpPage translates, in the order of the page.
std::vector<std::string> HelpTexts(std::string_view page);

// One line of the key list: keys, in Qt's portable spelling ("Ctrl+Shift+C"; several keys
// separated by ", "), and what they do, the source text of a translation in context "Keys".
struct KeyUse {
  const char* keys;
  const char* what;
};

// Every key the window answers, in the order the help lists them. The help, the manual page and
// the README take their key lists from here.
std::span<const KeyUse> KeyList();

// Every key the page answers, for the page's help: the window's keys less its menus, zoom and
// Ctrl+S and Ctrl+Q, which are the browser's there.
std::span<const KeyUse> PageKeyList();

// The key list as the help's table: each line's keys as named by shownKeys, and what they do.
std::string KeysHtml(const Translator& words,
                     const std::function<std::string(const KeyUse&)>& shownKeys,
                     std::span<const KeyUse> keys = KeyList());

// A text as HTML shows it: <, >, & and " written as entities.
std::string HtmlEscaped(std::string_view text);

}  // namespace velmora
