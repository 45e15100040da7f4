// SPDX-License-Identifier: Apache-2.0
// velmora's command line read before the toolkit starts: what each form asks for, the toolkit's
// own options left to it, and the answers on their streams.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include <QRegularExpression>
#include "HelpColumns.h"
#include "Version.h"

#include "app/CommandLine.h"
#include "text/TerminalText.h"

namespace velmora {
namespace {

using Action = CommandLine::Action;

// The program name is put in front because ParseCommandLine takes the whole argument list, with
// the first entry standing for the program. The language is left at its default, and the callers
// compare the problems with English text.
CommandLine Parse(const QStringList& arguments) {
  return ParseCommandLine(QStringList{QStringLiteral("velmora")} + arguments);
}

// In these rows displayGiven turns true only where -platform or -display appears, with one dash or
// two; -style, -reverse and -qwindowgeometry leave it false. A toolkit option takes its value with
// it, so "offscreen" is not refused as a stray argument, and help wins over a version asked for
// before it.
TEST(CommandLineTest, EachFormAsksForItsAction) {
  const struct {
    QStringList arguments;
    Action action;
    bool displayGiven;
  } kCases[] = {
      {{}, Action::OpenWindow, false},
      {{"-h"}, Action::ShowHelp, false},
      {{"--help"}, Action::ShowHelp, false},
      {{"-v"}, Action::ShowVersion, false},
      {{"--version"}, Action::ShowVersion, false},
      {{"--version", "--help"}, Action::ShowHelp, false},
      // The toolkit's own options, as QApplication and the X11 plugin take them.
      {{"-platform", "offscreen"}, Action::OpenWindow, true},
      {{"--platform", "xcb"}, Action::OpenWindow, true},
      {{"-display", ":3"}, Action::OpenWindow, true},
      {{"-style=fusion", "-reverse", "-qwindowgeometry", "400x300"}, Action::OpenWindow, false},
      {{"-platform", "offscreen", "--version"}, Action::ShowVersion, true},
  };
  for (const auto& c : kCases) {
    const CommandLine commandLine = Parse(c.arguments);
    const QString what = c.arguments.join(QLatin1Char(' '));
    // The parser's own problem is printed too, so an unexpected refusal explains itself.
    EXPECT_EQ(commandLine.action, c.action) << qPrintable(what) << qPrintable(commandLine.problem);
    EXPECT_EQ(commandLine.displayGiven, c.displayGiven) << qPrintable(what);
  }
}

// A typo is refused even beside a valid --help, so help cannot hide it. An empty zoom value is an
// unknown zoom, while no value at all is a missing one.
TEST(CommandLineTest, ABadArgumentIsNamedAsTyped) {
  const struct {
    QStringList arguments;
    const char* problem;
  } kCases[] = {
      {{"--bogus"}, "unknown option '--bogus'"},
      {{"-bogus=1"}, "unknown option '-bogus=1'"},
      {{"--help", "--langauge"}, "unknown option '--langauge'"},
      {{"extra"}, "unexpected argument 'extra'"},
      {{"-platform", "offscreen", "more"}, "unexpected argument 'more'"},
      {{"-display"}, "missing value after '-display'"},
      {{"--zoom", "80"},
       "unknown zoom '80' for --zoom: use one of 75, 100, 125, 150, 200, 250 or 300"},
      {{"--zoom=150%"}, "unknown zoom '150%'"},
      {{"--zoom", ""}, "unknown zoom ''"},
      {{"--zoom"}, "missing value after '--zoom'"},
      // Bytes that would steer a terminal are shown, not sent.
      {{"--\x1b]2;x\a\\"}, "unknown option '--\\x1b]2;x\\x07\\\\'"},
  };
  for (const auto& c : kCases) {
    const CommandLine commandLine = Parse(c.arguments);
    EXPECT_EQ(commandLine.action, Action::Refuse) << c.problem;
    // Only the beginning is compared, so a row may stop early: "unknown zoom '150%'" leaves out
    // the list of steps that the '80' row spells out.
    EXPECT_TRUE(commandLine.problem.startsWith(QString::fromUtf8(c.problem)))
        << qPrintable(commandLine.problem);
    // The problem is printed as one line on standard error, so it must hold no line break of its
    // own.
    EXPECT_FALSE(commandLine.problem.contains(QLatin1Char('\n'))) << c.problem;
  }
}

// Zero is kept for "not given", so it can never be a step. Both spellings, "--zoom 75" and
// "--zoom=300", are read, here with the two ends of the range, and a zoom leaves the action to the
// other options.
TEST(CommandLineTest, ZoomIsOneOfTheSteps) {
  EXPECT_EQ(Parse({}).zoom, 0) << "no --zoom: the window fits the screen";
  EXPECT_EQ(Parse({QStringLiteral("--zoom"), QStringLiteral("75")}).zoom, 75);
  EXPECT_EQ(Parse({QStringLiteral("--zoom=300")}).zoom, 300);
  EXPECT_EQ(
      Parse({QStringLiteral("--zoom"), QStringLiteral("125"), QStringLiteral("--version")}).action,
      Action::ShowVersion);
}

TEST(CommandLineTest, HelpListsEveryOptionAndVersionTheProjectVersion) {
  const QString help = HelpText();
  EXPECT_TRUE(help.startsWith(QStringLiteral("Usage: velmora ")));
  // The walk goes over the parser's own table, so an option added there but left out of the help
  // fails here without a change to this test.
  for (const CommandLineOption& option : CommandLineOptions()) {
    for (const QString& name : option.names) {
      // Names are stored without dashes: "h" is looked for as "-h" and "help" as "--help".
      const QString spelled =
          (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
      EXPECT_TRUE(help.contains(spelled)) << qPrintable(spelled);
    }
    EXPECT_TRUE(help.contains(option.description)) << qPrintable(option.description);
  }
  // Comparing with the empty string makes a failure print the column problem itself.
  EXPECT_EQ(testing::HelpColumnProblem(help.toStdString(), "Options:"), "") << qPrintable(help);
  EXPECT_EQ(VersionText(), QStringLiteral("velmora ") + QLatin1String(kVersion) + '\n');
}

// An empty status means that nothing was answered and the program goes on to open its window; a
// number is the exit status.
struct Answered {
  std::optional<int> status;
  std::string out, err;
};

// Reads a stream from its start and closes it, so the caller must not use it afterwards. The
// rewind is also what C requires between writing a stream and reading it. A stream open only for
// writing gives an empty string, since its first read fails.
std::string Contents(std::FILE* file) {
  std::rewind(file);
  std::string text;
  // An int keeps EOF apart from a byte of value 255.
  for (int c; (c = std::fgetc(file)) != EOF;) text += static_cast<char>(c);
  std::fclose(file);
  return text;
}

// Takes over the out stream and closes it through Contents. The default argument is evaluated at
// each call, so every answer gets a new temporary file.
Answered Answer(const QStringList& arguments, std::FILE* out = std::tmpfile()) {
  std::FILE* err = std::tmpfile();
  Answered answered;
  answered.status = AnswerCommandLine(Parse(arguments), out, err);
  answered.out = Contents(out);
  answered.err = Contents(err);
  return answered;
}

TEST(CommandLineTest, AnswersGoToTheirStreamsWithTheirStatus) {
  const Answered help = Answer({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.out, HelpText().toStdString());
  EXPECT_EQ(help.err, "");

  const Answered version = Answer({"-v"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, std::string("velmora ") + kVersion + "\n");
  EXPECT_EQ(version.err, "");

  const Answered bad = Answer({"--bogus"});
  // Status 2 is a refused command line, kept apart from the 1 of a failed write.
  EXPECT_EQ(bad.status, 2);
  EXPECT_EQ(bad.out, "");
  EXPECT_TRUE(bad.err.starts_with("velmora: unknown option '--bogus'")) << bad.err;
  // The first newline is also the last character, so the message is exactly one finished line.
  EXPECT_EQ(bad.err.find('\n'), bad.err.size() - 1) << "one line: " << bad.err;

  EXPECT_EQ(Answer({}).status, std::nullopt) << "the window opens";
  EXPECT_EQ(Answer({}).out + Answer({}).err, "");

  // Help that cannot be written is a failure, said on standard error.
  if (std::FILE* full = std::fopen("/dev/full", "w")) {
    // Linux's /dev/full fails each write as if the disk were full. Buffered text may seem written
    // until it is flushed, so the status has to take the flush into account.
    const Answered lost = Answer({"--help"}, full);
    EXPECT_EQ(lost.status, 1);
    EXPECT_TRUE(lost.err.starts_with("velmora: cannot write to standard output")) << lost.err;
  } else {
    // A system without the device fails the test, so this case is not passed over unnoticed.
    ADD_FAILURE() << "no /dev/full";
  }
}

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

// Under a Japanese locale each problem is one Japanese line naming the argument as typed; the
// help is Japanese, and --language chooses the help's language whatever the locale.
TEST(CommandLineTest, JapaneseProblemsAndHelp) {
  const struct {
    QStringList arguments;
    const char* problem;
  } kCases[] = {
      {{"--bogus"}, "'--bogus' というオプションはありません"},
      {{"extra"}, "余分な引数 'extra' があります"},
      {{"--zoom"}, "'--zoom' のあとに値がありません"},
      {{"--zoom", "80"},
       "--zoom に '80' という拡大率はありません：75、100、125、150、200、250、300"},
      {{"--language", "de"}, "--language に 'de' という言語はありません：ja か en"},
  };
  for (const auto& c : kCases) {
    // The second argument stands for the locale's language, which Parse does not pass on.
    const CommandLine commandLine =
        ParseCommandLine(QStringList{QStringLiteral("velmora")} + c.arguments, Language::Japanese);
    EXPECT_EQ(commandLine.action, Action::Refuse) << c.problem;
    EXPECT_TRUE(commandLine.problem.startsWith(QString::fromUtf8(c.problem)))
        << qPrintable(commandLine.problem);
    EXPECT_TRUE(commandLine.problem.endsWith(
        QStringLiteral("（オプションは velmora --help で確かめられます）")));
  }
  const QString japanese = HelpText(Language::Japanese);
  EXPECT_TRUE(japanese.startsWith(QStringLiteral("使い方：velmora ")));
  for (const CommandLineOption& option : CommandLineOptions()) {
    // Each option's Japanese, broken only where the lines wrap (spaces aside).
    const QString joined = QString(japanese).remove(QRegularExpression(QStringLiteral("\\s")));
    // Wrapping can put a break and indent inside a description, so whitespace is taken out of the
    // help and spaces out of the description before they are compared.
    EXPECT_TRUE(joined.contains(QString(option.japanese).remove(QLatin1Char(' '))))
        << qPrintable(option.japanese);
  }
  for (const QString& line : japanese.split(QLatin1Char('\n'))) {
    // The limit is in terminal columns, not characters: Japanese characters usually fill two
    // columns, so forty of them would already pass 79.
    EXPECT_LE(TerminalWidth(line.toStdString()), 79u) << qPrintable(line);
  }
  // --language beats the locale in both directions, whether it stands before or after --help.
  const struct {
    QStringList arguments;
    Language locale;
    bool japaneseHelp;
  } kHelps[] = {{{"--help"}, Language::Japanese, true},
                {{"--help"}, Language::English, false},
                {{"--language", "ja", "--help"}, Language::English, true},
                {{"--help", "--language", "en"}, Language::Japanese, false}};
  for (const auto& c : kHelps) {
    const CommandLine commandLine =
        ParseCommandLine(QStringList{QStringLiteral("velmora")} + c.arguments, c.locale);
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    EXPECT_EQ(AnswerCommandLine(commandLine, out, err), 0);
    EXPECT_EQ(Contents(out),
              HelpText(c.japaneseHelp ? Language::Japanese : Language::English).toStdString())
        << qPrintable(c.arguments.join(QLatin1Char(' ')));
    // Contents has already closed out, so only err is left to close.
    std::fclose(err);
  }
}

}  // namespace
}  // namespace velmora
