// SPDX-License-Identifier: Apache-2.0
#include "app/reading/ReadingFont.h"

#include <QApplication>
#include <QLocale>
#include <optional>

namespace velmora {

// Puts together the font for Japanese reading and sets it application-wide, starting from the same
// kept desktop font at each call, so switching languages back and forth does not pile up families.
QFont ReadingFont(const QFont& desktop, bool japanese) {
  if (!japanese) return desktop;
  QFont font = desktop;
  QStringList families = {QStringLiteral("DejaVu Sans")};
  for (const QString& family :
       desktop.families().isEmpty() ? QStringList{desktop.family()} : desktop.families()) {
    // Keeps the first place of a repeated family, so DejaVu Sans stays in front.
    if (!families.contains(family)) families.append(family);
  }
  for (const char* face : {"Noto Sans CJK JP", "VL PGothic", "VL Gothic"}) {
    if (!families.contains(QLatin1String(face))) families.append(QLatin1String(face));
  }
  font.setFamilies(families);
  return font;
}

void ApplyReadingFont(Language text) {
  static std::optional<QFont> desktop;
  // Read before the first setFont below; afterwards QApplication::font() would give the altered
  // font.
  if (!desktop) desktop = QApplication::font();
  const bool japanese =
      text == Language::Japanese || QLocale::system().language() == QLocale::Japanese;
  QApplication::setFont(ReadingFont(*desktop, japanese));
}

}  // namespace velmora
