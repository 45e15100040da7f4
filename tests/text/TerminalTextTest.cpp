// SPDX-License-Identifier: Apache-2.0
// The command lines' language from the locale, and their Japanese broken into terminal lines.
#include <gtest/gtest.h>

#include <string>

#include "text/TerminalText.h"

namespace velmora {
namespace {

TEST(TerminalTextTest, TheFirstSetOfLcAllLcMessagesAndLangChooses) {
  // A null pointer stands for an unset variable. The first value that is neither null nor empty
  // decides alone, so C.UTF-8 in LC_ALL gives English though both others are Japanese. The last
  // row shows that a name which merely begins with ja is not enough.
  const struct {
    const char *all, *messages, *lang;
    Language language;
  } kCases[] = {
      {nullptr, nullptr, nullptr, Language::English},
      {nullptr, nullptr, "ja_JP.UTF-8", Language::Japanese},
      {nullptr, "ja_JP.UTF-8", "en_US.UTF-8", Language::Japanese},
      {"C.UTF-8", "ja_JP.UTF-8", "ja_JP.UTF-8", Language::English},
      {"ja_JP.eucJP", nullptr, "C", Language::Japanese},
      {"", "", "ja_JP.UTF-8", Language::Japanese},  // set but empty counts as unset
      {"", "en_GB.UTF-8", "ja_JP.UTF-8", Language::English},
      {nullptr, nullptr, "jam", Language::English},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(MessageLanguageOf(c.all, c.messages, c.lang), c.language)
        << (c.all ? c.all : "-") << " " << (c.messages ? c.messages : "-") << " "
        << (c.lang ? c.lang : "-");
  }
}

TEST(TerminalTextTest, JapaneseWrapsByColumnsAndKeepsPunctuationOnItsLine) {
  const std::string text =
      "ウィンドウのキー：Ctrl++ と Ctrl+- で段階的に拡大・縮小し、Ctrl+0 で 100 % に戻ります。"
      "F11 はプレゼンテーションモード（画面いっぱい。Escape か F11 で戻ります）です。";
  // A full-width character takes two columns, so at the odd widths a line made only of them ends a
  // column short.
  for (std::size_t width : {20u, 31u, 40u, 79u}) {
    SCOPED_TRACE(width);
    const auto lines = WrapForTerminal(text, width);
    std::string joined;
    for (const std::string& line : lines) {
      EXPECT_LE(TerminalWidth(line), width) << line;
      EXPECT_FALSE(line.starts_with("、") || line.starts_with("。") || line.starts_with("）") ||
                   line.starts_with(" "))
          << line;
      EXPECT_FALSE(line.ends_with("（") || line.ends_with(" ")) << line;
      joined += line;
    }
    // Nothing lost but the spaces it broke at.
    std::string spaceless = text;
    // Wrapping drops the space at a break but keeps those inside a line, so both texts lose theirs
    // before the comparison.
    std::erase(spaceless, ' ');
    std::erase(joined, ' ');
    EXPECT_EQ(joined, spaceless);
  }
  EXPECT_EQ(WrapForTerminal("two words", 79), std::vector<std::string>{"two words"});
  // The limit is inclusive: the second word fills all 5 columns.
  EXPECT_EQ(WrapForTerminal("two words", 5), (std::vector<std::string>{"two", "words"}));
  // Two columns for each kanji and one for each other character: 2 + 2 + 1 + 1 + 1.
  EXPECT_EQ(TerminalWidth("日本 ab"), 7u);
}

}  // namespace
}  // namespace velmora
