// SPDX-License-Identifier: Apache-2.0
#include "text/Language.h"

namespace velmora {

// Converts between the two languages and their codes, with English as the answer wherever Japanese
// is not recognised, except in LanguageNamed, which rejects unknown codes.
std::string_view LanguageCode(Language language) {
  return language == Language::Japanese ? "ja" : "en";
}

std::optional<Language> LanguageNamed(std::string_view code) {
  if (code == "ja") return Language::Japanese;
  if (code == "en") return Language::English;
  return std::nullopt;
}

Language LanguageOfLocale(std::string_view locale) {
  // Without a separator find_first_of gives npos and substr keeps the whole string; "ja_JP.UTF-8"
  // is cut to "ja", and an empty locale ends as English.
  const std::string_view primary = locale.substr(0, locale.find_first_of("_-.@"));
  return primary == "ja" ? Language::Japanese : Language::English;
}

Language OtherLanguage(Language language) {
  return language == Language::Japanese ? Language::English : Language::Japanese;
}

}  // namespace velmora
