// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <span>
#include <string_view>

#include "text/Language.h"
#include "text/Phrase.h"

namespace velmora {

// One translated message of a .ts file, as the build compiles them (cmake/TsCatalog.py) for a
// front end without Qt: the page.
struct CatalogEntry {
  std::string_view context;
  std::string_view source;
  std::string_view comment;
  std::string_view translation;
};

// The translations of a language, sorted by context, source and comment: the window's Japanese
// with the handout's, or the captions' English. Made at build time from the .ts files.
std::span<const CatalogEntry> CatalogOf(Language language);

// The translation of a phrase in a catalog, as Qt's translator finds it (a message with the
// phrase's comment, else one without a comment); empty when there is none.
std::string_view Find(std::span<const CatalogEntry> catalog, const Phrase& phrase);

// A translator over a catalog: the translation, else the source, as Qt gives the source of a
// text it has no translation for.
Translator CatalogTranslator(std::span<const CatalogEntry> catalog);
// The texts in a language: English is the sources, Japanese the Japanese catalog.
Translator TranslatorFor(Language language);

}  // namespace velmora
