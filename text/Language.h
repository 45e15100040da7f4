// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <optional>
#include <string_view>

namespace velmora {

// The language of a text: the window's, the exporter's and the page's.
enum class Language { Japanese, English };

// "ja" or "en", as the command lines, the page's link and the lang attributes write it.
std::string_view LanguageCode(Language language);
// The language of such a code; nothing for any other.
std::optional<Language> LanguageNamed(std::string_view code);
// The language a reader of a locale or a browser language reads: Japanese for "ja", "ja_JP.UTF-8"
// or "ja-JP", English for any other.
Language LanguageOfLocale(std::string_view locale);
// The other of the two, as the window's language item switches.
Language OtherLanguage(Language language);

}  // namespace velmora
