// SPDX-License-Identifier: Apache-2.0
#include "export/HandoutText.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

namespace velmora {

namespace {

const QTranslator& Japanese() {
  static QTranslator translator;
  // Compiled from export/i18n/velmora_handout_ja.ts at build time.
  static const bool loaded = translator.load(QStringLiteral(":/i18n/velmora_handout_ja.qm"));
  Q_ASSERT(loaded);
  (void)loaded;
  return translator;
}

}  // namespace

HandoutLanguage DesktopHandoutLanguage() {
  return QLocale::system().language() == QLocale::Japanese ? HandoutLanguage::Japanese
                                                           : HandoutLanguage::English;
}

QString HandoutTr(HandoutLanguage language, const char* source) {
  if (language == HandoutLanguage::Japanese) {
    const QString japanese = Japanese().translate("Handout", source);
    if (!japanese.isEmpty()) return japanese;
  }
  return QString::fromUtf8(source);
}

int ViewCount(ExportRequest::Circuit circuit) {
  return circuit == ExportRequest::Circuit::Cz ? 4 : 16;
}

QString BasisBits(int t) {
  return QStringLiteral("%1%2").arg((t >> 1) & 1).arg(t & 1);
}

QString ExactDecimal(double value) {
  // Every value is a sum of signs over a power of two: 'g' with enough digits is exact.
  return QString::number(value, 'g', 12);
}

QString RunLabel(ExportRequest::Circuit circuit, Integer marked, HandoutLanguage language) {
  const char* circuitName = circuit == ExportRequest::Circuit::Cz ? "CZ" : "CX";
  const char* minusOn = marked % 2 == 0
                            ? QT_TRANSLATE_NOOP("Handout", "marked %1, minus on the first qubit")
                            : QT_TRANSLATE_NOOP("Handout", "marked %1, minus on the second qubit");
  return HandoutTr(language, QT_TRANSLATE_NOOP("Handout", "%1 circuit"))
             .arg(QLatin1String(circuitName)) +
         QStringLiteral(" · ") + HandoutTr(language, minusOn).arg(BasisBits(marked / 2));
}

QString ViewLabel(ExportRequest::Circuit circuit, Integer marked, Integer view,
                  HandoutLanguage language) {
  const int worlds = 4 * ViewCount(circuit);
  return RunLabel(circuit, marked, language) + QStringLiteral(" · ") +
         HandoutTr(language, QT_TRANSLATE_NOOP("Handout", "worlds %1–%2 of %3"))
             .arg(4 * view + 1)
             .arg(4 * view + 4)
             .arg(worlds);
}

}  // namespace velmora
