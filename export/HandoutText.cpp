// SPDX-License-Identifier: Apache-2.0
#include "export/HandoutText.h"

#include <QLocale>
#include <QTranslator>

#include "export/PictureLabel.h"
#include "export/QtTranslation.h"
#include "text/PictureLabel.h"

namespace velmora {

namespace {

// Turns the handout's sources and the picture labels into QStrings in one of two languages. A
// label function picks the translator for its language, hands it to the function that words the
// label and converts the result. English passes through unchanged; the other branch shares one
// QTranslator, loaded on first use and kept for the life of the program.
const QTranslator& Japanese() {
  static QTranslator translator;
  // Compiled from text/i18n/velmora_handout_ja.ts at build time.
  static const bool loaded = translator.load(QStringLiteral(":/i18n/velmora_handout_ja.qm"));
  Q_ASSERT(loaded);
  (void)loaded;
  return translator;
}

}  // namespace

Language DesktopLanguage() {
  return LanguageOfLocale(QLocale().name().toStdString());
}

Language HandoutLanguageOf(const ExportRequest& request) {
  // value_or evaluates its argument first, so the desktop's locale is read even when the request
  // names a language.
  return request.language.value_or(DesktopLanguage());
}

Translator HandoutTranslator(Language language) {
  if (language == Language::English) return Untranslated;
  return TranslationBy(Japanese());
}

QString HandoutTr(Language language, const char* source) {
  return FromText(HandoutTranslator(language)(Phrase{"Handout", source}));
}

int ViewCount(ExportRequest::Circuit circuit) {
  return CircuitOf(circuit).views;
}

QString BasisBits(int t) {
  // The length is passed along, so the text need not end in a NUL.
  return QString::fromLatin1(BasisText(t).data(), std::ssize(BasisText(t)));
}

QString ExactDecimal(double value) {
  // Every value is a sum of signs over a power of two: 'g' with enough digits is exact.
  return QString::number(value, 'g', 12);
}

QString RunLabel(ExportRequest::Circuit circuit, Integer marked, Language language) {
  return FromText(RunLabel(HandoutTranslator(language), CircuitKindOf(circuit), marked));
}

QString ViewLabel(ExportRequest::Circuit circuit, Integer marked, Integer view, Language language) {
  return FromText(ViewLabel(HandoutTranslator(language), CircuitKindOf(circuit), marked, view));
}

QString WorldsLabel(ExportRequest::Circuit circuit, Integer view, Language language) {
  return FromText(WorldsOfView(HandoutTranslator(language), CircuitKindOf(circuit), view));
}

}  // namespace velmora
