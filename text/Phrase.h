// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

namespace velmora {

// A text to translate: its context, its English source and, where one source means two things,
// a comment that tells them apart; the keys of the .ts files.
struct Phrase {
  const char* context;
  const char* source;
  const char* comment = nullptr;
};

// Marks a phrase where it is written. lupdate reads these marks as QT_TRANSLATE_NOOP and
// QT_TRANSLATE_NOOP3 (cmake/Translations.cmake); nothing of Qt is needed to compile them.
#define VELMORA_PHRASE(context, source) (::velmora::Phrase{context, source})
#define VELMORA_PHRASE3(context, source, comment) (::velmora::Phrase{context, source, comment})
// Marks a source text of a phrase whose context is given where it is translated.
#define VELMORA_TEXT(context, source) source

// Gives a phrase in the reader's language, UTF-8: the window and the exporter pass one that asks
// Qt's translation, the page one that reads the translations compiled into it.
using Translator = std::function<std::string(const Phrase&)>;

// The English sources themselves.
std::string Untranslated(const Phrase& phrase);
// A marking pseudo-translation, for tests that look for a word that bypasses the translation:
// the source with each stretch between its markers %1..%9 in ⟦ ⟧, so that what fills them shows
// outside the marks.
std::string Marked(const Phrase& phrase);

// A translated pattern with its markers %1..%9 replaced by the arguments, in one pass, as Qt's
// arg() fills them.
std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> arguments);
// A phrase translated and filled.
std::string Say(const Translator& words, const Phrase& phrase,
                std::initializer_list<std::string_view> arguments = {});

// A whole number as the texts write it, with a true minus sign: 8, −8.
std::string Signed(int value);
// A quotient in its shortest decimal form to six digits, with a true minus sign: 1, −0.5, 0.25.
std::string Decimal(double value);
// A basis state 0..3 as its two qubit values, first qubit first: "00" .. "11".
std::string Basis(int state);

}  // namespace velmora
