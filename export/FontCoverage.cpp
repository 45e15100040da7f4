// SPDX-License-Identifier: Apache-2.0
#include "export/FontCoverage.h"

#include <QFontDatabase>

namespace velmora {

namespace {

// A font read from a file has a character map; the placeholder has none.
bool IsFontFile(const QRawFont& raw) {
  // Validity alone is not enough, since the placeholder can pass it; an absent table comes back
  // empty.
  return raw.isValid() && !raw.fontTable("cmap").isEmpty();
}

}  // namespace

bool Covers(const QRawFont& raw, const QList<uint>& characters) {
  if (!IsFontFile(raw)) return false;
  for (uint c : characters) {
    if (c != U' ' && !raw.supportsCharacter(c)) return false;
  }
  return true;
}

QString CharactersWithoutFont(const QString& text, const QFont& font) {
  const QRawFont own = QRawFont::fromFont(font, QFontDatabase::Any);
  const QRawFont japanese = QRawFont::fromFont(font, QFontDatabase::Japanese);
  QList<uint> missing;
  // Whole code points, so that a character outside the BMP is tested once and not as two
  // surrogates.
  for (uint c : text.toUcs4()) {
    // Skips line breaks, tabs and the wide space too, which Covers would look up. Missing
    // characters keep the order of their first appearance.
    if (QChar::isSpace(c) || missing.contains(c)) continue;
    if (!Covers(own, {c}) && !Covers(japanese, {c})) missing.append(c);
  }
  return QString::fromUcs4(reinterpret_cast<const char32_t*>(missing.constData()), missing.size());
}

}  // namespace velmora
