// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QString>
#include <QTranslator>
#include <string>

#include "text/Phrase.h"

namespace velmora {

// The text layer's phrases through Qt's translation: the translations installed in the
// application, as QCoreApplication::translate gives them.
Translator InstalledTranslation();
// Through one translator only, else the sources.
Translator TranslationBy(const QTranslator& translator);

// A text of the text layer (UTF-8) as Qt shows it.
inline QString FromText(const std::string& text) {
  return QString::fromStdString(text);
}

}  // namespace velmora
