#include "app/FontCheck.h"

#include <QFontDatabase>
#include <QRawFont>

namespace velmora {

QString FontFamilyCovering(const QString& text) {
  const auto ucs4 = text.toUcs4();
  // Only families that fontconfig says write Japanese are opened: opening every family costs
  // tens of milliseconds at start-up.
  for (const QString& family : QFontDatabase::families(QFontDatabase::Japanese)) {
    const QRawFont raw = QRawFont::fromFont(QFont(family), QFontDatabase::Japanese);
    if (!raw.isValid() || raw.familyName() != family) continue;
    bool covers = true;
    for (char32_t c : ucs4) {
      if (c != U' ' && !raw.supportsCharacter(static_cast<uint>(c))) {
        covers = false;
        break;
      }
    }
    if (covers) return family;
  }
  return {};
}

QString AllCaptions() {
  return QString::fromUtf8(
      "マイナスにするビットを選択CZ回路 か CX回路 を選択表示する回路を選択実行");
}

}  // namespace velmora
