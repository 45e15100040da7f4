// SPDX-License-Identifier: Apache-2.0
#include "app/FontCheck.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QRawFont>

#include "export/FontCoverage.h"
#include "form/Controls.h"

namespace velmora {

QString FontFamilyCovering(const QString& text) {
  const auto ucs4 = text.toUcs4();
  // The font that the default font falls back to for Japanese is the one the captions are
  // drawn with, and is already loaded.
  const QRawFont fallback = QRawFont::fromFont(QGuiApplication::font(), QFontDatabase::Japanese);
  if (Covers(fallback, ucs4)) return fallback.familyName();
  // Only families that fontconfig says write Japanese are opened: opening every family costs
  // tens of milliseconds.
  for (const QString& family : QFontDatabase::families(QFontDatabase::Japanese)) {
    const QRawFont raw = QRawFont::fromFont(QFont(family), QFontDatabase::Japanese);
    if (raw.familyName() == family && Covers(raw, ucs4)) return family;
  }
  return {};
}

QString AllCaptions() {
  QString captions;
  for (const ControlLayout& entry : kControls) {
    if (entry.kind == ControlKind::Button && entry.visible)
      captions += QString::fromUtf8(entry.text);
  }
  return captions;
}

}  // namespace velmora
