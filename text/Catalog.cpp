// SPDX-License-Identifier: Apache-2.0
#include "text/Catalog.h"

#include <algorithm>
#include <tuple>

namespace velmora {

namespace {

// Finds a phrase's translation by binary search in a sorted catalog and wraps that search as a
// Translator. Null text in a phrase is read as empty, so a phrase without a comment matches an
// entry whose comment is empty. English skips the catalog altogether, while any other language
// gets the Japanese one.
std::string_view Text(const char* text) {
  return text == nullptr ? std::string_view() : std::string_view(text);
}

std::string_view Lookup(std::span<const CatalogEntry> catalog, std::string_view context,
                        std::string_view source, std::string_view comment) {
  const auto key = std::tie(context, source, comment);
  const auto found = std::lower_bound(
      catalog.begin(), catalog.end(), key, [](const CatalogEntry& entry, const auto& wanted) {
        return std::tie(entry.context, entry.source, entry.comment) < wanted;
      });
  if (found == catalog.end() || std::tie(found->context, found->source, found->comment) != key) {
    return {};
  }
  return found->translation;
}

}  // namespace

std::string_view Find(std::span<const CatalogEntry> catalog, const Phrase& phrase) {
  const std::string_view translation =
      Lookup(catalog, Text(phrase.context), Text(phrase.source), Text(phrase.comment));
  // An empty translation counts as none, so an entry left blank under its comment also falls back
  // to the entry without one. With a null comment the first search was already that one.
  if (!translation.empty() || phrase.comment == nullptr) return translation;
  return Lookup(catalog, Text(phrase.context), Text(phrase.source), {});
}

Translator CatalogTranslator(std::span<const CatalogEntry> catalog) {
  // The lambda copies the span, not the entries, so the catalog's storage must outlive the
  // translator.
  return [catalog](const Phrase& phrase) {
    const std::string_view translation = Find(catalog, phrase);
    return translation.empty() ? std::string(phrase.source) : std::string(translation);
  };
}

Translator TranslatorFor(Language language) {
  if (language == Language::English) return Untranslated;
  return CatalogTranslator(CatalogOf(Language::Japanese));
}

}  // namespace velmora
