// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QLocale>
#include <QObject>
#include <QPushButton>
#include <QString>
#include <QTranslator>
#include <optional>
#include <vector>

#include "text/Language.h"

namespace velmora {

class Form1;

// The language of the four captions and the language of every other text.
struct LanguageChoice {
  Language text = Language::English;
  Language captions = Language::Japanese;
  bool operator==(const LanguageChoice&) const = default;
};

// Without a language asked for, the captions are the window's own Japanese and every other text
// follows the locale: Japanese under a Japanese locale, English under any other. A language
// asked for (--language) is the whole window's.
LanguageChoice ChooseLanguage(std::optional<Language> asked, const QLocale& locale);

// What the menu's language item switches to: the whole window in the other language.
LanguageChoice OtherLanguage(LanguageChoice current);

// Puts the window in a language: installs the translations it needs (the window's Japanese and
// Qt's own for Japanese text, the English captions for English captions), then gives every
// caption, name, tooltip and menu its text again.
class WindowLanguage : public QObject {
  Q_OBJECT

 public:
  explicit WindowLanguage(Form1& form);

  void Apply(LanguageChoice choice);
  LanguageChoice Current() const { return current_; }
  // The caption a button shows in a language.
  QString Caption(const QPushButton* button, Language language) const;
  // Whether Qt's own Japanese (its dialogs and standard buttons) was found.
  bool HasQtJapanese() const { return !qtJapanese_.isEmpty(); }

 signals:
  // The captions are in the new language, and the names and tooltips are to be given theirs: the
  // tooltips of English captions then add the Japanese ones.
  void CaptionsChanged(LanguageChoice choice);
  // Every text the window's parts own is to be given the new language.
  void Changed(LanguageChoice choice);

 private:
  void Install(QTranslator& translator, bool wanted);
  // A button's caption in the window's own Japanese: the source of its translation.
  QString Japanese(const QPushButton* button) const;
  // The buttons that show a caption.
  std::vector<QPushButton*> Captioned() const;
  void LoadJapanese();
  void LoadEnglishCaptions() const;

  Form1& form_;
  QTranslator japanese_;
  QTranslator qtJapanese_;
  mutable QTranslator englishCaptions_;  // read on first use
  bool japaneseLoaded_ = false;
  mutable bool englishCaptionsLoaded_ = false;
  LanguageChoice current_;
};

}  // namespace velmora
