// SPDX-License-Identifier: Apache-2.0
#include "app/reading/Language.h"

#include "app/Form1.h"
#include "app/reading/Explanations.h"

namespace velmora {

CaptionLanguage::CaptionLanguage(Form1& form) : QObject(&form) {
  // Compiled from app/reading/i18n/velmora_en.ts at build time.
  const bool loaded = english_.load(QStringLiteral(":/i18n/velmora_en.qm"));
  Q_ASSERT(loaded);
  (void)loaded;
  for (QPushButton* button : {form.Command1, form.Command16, form.Command15, form.Command2}) {
    buttons_.push_back({button, button->text(), button->toolTip(), button->accessibleName()});
  }
  Apply(Language::Japanese);
}

QString CaptionLanguage::Caption(const QPushButton* button, Language language) const {
  for (const Captioned& c : buttons_) {
    if (c.button != button) continue;
    if (language == Language::Japanese) return c.japanese;
    const QString english = english_.translate("Form1", c.japanese.toUtf8().constData());
    return english.isEmpty() ? c.japanese : english;
  }
  return button->text();
}

void CaptionLanguage::Apply(Language language) {
  current_ = language;
  for (const Captioned& c : buttons_) {
    const QString caption = Caption(c.button, language);
    c.button->setText(caption);
    if (language == Language::Japanese) {
      c.button->setToolTip(AsTip(c.tip));
      c.button->setAccessibleName(c.accessibleName);
    } else {
      c.button->setToolTip(AsTip(c.tip + QStringLiteral("\nJapanese caption: ") + c.japanese));
      c.button->setAccessibleName(QStringLiteral("%1 (%2)").arg(caption, c.japanese));
    }
  }
  emit Changed(language);
}

}  // namespace velmora
