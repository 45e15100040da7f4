// SPDX-License-Identifier: Apache-2.0
#include "app/reading/Language.h"

#include "app/reading/ReadingFont.h"

#include <QCoreApplication>
#include <QLibraryInfo>

#include "app/Form1.h"
#include "app/reading/Explanations.h"
#include "export/QtTranslation.h"
#include "form/Controls.h"
#include "text/ControlTexts.h"
#include "text/Tip.h"

namespace velmora {

// Chooses the window's language and puts it in force. Apply loads and installs the translators
// first, because the captions set after that are looked up through whatever is installed at that
// moment. The Japanese captions in kControls are the source texts, so English captions need a
// translator and Japanese ones are the source itself. Tooltips are finished between the two
// signals, CaptionsChanged and Changed.
LanguageChoice ChooseLanguage(std::optional<Language> asked, const QLocale& locale) {
  if (asked) return {*asked, *asked};
  return {LanguageOfLocale(locale.name().toStdString()), Language::Japanese};
}

// Only the text language counts: from English text with Japanese captions this gives Japanese for
// both, and the next switch English for both. The mixed choice does not come back by switching.
LanguageChoice OtherLanguage(LanguageChoice current) {
  const Language other = OtherLanguage(current.text);
  return {other, other};
}

WindowLanguage::WindowLanguage(Form1& form) : QObject(&form), form_(form) {}

// Each translation is read when its language is first asked for: a window that starts in
// Japanese does not read the English captions.
void WindowLanguage::LoadEnglishCaptions() const {
  if (englishCaptionsLoaded_) return;
  // Set before loading, so a failed load is not tried again.
  englishCaptionsLoaded_ = true;
  // Compiled from text/i18n/velmora_en.ts at build time.
  const bool loaded = englishCaptions_.load(QStringLiteral(":/i18n/velmora_en.qm"));
  Q_ASSERT(loaded);
  (void)loaded;
}

void WindowLanguage::LoadJapanese() {
  if (japaneseLoaded_) return;
  japaneseLoaded_ = true;
  const bool loaded = japanese_.load(QStringLiteral(":/i18n/velmora_ja.qm"));
  Q_ASSERT(loaded);
  (void)loaded;
  // Debian's qt6-translations-l10n; without it Qt's dialogs and buttons stay English.
  (void)qtJapanese_.load(QStringLiteral("qtbase_ja"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

void WindowLanguage::Install(QTranslator& translator, bool wanted) {
  // A translator that has loaded nothing counts as unwanted, so loading has to come before this
  // call.
  if (wanted && !translator.isEmpty()) {
    QCoreApplication::installTranslator(&translator);
  } else {
    QCoreApplication::removeTranslator(&translator);
  }
}

QString WindowLanguage::Caption(const QPushButton* button, Language language) const {
  const QByteArray japanese = Japanese(button).toUtf8();
  // Empty when the button is not in kControls; there is then nothing to look up.
  if (language == Language::Japanese || japanese.isEmpty()) return QString::fromUtf8(japanese);
  LoadEnglishCaptions();
  // Asks the translator itself, so the answer does not depend on which language is installed.
  const QString english = englishCaptions_.translate("Form1", japanese.constData());
  return english.isEmpty() ? QString::fromUtf8(japanese) : english;
}

void WindowLanguage::Apply(LanguageChoice choice) {
  current_ = choice;
  const bool japanese = choice.text == Language::Japanese;
  if (japanese) LoadJapanese();
  Install(japanese_, japanese);
  Install(qtJapanese_, japanese);
  if (choice.captions == Language::English) LoadEnglishCaptions();
  Install(englishCaptions_, choice.captions == Language::English);

  const std::vector<QPushButton*> buttons = Captioned();
  for (QPushButton* button : buttons) {
    button->setText(QCoreApplication::translate("Form1", Japanese(button).toUtf8().constData()));
  }
  form_.SetTextLanguage(choice.text);
  ApplyReadingFont(choice.text);
  // The loop below extends the tooltip it finds. Unless a fresh one is set during this signal, a
  // second Apply with English captions adds the Japanese note twice.
  emit CaptionsChanged(choice);
  const Translator words = InstalledTranslation();
  for (QPushButton* button : buttons) {
    std::string tip = AsTip(button->toolTip().toStdString());
    if (choice.captions == Language::English) {
      // English captions still name the Japanese ones, so that the two can be matched.
      const std::string source = Japanese(button).toStdString();
      tip += '\n' + AsTip(JapaneseCaptionNote(words, source));
    }
    button->setToolTip(FromText(tip));
  }
  emit Changed(choice);
}

QString WindowLanguage::Japanese(const QPushButton* button) const {
  for (const ControlLayout& entry : kControls) {
    // Matched by object name, so a button's objectName has to equal its name in kControls.
    if (entry.kind == ControlKind::Button && button->objectName() == QLatin1String(entry.name)) {
      return QString::fromUtf8(entry.text);
    }
  }
  return {};
}

std::vector<QPushButton*> WindowLanguage::Captioned() const {
  std::vector<QPushButton*> buttons;
  for (const ControlLayout& entry : kControls) {
    // The kind check also makes the cast below valid.
    if (entry.kind != ControlKind::Button || !entry.visible) continue;
    buttons.push_back(static_cast<QPushButton*>(form_.Widget(entry.control)));
  }
  return buttons;
}

}  // namespace velmora
