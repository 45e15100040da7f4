// SPDX-License-Identifier: Apache-2.0
// velmora-export run as a process: what reaches standard output, standard error and the exit
// status.
#include <gtest/gtest.h>

#include "HelpColumns.h"
#include "RunProgram.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <tuple>
#include <variant>
#include <vector>

#include "text/TerminalText.h"
#include "tools/ExportArguments.h"
#include "tools/ExportUsage.h"

namespace velmora {
namespace {

using testing::Outcome;
using testing::ReadFile;
using testing::RunExportProgram;

// Whether three runs of lower-case Latin letters follow one another, each with a blank after it:
// an English sentence.
bool HasEnglishSentence(const std::string& text) {
  // Counts the words closed by a blank since the last break in the run.
  int words = 0;
  bool inWord = false;
  for (const char c : text) {
    if (c >= 'a' && c <= 'z') {
      inWord = true;
    } else if (c == ' ' && inWord) {
      // The third blank-closed word settles it. \"must be a whole\" gives true at the blank after
      // \"a\", while \"needs a value\" gives false, because its last word has no blank after it.
      if (++words == 3) return true;
      inWord = false;
    } else {
      // Anything else starts the count again: a digit, a capital, a hyphen, a second blank in a
      // row, or a byte of a Japanese character, as UTF-8 builds those from bytes outside a to z.
      // An option name such as --marked therefore breaks a run of words.
      words = 0;
      inWord = false;
    }
  }
  return false;
}

// Counts every place where the part begins, overlapping ones included, because the search resumes
// one character after the last hit. For line breaks, which cannot overlap, that is the plain
// number.
std::size_t Count(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

// Pins the output by its size, beginning, end and number of line breaks, without holding the whole
// table.
TEST(ExportProcessTest, CzTableIsTheRealignedTextWithItsFinalLineBreak) {
  const Outcome run = RunExportProgram({"table", "--circuit", "cz", "--marked", "0"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out.size(), 340u);
  EXPECT_TRUE(run.out.starts_with(
      "1  -1  -1  -1      -1  -1   1  -1      -1   1  -1  -1      -1  -1  -1   1      -  8\r\n"
      "1   1  -1   1 "))
      << run.out;
  EXPECT_TRUE(run.out.ends_with("   1         0\r\n"));
  // Four CR LF pairs and, below, four LF bytes in all: each LF belongs to a pair, so the program
  // added no bare line break after the text.
  EXPECT_EQ(Count(run.out, "\r\n"), 4u);
  EXPECT_EQ(Count(run.out, "\n"), 4u) << "no line break of its own";

  // Another marked value changes the length, here by four bytes, so the size is not a constant of
  // the cz table.
  const Outcome six = RunExportProgram({"table", "--circuit", "cz", "--marked", "6"});
  EXPECT_EQ(six.out.size(), 344u);
  EXPECT_TRUE(six.out.ends_with("-1  -1  -1      -  8\r\n")) << six.out;
}

// Unlike the cz table, this one has four lines but only three line breaks, so the output must end
// right after the last digit.
TEST(ExportProcessTest, CxTableIsRawWithoutAFinalLineBreak) {
  const Outcome run = RunExportProgram({"table", "--circuit", "cx", "--marked", "0"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  // One line of 251 bytes, three of 241 and three two-byte line breaks: 251 + 723 + 6 = 980.
  EXPECT_EQ(run.out.size(), 251u + 3 * 241u + 3 * 2u);
  EXPECT_TRUE(run.out.starts_with("-1  1  1  1   -1  1  -1  -1   ")) << run.out;
  // The first break at offset 251 shows that it is the first line that is the longer one.
  EXPECT_EQ(run.out.find("\r\n"), 251u);
  EXPECT_TRUE(run.out.ends_with("   0")) << run.out;
  EXPECT_EQ(Count(run.out, "\r\n"), 3u);
  EXPECT_EQ(Count(run.out, "\n"), 3u);

  const Outcome three = RunExportProgram({"table", "--circuit", "cx", "--marked", "3"});
  // Steps back four characters from the first line break and takes six: the end of the first line
  // together with its CR LF.
  EXPECT_EQ(three.out.substr(three.out.find("\r\n") - 4, 6), "   0\r\n");
  // The first line was just seen to end in 0, so this match has to be the end of a later line that
  // still has a break after it.
  EXPECT_NE(three.out.find("   -16\r\n"), std::string::npos) << "line 1 holds the -16";
}

// Each row is a world at a stage, both counted from 0, followed by the two qubits' values and the
// sign.
TEST(ExportProcessTest, WorldsCsv) {
  const Outcome cz = RunExportProgram({"worlds", "--circuit", "cz", "--marked", "6"});
  EXPECT_EQ(cz.status, 0);
  EXPECT_EQ(cz.err, "");
  // A header and one row for each of 16 worlds at 9 stages: 1 + 144 = 145 lines, the last one
  // ended too.
  EXPECT_EQ(Count(cz.out, "\n"), 1u + 16 * 9);
  // The CSV ends its lines with a bare LF, where the tables use CR LF.
  EXPECT_EQ(Count(cz.out, "\r"), 0u);
  EXPECT_TRUE(cz.out.starts_with("world,stage,first,second,sign\n0,0,1,1,1\n0,1,1,1,1\n"))
      << cz.out.substr(0, 80);
  // World 15 of markedState 6, stages 0 to 8: (4,3) (3,4) (1,2) (1,2) (3,4) (1,2) (1,3) (4,2)
  // (4,3).
  EXPECT_TRUE(
      cz.out.ends_with("15,0,4,3,-1\n15,1,3,4,-1\n15,2,1,2,-1\n15,3,1,2,-1\n"
                       "15,4,3,4,-1\n15,5,1,2,-1\n15,6,1,3,1\n15,7,4,2,1\n15,8,4,3,-1\n"))
      << cz.out.substr(cz.out.size() - 200);

  const Outcome cx = RunExportProgram({"worlds", "--circuit", "cx", "--marked", "0"});
  // For cx there are 64 worlds and 11 stages: 1 + 704 = 705 lines.
  EXPECT_EQ(Count(cx.out, "\n"), 1u + 64 * 11);
  // World 0: first qubit 2 2 4 4 4 4 2 2 2 4 4, second 1 1 3 1 3 1 3 1 4 1 4.
  EXPECT_NE(cx.out.find("\n0,0,2,1,-1\n0,1,2,1,-1\n0,2,4,3,-1\n0,3,4,1,-1\n"), std::string::npos);
  // World 63 at stage 10 is the last row, as both counts begin at 0. The leading line break in the
  // pattern makes sure the row is matched from its start.
  EXPECT_TRUE(cx.out.ends_with("\n63,10,3,3,1\n"));
}

// Help that was asked for is a success: status 0, the text on standard output and nothing on
// standard error.
TEST(ExportProcessTest, HelpGoesToStandardOutput) {
  const Outcome run = RunExportProgram({"--help"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, ExportUsage());
  EXPECT_EQ(run.err, "");
  for (const char* heading : {"Commands:", "Options:"}) {
    // The helper answers with a description of what is wrong, so comparing with empty text prints
    // that description on failure.
    EXPECT_EQ(testing::HelpColumnProblem(run.out, heading), "") << heading << "\n" << run.out;
  }
}

// Status 2 is the mark of a refused command line. Standard output has to stay empty, so that a
// pipe reading it gets no stray text.
TEST(ExportProcessTest, BadArgumentsExitTwoWithOneLineAndAPointerToTheHelp) {
  // One line for each sort of refusal, with the exact wording left to the parser's own tests. What
  // matters here is that they all leave the program in the same way.
  const std::vector<std::vector<std::string>> kCases = {
      {},
      {"tabel", "--circuit", "cz", "--marked", "0"},
      {"table", "--circuit", "cy", "--marked", "0"},
      {"table", "--circuit", "cz", "--marked", "8"},
      {"table", "--circuit", "cz", "--marked", "one"},
      {"worlds", "--circuit", "cz", "--marked"},
      {"worlds", "--circuit", "cz", "--marked", "1", "--marked", "2"},
      {"worlds", "--circuit", "cz", "--marked", "1", "again"},
      {"table", "--circuit", "cz", "--marked", "1", "--colour", "red"},
      {"picture", "view", "--circuit", "cz", "--marked", "0", "--view", "4", "--format", "svg",
       "--output", "-"},
  };
  for (const auto& arguments : kCases) {
    const Outcome run = RunExportProgram(arguments);
    const std::string what = ::testing::PrintToString(arguments);
    EXPECT_EQ(run.status, 2) << what;
    EXPECT_EQ(run.out, "") << what;
    ASSERT_TRUE(run.err.starts_with("velmora-export: ")) << what << run.err;
    const std::size_t lineEnd = run.err.find('\n');
    // What follows the first line break must be exactly the pointer line, which limits the message
    // to two lines. With no line break at all, npos + 1 wraps to 0 and the whole text is compared,
    // so the check fails without throwing.
    EXPECT_EQ(run.err.substr(lineEnd + 1), "Try 'velmora-export --help' for more information.\n")
        << what;
  }
}

// --help and the problems in the locale's language: LC_ALL, else LC_MESSAGES, else LANG.
TEST(ExportProcessTest, HelpAndProblemsFollowTheLocalesMessages) {
  // Shell commands that set the locale before the program starts, and whether Japanese must
  // result. The unset commands clear what the environment of the test run may carry; otherwise an
  // inherited LC_ALL would decide the later cases. With none of the three set, the language is
  // English.
  const struct {
    const char* shell;
    bool japanese;
  } kLocales[] = {
      {"export LC_ALL=ja_JP.UTF-8", true},
      {"unset LC_ALL; export LC_MESSAGES=ja_JP.UTF-8 LANG=en_US.UTF-8", true},
      {"unset LC_ALL LC_MESSAGES; export LANG=ja_JP.UTF-8", true},
      {"export LC_ALL=C.UTF-8 LANG=ja_JP.UTF-8", false},
      {"unset LC_ALL LC_MESSAGES LANG", false},
  };
  for (const auto& locale : kLocales) {
    SCOPED_TRACE(locale.shell);
    const testing::Launch launch{locale.shell};
    const Outcome help = RunExportProgram({"--help"}, launch);
    EXPECT_EQ(help.status, 0);
    // The whole help is compared with the library's text for that language, so a help text with
    // mixed languages would fail too.
    const Language language = locale.japanese ? Language::Japanese : Language::English;
    EXPECT_EQ(help.out, ExportUsage(language));
    // The status stays 2 in both languages; only the wording changes.
    const Outcome bad = RunExportProgram({"table", "--circuit", "cz", "--marked", "8"}, launch);
    EXPECT_EQ(bad.status, 2);
    EXPECT_EQ(bad.err,
              locale.japanese
                  ? "velmora-export: --marked は 0 から 7 までの整数です（'8' ではありません）\n"
                    "詳しくは 'velmora-export --help' を見てください。\n"
                  : "velmora-export: --marked must be a whole number from 0 to 7, not '8'\n"
                    "Try 'velmora-export --help' for more information.\n");
  }
  // --language, wherever it stands, is the problems' language too.
  const std::vector<std::string> badHandout = {"handout", "--circuit", "cz", "--marked",
                                               "8",       "--output",  "-",  "--language"};
  // Each pair sets the locale against the option, once in each direction. The bad --marked stands
  // before --language on the line, so the program has to know the language before it words a
  // problem found earlier.
  for (const auto& [shell, language, japanese] :
       {std::tuple{"export LC_ALL=C.UTF-8", "ja", true},
        std::tuple{"export LC_ALL=ja_JP.UTF-8", "en", false}}) {
    // The shared words end in --language and wait for its value, so each round adds that to a
    // copy.
    std::vector<std::string> arguments = badHandout;
    arguments.push_back(language);
    const Outcome bad = RunExportProgram(arguments, {shell});
    EXPECT_EQ(bad.status, 2);
    EXPECT_TRUE(bad.err.starts_with(japanese ? "velmora-export: --marked は 0 から 7 までの整数"
                                             : "velmora-export: --marked must be"))
        << bad.err;
  }
  // The Japanese help names every command and option and says what each does in Japanese, in
  // lines a terminal holds.
  const std::string japanese(ExportUsage(Language::Japanese));
  // The two blanks before a term tie the match to an entry of the columns, and the blank after it
  // keeps a name like --view from being found inside --views.
  for (const UsageTerm& term : ExportOptions()) {
    EXPECT_NE(japanese.find("  " + std::string(term.term) + " "), std::string::npos) << term.term;
  }
  // The usage forms are the English ones; the terms' columns below them are wrapped.
  std::istringstream lines(japanese.substr(japanese.find("コマンド：")));
  // Starts at the Japanese heading of the commands. If that heading is gone, find gives npos and
  // substr throws, which fails the test instead of checking nothing.
  for (std::string line; std::getline(lines, line);) {
    // Measures columns, not bytes: a kana takes three bytes in UTF-8 but two columns in a
    // terminal. The limit of 79 keeps a line within an 80-column window.
    EXPECT_LE(TerminalWidth(line), 79u) << line;
  }
}

// Every problem has its Japanese wording: none comes out in English under a Japanese locale.
TEST(ExportProcessTest, EveryProblemHasItsJapanese) {
  // Calls the parser directly, as no process is needed to compare wordings. A new problem in the
  // parser needs a line here to be covered. The closing cases are about file names: with --view
  // all, the output may not be \"-\", nor a name without {view}, nor one with an unknown field
  // such as {vew}.
  const std::vector<std::vector<std::string_view>> kCases = {
      {},
      {"tabel"},
      {"picture"},
      {"picture", "strop"},
      {"table", "again"},
      {"table", "--colour"},
      {"table", "--circuit", "cz", "--circuit", "cx"},
      {"table", "--circuit"},
      {"table", "--circuit", "cz"},
      {"table", "--circuit", "cy", "--marked", "0"},
      {"picture", "strip", "--circuit", "cz", "--marked", "0", "--view", "0", "--format", "svg",
       "--output", "-", "--language", "ja"},
      {"handout", "--circuit", "cz", "--marked", "0", "--output", "-", "--views", "9"},
      {"picture", "marked", "--circuit", "cz", "--marked", "0", "--view", "all", "--format", "svg",
       "--output", "-"},
      {"picture", "view", "--circuit", "cz", "--marked", "0", "--view", "4", "--format", "svg",
       "--output", "-"},
      {"picture", "marked", "--circuit", "cz", "--marked", "0", "--format", "svg", "--output",
       "m-{view}.svg"},
      {"picture", "marked", "--circuit", "cz", "--marked", "0", "--format", "gif", "--output", "-"},
      {"stages", "--circuit", "cz", "--marked", "0", "--format", "svg"},
      {"picture", "marked", "--circuit", "cz", "--marked", "0", "--format", "png", "--scale", "9",
       "--output", "-"},
      {"handout", "--circuit", "cz", "--marked", "0", "--output", "-", "--paper", "a3"},
      {"handout", "--circuit", "cz", "--marked", "0", "--output", "-", "--language", "de"},
      {"handout", "--circuit", "cz", "--marked", "0", "--output", "-", "--strips-per-page", "3"},
      {"handout", "--circuit", "cz", "--marked", "0", "--output", ""},
      {"picture", "strip", "--circuit", "cz", "--marked", "0", "--view", "all", "--format", "svg",
       "--output", "-"},
      {"picture", "strip", "--circuit", "cz", "--marked", "0", "--view", "all", "--format", "svg",
       "--output", "strip.svg"},
      {"picture", "strip", "--circuit", "cz", "--marked", "0", "--view", "all", "--format", "svg",
       "--output", "strip-{view}-{vew}.svg"},
  };
  for (const auto& arguments : kCases) {
    const std::string what = ::testing::PrintToString(arguments);
    const auto english = ParseExportArguments(arguments);
    // The wording follows this second argument, not a --language on the line: the case that holds
    // \"--language ja\" must still give two different texts.
    const auto japanese = ParseExportArguments(arguments, Language::Japanese);
    ASSERT_TRUE(std::holds_alternative<BadArguments>(english)) << what;
    ASSERT_TRUE(std::holds_alternative<BadArguments>(japanese)) << what;
    const std::string& problem = std::get<BadArguments>(japanese).problem;
    // Catches a problem with no translation at all; the check after it catches one that is
    // translated only in part, which would differ from the English and pass here.
    EXPECT_NE(problem, std::get<BadArguments>(english).problem) << what;
    // Japanese words, not an English sentence: no run of three English words.
    EXPECT_FALSE(HasEnglishSentence(problem)) << problem;
  }
}

// --label's line follows the locale as the handout does; --language chooses it.
TEST(ExportProcessTest, TheLabelFollowsTheLocaleUnlessALanguageIsGiven) {
  // The marked kind needs no --view, and writing the SVG to standard output lets the label be
  // searched for in what the process printed.
  const std::vector<std::string> picture = {"picture",  "marked",   "--circuit", "cz",
                                            "--marked", "3",        "--format",  "svg",
                                            "--label",  "--output", "-"};
  // The first two cases let the locale decide; the other two give a --language that contradicts
  // it.
  const struct {
    const char* shell;
    std::vector<std::string> more;
    const char* label;
  } kCases[] = {
      {"export LC_ALL=ja_JP.UTF-8", {}, "CZ回路 · 印を付けた状態 01、2 番目の量子ビットにマイナス"},
      {"export LC_ALL=C.UTF-8", {}, "CZ circuit · marked 01, minus on the second qubit"},
      {"export LC_ALL=ja_JP.UTF-8",
       {"--language", "en"},
       "CZ circuit · marked 01, minus on the second qubit"},
      {"export LC_ALL=C.UTF-8",
       {"--language", "ja"},
       "CZ回路 · 印を付けた状態 01、2 番目の量子ビットにマイナス"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.shell);
    std::vector<std::string> arguments = picture;
    // The extra words go after all the others and may be none, in which case the line stays as it
    // is.
    arguments.insert(arguments.end(), c.more.begin(), c.more.end());
    const Outcome run = RunExportProgram(arguments, {c.shell});
    EXPECT_EQ(run.status, 0) << run.err;
    // The label has to appear in the SVG as readable text. On failure only the last 400 bytes are
    // printed, not the whole picture.
    EXPECT_NE(run.out.find(c.label), std::string::npos) << run.out.substr(run.out.size() - 400);
  }
}

// An echoed argument cannot retitle or clear the terminal: its control bytes are shown.
TEST(ExportProcessTest, ControlBytesInEchoedArgumentsAreShownVisibly) {
  // A regular file's child cannot be made on any machine (ENOTDIR).
  const std::string file = testing::UniqueTempPath("velmora-plain-file");
  // The temporary stream is closed at the end of this statement, so the file is complete before
  // the program runs.
  std::ofstream(file) << "plain";
  // Two terminal sequences: ESC ]2; up to the BEL sets the window title, and ESC [2J clears the
  // screen.
  const std::string attack = "\x1b]2;pwned\a\x1b[2J";
  // The doubled backslashes make these plain characters: ESC has to arrive as the four characters
  // \\x1b and BEL as \\x07, with the printable rest unchanged.
  const std::string shown = "\\x1b]2;pwned\\x07\\x1b[2J";
  // Each case has the bytes echoed from another place: an option's value, the command, a surplus
  // argument, an option's name and, last, an output path that passes the argument checks and fails
  // only when the file is to be made.
  const std::vector<std::vector<std::string>> kCases = {
      {"table", "--circuit", attack, "--marked", "0"},
      {attack},
      {"worlds", "--circuit", "cz", "--marked", "1", attack},
      {"table", "--circuit", "cz", "--marked", "1", "--" + attack, "1"},
      {"picture", "marked", "--circuit", "cz", "--marked", "0", "--view", "0", "--format", "svg",
       "--output", file + "/" + attack},
  };
  for (const auto& arguments : kCases) {
    const Outcome run = RunExportProgram(arguments);
    const std::string what = ::testing::PrintToString(arguments);
    // Not compared with 2, because the last case is no bad command line but a failure to write.
    EXPECT_NE(run.status, 0) << what;
    EXPECT_NE(run.err.find(shown), std::string::npos) << what << run.err;
    const std::string line = run.err.substr(0, run.err.find('\n'));
    // Where char is signed, the bytes of UTF-8 characters are negative, and c >= 0 keeps them from
    // counting as control bytes. The line is cut before its line break, which would count as one.
    EXPECT_TRUE(std::none_of(line.begin(), line.end(), [](char c) { return c >= 0 && c < 0x20; }))
        << what << line;
  }
  // The checks in the loop are not fatal, so a failed one still leads to this removal.
  std::remove(file.c_str());
}

// The marked-state arrows do not depend on the view: it may be left out, and is still checked
// when given.
TEST(ExportProcessTest, MarkedPictureNeedsNoView) {
  const std::vector<std::string> marked = {"picture",  "marked", "--circuit", "cx", "--marked", "5",
                                           "--format", "svg",    "--output",  "-"};
  const Outcome without = RunExportProgram(marked);
  EXPECT_EQ(without.status, 0) << without.err;
  std::vector<std::string> withView = marked;
  withView.insert(withView.end(), {"--view", "15"});
  // Even the last view of cx leaves the output the same, byte for byte.
  EXPECT_EQ(RunExportProgram(withView).out, without.out);
  // Replaces the value just added, 15, with 16, the first one past the range of cx: an option that
  // has no effect is still refused when it is wrong.
  withView.back() = "16";
  EXPECT_EQ(RunExportProgram(withView).status, 2);
  // The strip does depend on the view, so the same words with only the kind changed must be
  // refused.
  const Outcome strip = RunExportProgram(
      {"picture", "strip", "--circuit", "cx", "--marked", "5", "--format", "svg", "--output", "-"});
  EXPECT_EQ(strip.status, 2);
  EXPECT_TRUE(strip.err.starts_with("velmora-export: picture needs --view\n")) << strip.err;
}

// A well-formed picture command gets past the argument checks to the picture writer.
TEST(ExportProcessTest, PictureCommandReachesThePictureWriter) {
  // Only status 2 and a usage text are ruled out. The picture itself is not looked at, so this
  // test shows that the line was accepted, not that the drawing is right.
  const Outcome run = RunExportProgram({"picture", "strip", "--circuit", "cx", "--marked", "1",
                                        "--view", "9", "--format", "svg", "--output", "-"});
  EXPECT_NE(run.status, 2);
  EXPECT_EQ(run.err.find("Usage:"), std::string::npos) << run.err;
}

}  // namespace
}  // namespace velmora
