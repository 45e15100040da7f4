// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "text/Language.h"

namespace velmora {

// The language of the messages a command line writes: the first of LC_ALL, LC_MESSAGES and LANG
// that is set and not empty, as the C library reads them, before any toolkit starts. Japanese
// for a Japanese locale, English for any other and for none.
Language MessageLanguage();
// The same from the three values, each null when unset.
Language MessageLanguageOf(const char* lcAll, const char* lcMessages, const char* lang);

// How many terminal columns a UTF-8 text takes: two for a wide (CJK, full-width) character.
std::size_t TerminalWidth(std::string_view text);

// A text broken into lines of at most width columns: at spaces, and in Japanese between wide
// characters too, never before a closing mark (、。）」) nor after an opening one. A word longer
// than the line stands alone.
std::vector<std::string> WrapForTerminal(std::string_view text, std::size_t width);

}  // namespace velmora
