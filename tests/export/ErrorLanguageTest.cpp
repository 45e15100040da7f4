// SPDX-License-Identifier: Apache-2.0
// velmora-export's lines about a failed export in the reader's language: the first of LC_ALL,
// LC_MESSAGES and LANG that is set, --language forcing; the exit status says failure in both.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

#include "RunProgram.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace velmora {
namespace {

using testing::Launch;
using testing::Outcome;
using testing::RunExportProgram;

namespace fs = std::filesystem;

// Kana, kanji and the full-width marks all lead with one of these bytes in UTF-8.
bool HasJapanese(const std::string& text) {
  // Plain char may be signed, and a byte such as 0xE3 would then be negative and never fall in the
  // range, hence the cast. Continuation bytes lie in 0x80 to 0xBF, so they cannot match by chance.
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0xE3 && byte <= 0xE9) return true;
  }
  return false;
}

// Removes every occurrence, searching from the start again after each one. An empty part would be
// found at 0 for ever, so it returns early.
void Erase(std::string& text, const std::string& part) {
  if (part.empty()) return;
  for (std::size_t at; (at = text.find(part)) != std::string::npos;) text.erase(at, part.size());
}

// The text with every path (a slash up to the next blank) taken out.
std::string WithoutPaths(const std::string& text) {
  // The blank that ends a path is kept: "in /tmp/v.svg now" becomes "in  now" with two blanks.
  // Text that follows a path without a blank goes with it.
  std::string left;
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (text[at] != '/') {
      left += text[at];
      continue;
    }
    while (at + 1 < text.size() && text[at + 1] != ' ') ++at;
  }
  return left;
}

// Whether two Latin letters stand side by side: an English word.
bool HasLatinWord(const std::string& text) {
  // A single letter passes, but an abbreviation such as PDF counts as a word, so callers erase the
  // permitted names first.
  const auto latin = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
  for (std::size_t at = 1; at < text.size(); ++at) {
    if (latin(text[at - 1]) && latin(text[at])) return true;
  }
  return false;
}

// The newline that ends the text adds no line, but an empty line in the middle is kept and so
// fails the prefix check of the test.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

// With the view "all", the cases put {view} in the output path, which gives each view its own
// file.
std::vector<std::string> Picture(const std::string& output, const std::string& view = "1") {
  return {"picture", "view",     "--circuit", "cz",      "--marked", "3",   "--view",
          view,      "--format", "svg",       "--label", "--output", output};
}

std::vector<std::string> Handout(const std::string& output) {
  return {"handout", "--circuit", "cz", "--marked", "1", "--output", output};
}

// Runs every failure for every reader that applies, and checks the exit status, the message for
// that failure and the language of each line on standard error.
TEST(ErrorLanguageTest, EveryFailureIsSaidInTheReadersLanguage) {
  const std::string folder = testing::UniqueTempPath("velmora-error-language");
  fs::create_directories(folder);
  // Set outright, whatever the umask: the run as nobody must be able to pass through this folder,
  // or it would be refused here and not at the locked one.
  fs::permissions(folder, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec);
  const std::string locked = folder + "/locked";
  fs::create_directory(locked);
  // Can be entered and listed, but not written to. Nobody owns nothing here, so the bits for
  // others decide.
  fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                              fs::perms::others_exec);
  // Root may write anywhere: the locked folder is tried as nobody.
  const std::string asNobody =
      geteuid() == 0 ? "exec setpriv --reuid=65534 --regid=65534 --clear-groups \"$0\" \"$@\"" : "";
  std::ofstream(folder + "/file.txt") << "a file, not a folder";
  // The links name each other, so resolving either one never reaches a file.
  fs::create_symlink("loop2", folder + "/loop1");
  fs::create_symlink("loop1", folder + "/loop2");
  fs::create_directory(folder + "/v2.svg");  // the third view's file of --view all
  // The configuration names no font folder, so fontconfig finds no font, and its cache stays
  // inside the folder removed at the end.
  const std::string noFonts = folder + "/no-fonts.conf";
  std::ofstream(noFonts) << "<?xml version=\"1.0\"?>\n<fontconfig><cachedir>" << folder
                         << "/cache</cachedir></fontconfig>\n";
  // A small disk, filled by a handout; as root only.
  const std::string small = folder + "/small";
  fs::create_directory(small);
  // Without the right to mount this fails, and the full disk case is skipped.
  const bool mounted = mount("none", small.c_str(), "tmpfs", 0, "size=8k") == 0;

  // The shell text runs before the program and prepares the failure. Ignoring XFSZ makes a write
  // past the size limit fail with an error where the signal would otherwise kill the process.
  // takesLanguage is false where --language is not to be added to the arguments.
  const struct {
    std::string name;
    std::vector<std::string> arguments;
    std::string shell;
    std::string standardOutput;
    bool takesLanguage;
    std::string english, japanese;  // a part of the lines: the failure provoked
  } cases[] = {
      {"a folder that is not there", Picture(folder + "/missing/view.svg"), "", "", true,
       "No such file or directory", "そのようなファイルやフォルダーはありません"},
      {"a path that is a folder", Picture(folder), "", "", true, "Is a directory",
       "ファイルではなくフォルダーです"},
      {"a folder that refuses new files", Picture(locked + "/view.svg"), asNobody, "", true,
       "Permission denied to make files in the folder",
       "にファイルを作れません（許可がありません）"},
      {"a path through a file", Picture(folder + "/file.txt/view.svg"), "", "", true,
       "Not a directory", "フォルダーではありません"},
      {"a link that leads round to itself", Picture(folder + "/loop1"), "", "", true,
       "Too many levels of symbolic links", "シンボリックリンク"},
      {"standard input, open for reading", Picture("/dev/stdin"), "exec </dev/null", "", true,
       "standard input is open for reading only", "標準入力は読み込み専用で開かれています"},
      {"a name that is not UTF-8", Picture(folder + "/\xff.svg"), "", "", true,
       "the name is not valid UTF-8", "名前が UTF-8 として正しくない"},
      {"a file size limit", Handout(folder + "/h.pdf"), "ulimit -f 20; trap '' XFSZ", "", true,
       "File too large", "ファイルが大きすぎます"},
      {"a full standard output", Handout("-"), "", "/dev/full", true, "No space left on device",
       "ディスクに空きがありません"},
      {"a full standard output, the table",
       {"table", "--circuit", "cz", "--marked", "0"},
       "",
       "/dev/full",
       false,
       "cannot write to standard output",
       "標準出力に書き込めません"},
      {"every view into a folder that is not there",
       Picture(folder + "/missing/v{view}.svg", "all"), "", "", true, "No such file or directory",
       "そのようなファイルやフォルダーはありません"},
      {"every view, the third's path a folder", Picture(folder + "/v{view}.svg", "all"), "", "",
       true, "views 0 to 1 were written; views 2 to 3 were not",
       "表示 0 から 1 までは書き込みましたが、表示 2 から 3 までは書き込んでいません"},
      {"no font", Handout(folder + "/h.pdf"), "export FONTCONFIG_FILE='" + noFonts + "'", "", true,
       "no installed font has the handout's characters",
       "描けるフォントがインストールされていません"},
      {"a full disk", Handout(small + "/h.pdf"), "", "", true, "No space left on device",
       "ディスクに空きがありません"},
  };
  // An empty language means that --language is not passed. LC_ALL and LC_MESSAGES are unset where
  // LANG is to decide, as values inherited from the caller would outrank it. The last two readers
  // set the option against the environment.
  const struct {
    std::string name, shell, language;
    bool japanese;
  } readers[] = {
      {"LANG=ja_JP.UTF-8", "unset LC_ALL LC_MESSAGES; export LANG=ja_JP.UTF-8", "", true},
      {"LC_ALL=C over LANG=ja_JP.UTF-8", "export LC_ALL=C LANG=ja_JP.UTF-8", "", false},
      {"LC_ALL=C, --language ja", "export LC_ALL=C", "ja", true},
      {"LANG=ja_JP.UTF-8, --language en", "unset LC_ALL LC_MESSAGES; export LANG=ja_JP.UTF-8", "en",
       false},
  };
  for (const auto& c : cases) {
    // Matched by name, so the text must stay equal to the one in the table. Unmounted, the folder
    // is an ordinary one without the size limit.
    if (c.name == "a full disk" && !mounted) {
      GTEST_LOG_(INFO) << "a full disk tried only as root";
      continue;
    }
    for (const auto& reader : readers) {
      // The table case therefore runs only for the readers whose language comes from the
      // environment.
      if (!reader.language.empty() && !c.takesLanguage) continue;
      SCOPED_TRACE(c.name + ", " + reader.name);
      std::vector<std::string> arguments = c.arguments;
      if (!reader.language.empty())
        arguments.insert(arguments.end(), {"--language", reader.language});
      // The reader's exports come first because a case's text may end in an exec that replaces the
      // shell: setpriv then inherits the locale already set.
      const Outcome run =
          RunExportProgram(arguments, Launch{reader.shell + "\n" + c.shell, c.standardOutput});
      EXPECT_EQ(run.status, 1);
      EXPECT_NE(run.err.find(reader.japanese ? c.japanese : c.english), std::string::npos)
          << run.err;
      // With no output the loop below would check nothing.
      ASSERT_FALSE(run.err.empty());
      // A copy of each line, since the Japanese branch cuts it down.
      for (std::string line : Lines(run.err)) {
        // Every line needs the prefix, not just the first; the cut at the first blank below relies
        // on it too.
        ASSERT_TRUE(line.starts_with("velmora-export: ")) << line;
        // The byte \xff in one case's path lies outside the range HasJapanese looks for, so an
        // English line that repeats the path still passes.
        if (!reader.japanese) {
          EXPECT_FALSE(HasJapanese(line)) << line;
          continue;
        }
        // What is left once the program's name, the paths and the names that every language
        // writes alike are taken out: Japanese, with no English word.
        line = WithoutPaths(line.substr(line.find(' ')));
        for (const char* name : {"fonts-noto-cjk", "UTF-8", "PDF", "PNG", "CZ"}) Erase(line, name);
        // Both checks are needed: a line of bare punctuation has no English word, and a
        // half-translated line does have Japanese.
        EXPECT_TRUE(HasJapanese(line)) << line;
        EXPECT_FALSE(HasLatinWord(line)) << line;
      }
    }
  }
  // A mount point cannot be removed, so the disk goes before remove_all; MNT_DETACH lets it go
  // even while something still uses it.
  if (mounted) umount2(small.c_str(), MNT_DETACH);
  // Deleting entries of a folder takes write permission on it, so the owner gets that back first.
  fs::permissions(locked, fs::perms::owner_all);
  fs::remove_all(folder);
}

}  // namespace
}  // namespace velmora
