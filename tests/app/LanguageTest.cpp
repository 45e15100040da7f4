// SPDX-License-Identifier: Apache-2.0
// Which language the window speaks, when: the locale, --language and the menu; and no text that
// escapes the translation.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QTranslator>
#include <memory>
#include <optional>

#include "QtApp.h"
#include "VisibleTexts.h"
#include "app/reading/Language.h"
#include "app/reading/ReadingAids.h"
#include "app/shell/Window.h"
#include "form/Controls.h"

namespace velmora {
namespace {

bool IsJapaneseCharacter(QChar c) {
  const char16_t u = c.unicode();
  return (u >= 0x3040 && u <= 0x30FF) || (u >= 0x4E00 && u <= 0x9FFF) ||
         (u >= 0xFF00 && u <= 0xFFEF) || (u >= 0x3000 && u <= 0x303F);
}

bool HasJapanese(const QString& text) {
  return std::any_of(text.begin(), text.end(), IsJapaneseCharacter);
}

bool HasLatinLetter(const QString& text) {
  return std::any_of(text.begin(), text.end(),
                     [](QChar c) { return c.isLetter() && c.unicode() < 0x250; });
}

QStringList JapaneseCaptions() {
  QStringList captions;
  for (const ControlLayout& entry : kControls) {
    if (entry.kind == ControlKind::Button && entry.visible)
      captions << QString::fromUtf8(entry.text);
  }
  return captions;
}

// A text without the Japanese captions that it names, and the menu's name for Japanese itself.
QString WithoutCaptions(QString text) {
  for (const QString& caption : JapaneseCaptions()) text.remove(caption);
  return text.remove(QStringLiteral("日本語"));
}

// Lines that are the same in both languages: the keyboard's key names, the program's name and
// version, Qt's OK, and "English", the Japanese menu's name for English.
bool SameInBothLanguages(const QString& line) {
  const QKeySequence keys = QKeySequence::fromString(line, QKeySequence::NativeText);
  if (!keys.isEmpty() && keys.toString(QKeySequence::NativeText) == line) return true;
  static const QRegularExpression name(QStringLiteral("^(<h3>)?Velmora [0-9.]+(</h3>)?$"));
  return name.match(line).hasMatch() || line == QLatin1String("OK") ||
         line == QLatin1String("English");
}

// The line of a text that is in the wrong language, or an empty string.
QString WrongLine(const QString& text, Language language) {
  for (const QString& line : text.split(QLatin1Char('\n'))) {
    if (language == Language::English && HasJapanese(WithoutCaptions(line))) return line;
    if (language == Language::Japanese && HasLatinLetter(line) && !HasJapanese(line) &&
        !SameInBothLanguages(line)) {
      return line;
    }
  }
  return {};
}

// The walk reached the help, the About box, the failed save's message, both kinds of menu and
// both kinds of tooltip.
void ExpectEveryKind(const std::vector<testing::VisibleText>& texts) {
  for (const char* kind : {"help page", "About", "failed save", "window menu", "menu of Text5",
                           "strip tooltip", "table tooltip", "Command2 tooltip"}) {
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [kind](const auto& t) {
      return t.where.startsWith(kind);
    })) << kind;
  }
}

class LanguageTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { testing::EnsureApp(); }
  void TearDown() override {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  }

  // The window as main() opens it under a locale, with --language or without.
  Window& Open(const char* locale, std::optional<Language> asked) {
    QLocale::setDefault(QLocale(QString::fromLatin1(locale)));
    form_ = std::make_unique<Window>();
    if (asked) form_->Reading().Translation().Apply(ChooseLanguage(asked, QLocale()));
    return *form_;
  }

  static void ExpectCaptions(const Window& form, Language language) {
    const QStringList japanese = JapaneseCaptions();
    const QStringList english = {"Select bit to negate", "Select CZ or CX circuit",
                                 "Select circuit to show", "Execute"};
    const QPushButton* buttons[] = {form.Command16, form.Command1, form.Command15, form.Command2};
    for (std::size_t i = 0; i < std::size(buttons); ++i) {
      EXPECT_EQ(buttons[i]->text(), language == Language::Japanese
                                        ? japanese[static_cast<qsizetype>(i)]
                                        : english[static_cast<qsizetype>(i)]);
    }
  }

  static void ExpectTexts(Window& form, Language language) {
    const auto texts = testing::VisibleTexts(form);
    ExpectEveryKind(texts);
    for (const auto& [where, text] : texts) {
      const QString wrong = WrongLine(text, language);
      EXPECT_TRUE(wrong.isEmpty()) << where.toStdString() << ": " << wrong.toStdString();
    }
  }

  std::unique_ptr<Window> form_;
};

TEST_F(LanguageTest, TheLocaleAndTheCommandLineChooseTheLanguages) {
  const struct {
    const char* locale;
    std::optional<Language> asked;
    Language text;
    Language captions;
  } cases[] = {
      {"C", std::nullopt, Language::English, Language::Japanese},
      {"en_US.UTF-8", std::nullopt, Language::English, Language::Japanese},
      {"ja_JP.UTF-8", std::nullopt, Language::Japanese, Language::Japanese},
      {"en_US.UTF-8", Language::Japanese, Language::Japanese, Language::Japanese},
      {"ja_JP.UTF-8", Language::English, Language::English, Language::English},
      {"C", Language::English, Language::English, Language::English},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(
        std::string(c.locale) +
        (c.asked ? (*c.asked == Language::English ? " --language en" : " --language ja") : ""));
    Window& form = Open(c.locale, c.asked);
    form.Command2->click();
    EXPECT_EQ(form.Reading().Translation().Current(), (LanguageChoice{c.text, c.captions}));
    ExpectCaptions(form, c.captions);
    ExpectTexts(form, c.text);
  }
}

// The menu's item names the other language in that language, and switches everything to it
// while a run stays on display.
TEST_F(LanguageTest, TheMenuSwitchesTheWholeWindowAndKeepsTheRun) {
  Window& form = Open("en_US.UTF-8", std::nullopt);
  form.Command1->click();  // CX
  form.Command2->click();
  for (int i = 0; i < 3; ++i) form.Command15->click();
  form.Reading().ShowHelp();
  const std::string table = form.Text5->Text();
  const auto strip = form.Picture2->Display().Ops();
  const auto view = form.Picture4->Display().Ops();

  for (const auto& [label, after] :
       {std::pair{"日本語", Language::Japanese}, std::pair{"English", Language::English}}) {
    SCOPED_TRACE(label);
    std::unique_ptr<QMenu> menu(form.Reading().CreateBackgroundMenu(&form));
    auto* item = menu->findChild<QAction*>(QStringLiteral("OtherLanguage"));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), QString::fromUtf8(label));
    item->trigger();
    menu.reset();  // built in the language before
    ExpectCaptions(form, after);
    EXPECT_EQ(form.Text5->Text(), table);
    EXPECT_EQ(form.Picture2->Display().Ops(), strip);
    EXPECT_EQ(form.Picture4->Display().Ops(), view);
    EXPECT_EQ(form.cxViewIndex, 3);
    EXPECT_FALSE(form.Command2->isEnabled());
    EXPECT_TRUE(form.Command15->isEnabled());
    // The help that stayed open reads in the new language too.
    const QString help = form.Reading().Help()->windowTitle();
    EXPECT_EQ(HasJapanese(help), after == Language::Japanese) << help.toStdString();
    ExpectTexts(form, after);
  }
}

TEST_F(LanguageTest, QtsFileDialogSpeaksJapaneseInJapanese) {
  for (const Language language : {Language::Japanese, Language::English}) {
    SCOPED_TRACE(language == Language::Japanese ? "Japanese" : "English");
    Window& form = Open(language == Language::Japanese ? "ja_JP.UTF-8" : "C", std::nullopt);
    ASSERT_TRUE(language == Language::English || form.Reading().Translation().HasQtJapanese())
        << "qt6-translations-l10n is a run package";
    QFileDialog dialog(&form);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    QStringList texts;
    for (const QAbstractButton* button :
         dialog.findChild<QDialogButtonBox*>()->findChildren<QAbstractButton*>()) {
      texts << button->text();
    }
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
      if (!label->text().isEmpty()) texts << label->text();
    }
    ASSERT_GE(texts.size(), 4);
    for (const QString& text : texts) {
      EXPECT_EQ(HasJapanese(text), language == Language::Japanese) << text.toStdString();
    }
  }
}

// Every translated text comes back between markers, each stretch between its arguments' %1..%9
// on its own, so that what fills them is seen; a text set without the translation shows without
// them.
class MarkingTranslator : public QTranslator {
 public:
  QString translate(const char*, const char* source, const char* = nullptr,
                    int = -1) const override {
    static const QRegularExpression argument(QStringLiteral("(%[1-9])"));
    QString marked = QString::fromUtf8(source);
    marked.replace(argument, QStringLiteral("\u27e7\\1\u27e6"));
    return QStringLiteral("\u27e6") + marked + QStringLiteral("\u27e7");
  }
  bool isEmpty() const override { return false; }
};

// The text outside the markers, markers within markers included.
QString Unmarked(const QString& text) {
  QString outside;
  int depth = 0;
  for (const QChar c : text) {
    if (c == QChar(0x27e6)) {
      ++depth;
    } else if (c == QChar(0x27e7)) {
      --depth;
    } else if (depth == 0) {
      outside += c;
    }
  }
  return outside;
}

TEST_F(LanguageTest, NoTextReachesTheReaderWithoutTheTranslation) {
  Window& form = Open("C", std::nullopt);
  form.Command2->click();
  MarkingTranslator marking;
  QCoreApplication::installTranslator(&marking);
  form.Reading().Translation().Apply({Language::English, Language::Japanese});
  const auto texts = testing::VisibleTexts(form);
  QCoreApplication::removeTranslator(&marking);
  ExpectEveryKind(texts);
  // Key names are letters of the keyboard, not words.
  static const QRegularExpression keyLetter(QStringLiteral("\\b[A-Z]\\b"));
  // A file's path is the reader's own, filled into a message.
  static const QRegularExpression path(QStringLiteral("\\S*/\\S*"));
  for (const auto& [where, text] : texts) {
    const QString outside = Unmarked(text).remove(keyLetter).remove(path);
    EXPECT_FALSE(std::any_of(outside.begin(), outside.end(), [](QChar c) { return c.isLetter(); }))
        << where.toStdString() << ": " << text.toStdString();
  }
}

}  // namespace
}  // namespace velmora
