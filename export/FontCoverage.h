// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QFont>
#include <QList>
#include <QRawFont>
#include <QString>

namespace velmora {

// True when raw was read from a font file that has every one of characters (spaces aside).
// When no font matches, Qt hands out a placeholder that draws boxes, claims every character and
// has no family name: it covers nothing.
bool Covers(const QRawFont& raw, const QList<uint>& characters);

// The characters of text, each once, that neither font nor the font it falls back to for
// Japanese can draw: they would come out as empty boxes. Empty when every one can be drawn.
// Needs a GUI application.
QString CharactersWithoutFont(const QString& text, const QFont& font);

// The package to install, for a message that names characters without a font.
inline constexpr char kFontInstallPackage[] = "fonts-noto-cjk";

}  // namespace velmora
