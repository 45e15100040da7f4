// SPDX-License-Identifier: Apache-2.0
#include "export/QtTranslation.h"

#include <QCoreApplication>

namespace velmora {

// Wraps Qt's lookups as functions from a Phrase to UTF-8 text.
Translator InstalledTranslation() {
  return [](const Phrase& phrase) {
    return QCoreApplication::translate(phrase.context, phrase.source, phrase.comment).toStdString();
  };
}

// The returned function keeps only a reference, so translator must outlive it. An empty
// translation falls back to the phrase's source.
Translator TranslationBy(const QTranslator& translator) {
  return [&translator](const Phrase& phrase) {
    const QString translation = translator.translate(phrase.context, phrase.source, phrase.comment);
    return translation.isEmpty() ? std::string(phrase.source) : translation.toStdString();
  };
}

}  // namespace velmora
