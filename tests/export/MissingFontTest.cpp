// SPDX-License-Identifier: Apache-2.0
// Without a font for the characters it draws, velmora-export writes nothing and says what to
// install: a handout or a PNG caption of empty boxes is not a success.
#include <gtest/gtest.h>

#include "RunProgram.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace velmora {
namespace {

using testing::Outcome;
using testing::RunExportProgram;

namespace fs = std::filesystem;

constexpr char kLatinFonts[] = "/usr/share/fonts/truetype/dejavu";

// A fontconfig configuration that finds only the fonts in folder (none when empty), with a
// cache of its own.
std::string Configuration(const std::string& where, const std::string& folder) {
  const std::string path = where + "/fonts-" + (folder.empty() ? "none" : "latin") + ".conf";
  std::ofstream(path) << "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n"
                      << "<fontconfig>" << (folder.empty() ? "" : "<dir>" + folder + "</dir>")
                      << "<cachedir>" << where << "/cache</cachedir></fontconfig>\n";
  return path;
}

TEST(MissingFontTest, CharactersWithoutAFontWriteNothing) {
  if (!fs::is_directory(kLatinFonts)) GTEST_SKIP() << "needs fonts-dejavu-core in " << kLatinFonts;
  const std::string where = testing::UniqueTempPath("velmora-fonts");
  fs::create_directories(where);
  const std::string none = Configuration(where, "");
  const std::string latin = Configuration(where, kLatinFonts);
  const std::string output = where + "/out";
  const std::vector<std::string> handout = {"handout", "--circuit", "cz",   "--marked",
                                            "1",       "--output",  output, "--language"};
  const std::vector<std::string> caption = {
      "picture", "view",     "--circuit", "cx",      "--marked", "2",    "--view",
      "3",       "--format", "png",       "--label", "--output", output, "--language"};
  const std::vector<std::string> svgCaption = {
      "picture",  "view", "--circuit", "cx",       "--marked",        "2",         "--view", "all",
      "--format", "svg",  "--label",   "--output", output + "{view}", "--language"};
  const std::string hint = "; install fonts-noto-cjk\n";
  const struct {
    std::string name, configuration;
    std::vector<std::string> arguments;
    std::string language, message;  // empty when the output is written
  } cases[] = {
      {"no font, handout", none, handout, "en",
       "velmora-export: no installed font has the handout's characters CZcirut·make…" + hint},
      {"no font, caption", none, caption, "en",
       "velmora-export: no installed font has the caption's characters CXcirut·make…" + hint},
      // --language ja is the messages' language too.
      {"Latin only, Japanese handout", latin, handout, "ja",
       "velmora-export: 配布資料の文字 回路印を付けた状態、番目… を描けるフォントがインストール"
       "されていません。fonts-noto-cjk をインストールしてください\n"},
      {"Latin only, Japanese caption", latin, caption, "ja",
       "velmora-export: 説明の行の文字 回路印を付けた状態、番目… を描けるフォントがインストール"
       "されていません。fonts-noto-cjk をインストールしてください\n"},
      {"Latin only, English handout", latin, handout, "en", ""},
      {"Latin only, English caption", latin, caption, "en", ""},
      // An SVG's reader draws its caption, with the reader's fonts.
      {"no font, SVG caption", none, svgCaption, "ja", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> arguments = c.arguments;
    arguments.push_back(c.language);
    const Outcome run =
        RunExportProgram(arguments, {"export FONTCONFIG_FILE='" + c.configuration + "'"});
    const std::string written =
        arguments[arguments.size() - 3] == output + "{view}" ? output + "0" : output;
    if (c.message.empty()) {
      EXPECT_EQ(run.status, 0) << run.err;
      EXPECT_TRUE(fs::exists(written));
    } else {
      EXPECT_EQ(run.status, 1);
      EXPECT_EQ(run.err, c.message);
      EXPECT_FALSE(fs::exists(written)) << "nothing written";
    }
    fs::remove(written);
  }
  fs::remove_all(where);
}

}  // namespace
}  // namespace velmora
