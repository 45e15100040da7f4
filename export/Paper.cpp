// SPDX-License-Identifier: Apache-2.0
#include "export/Paper.h"

#include <QByteArray>
#include <QString>
#include <algorithm>
#include <cstdlib>

namespace velmora {

namespace {

// The territories whose paper is Letter, as the Unicode locale data lists them.
constexpr QLocale::Territory kLetterTerritories[] = {
    QLocale::UnitedStates, QLocale::Canada,      QLocale::Mexico,     QLocale::Chile,
    QLocale::Colombia,     QLocale::CostaRica,   QLocale::Guatemala,  QLocale::Nicaragua,
    QLocale::Panama,       QLocale::Philippines, QLocale::PuertoRico, QLocale::ElSalvador,
    QLocale::Venezuela,    QLocale::Belize,
};

}  // namespace

QPageSize::PageSizeId LocalePaper(const QLocale& locale) {
  const bool letter = std::find(std::begin(kLetterTerritories), std::end(kLetterTerritories),
                                locale.territory()) != std::end(kLetterTerritories);
  return letter ? QPageSize::Letter : QPageSize::A4;
}

QLocale PaperLocale() {
  for (const char* name : {"LC_ALL", "LC_PAPER", "LANG"}) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') continue;
    // "en_US.UTF-8@euro": the language and territory are before the codeset.
    QString locale = QString::fromLocal8Bit(value);
    locale = locale.left(locale.indexOf(QLatin1Char('.')));
    locale = locale.left(locale.indexOf(QLatin1Char('@')));
    return QLocale(locale);
  }
  return QLocale::c();
}

}  // namespace velmora
