// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QObject>
#include <QPushButton>
#include <QString>
#include <QTranslator>
#include <vector>

namespace velmora {

class Form1;

// The language of the window's captions. Japanese is the window's own; English is a choice.
enum class Language { Japanese, English };

// Sets the four button captions in a language through the compiled English translation, whose
// sources are the Japanese captions. The tooltips stay English; with English captions they also
// give the Japanese caption, so that the two can be matched.
class CaptionLanguage : public QObject {
  Q_OBJECT

 public:
  explicit CaptionLanguage(Form1& form);

  void Apply(Language language);
  Language Current() const { return current_; }
  // The caption a button shows in a language.
  QString Caption(const QPushButton* button, Language language) const;

 signals:
  void Changed(Language language);

 private:
  struct Captioned {
    QPushButton* button;
    QString japanese;
    QString tip;
    QString accessibleName;
  };

  std::vector<Captioned> buttons_;
  QTranslator english_;
  Language current_ = Language::Japanese;
};

}  // namespace velmora
