// SPDX-License-Identifier: Apache-2.0
#include "app/CommandLine.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <cerrno>
#include <cstring>
#include <vector>

#include "Version.h"
#include "export/Printable.h"
#include "form/Zoom.h"
#include "text/TerminalMessages.h"
#include "text/TerminalText.h"

namespace velmora {

namespace {

// Options that QGuiApplication, QApplication and the X11 platform plugin take out of the
// arguments themselves, with one dash or two: those that take a value, then the others.
constexpr char kToolkitOptionsWithValue[] =
    "platform platformpluginpath platformtheme plugin qwindowgeometry qwindowicon qwindowtitle "
    "session display geometry name title icon visual style stylesheet qmljsdebugger";
constexpr char kToolkitFlags[] = "reverse widgetcount nograb dograb testability";

// These names serve both as spellings in the options table and as the keys ParseCommandLine looks
// values up by, so the two can't drift apart. They are initialised at program start, so
// CommandLineOptions, which copies them on its first call, must not run from another source file's
// static initialiser.
const QString kHelpName = QStringLiteral("help");
const QString kVersionName = QStringLiteral("version");
const QString kLanguageName = QStringLiteral("language");
const QString kZoomName = QStringLiteral("zoom");

QStringList ZoomSteps() {
  QStringList steps;
  for (int percent : kZoomSteps) steps.append(QString::number(percent));
  return steps;
}

// "75, 100, ... or 300".
QString ZoomStepsText() {
  QStringList steps = ZoomSteps();
  // Taking the last step off first leaves the rest for the commas and the last for the "or". The
  // list must hold at least one step, as takeLast needs an element.
  const QString last = steps.takeLast();
  return steps.join(QStringLiteral(", ")) + QStringLiteral(" or ") + last;
}

// The argument as typed, quoted, with what could steer a terminal shown as \xHH.
QString Quoted(const QString& argument) {
  return QLatin1Char('\'') +
         QString::fromStdString(Printable(argument.toLocal8Bit().toStdString())) +
         QLatin1Char('\'');
}

// The argument that the parser reports by its bare name: "bogus" for --bogus or -bogus=1.
QString TypedArgument(const QStringList& arguments, const QString& name) {
  // The program name is skipped. For "-bogus=1" the part before "=" is "-bogus", its dashes go,
  // and "bogus" matches the parser's name; the caller then gets the whole "-bogus=1" back, value
  // included.
  for (const QString& argument : arguments.mid(1)) {
    QString bare = argument.section(QLatin1Char('='), 0, 0);
    while (bare.startsWith(QLatin1Char('-'))) bare.remove(0, 1);
    if (bare == name) return argument;
  }
  // If no argument reduces to that name, the message still has something to show: the name after
  // one dash.
  return QStringLiteral("-") + name;
}

// The left column of the help, such as "-h, --help" or "--zoom PERCENT". A one-letter name gets
// one dash, a longer one two, and the value's name follows only once, after the last spelling.
QString Spelled(const CommandLineOption& option) {
  QStringList spelled;
  for (const QString& name : option.names) {
    spelled.append((name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name);
  }
  QString text = spelled.join(QStringLiteral(", "));
  if (!option.valueName.isEmpty()) text += QLatin1Char(' ') + option.valueName;
  return text;
}

// A text in the messages' language, its %1.. filled.
QString Say(Language language, const char* english, const char* japanese) {
  return QString::fromUtf8(language == Language::Japanese ? japanese : english);
}

// Japanese prose as a terminal shows it: wrapped at 79 columns, each line indented.
QString Wrapped(const char* text, const char* indent = "") {
  QString wrapped;
  // The indent counts against the 79 columns by its bytes, so it has to be plain ASCII, one byte
  // to a column. With 19 spaces the prose gets 60 columns.
  for (const std::string& line : WrapForTerminal(text, 79 - std::strlen(indent))) {
    wrapped += QString::fromUtf8(indent) + QString::fromStdString(line) + QLatin1Char('\n');
  }
  return wrapped;
}

// True only when every byte was taken and the flush succeeded. Without the flush a full disk could
// go unnoticed, because the bytes may still sit in the stream's buffer when fwrite reports
// success.
bool Write(std::FILE* stream, const QString& text) {
  const QByteArray bytes = text.toLocal8Bit();
  return std::fwrite(bytes.constData(), 1, bytes.size(), stream) ==
             static_cast<std::size_t>(bytes.size()) &&
         std::fflush(stream) == 0;
}

}  // namespace

QStringList ToolkitOptionsWithValue() {
  // Names are parted by exactly one space, also where the literal continues on its next line; a
  // doubled space would yield an empty option name.
  return QString::fromLatin1(kToolkitOptionsWithValue).split(QLatin1Char(' '));
}

QStringList ToolkitFlags() {
  return QString::fromLatin1(kToolkitFlags).split(QLatin1Char(' '));
}

std::span<const CommandLineOption> CommandLineOptions() {
  // Built on the first call and kept until the program ends, so the returned span stays valid. The
  // parser and both help texts read this one table, and an option added here appears in all three;
  // acting on it still takes code in ParseCommandLine.
  static const std::vector<CommandLineOption> options = {
      {{QStringLiteral("h"), kHelpName},
       {},
       QStringLiteral("show this help and exit"),
       QStringLiteral("このヘルプを表示して終了する")},
      {{QStringLiteral("v"), kVersionName},
       {},
       QStringLiteral("show the version and exit"),
       QStringLiteral("バージョンを表示して終了する")},
      {{kLanguageName},
       QStringLiteral("LANG"),
       QStringLiteral(
           "the window in LANG: ja (Japanese) or en (English); without it the captions are "
           "Japanese and the other texts follow the locale"),
       QStringLiteral(
           "ウィンドウを LANG の言語にする: ja (日本語) または en (英語)。指定がなければ、"
           "ボタンの表示は日本語、ほかの文字はロケールに従う")},
      {{kZoomName},
       QStringLiteral("PERCENT"),
       QStringLiteral("zoom the window to PERCENT: ") + ZoomStepsText(),
       QStringLiteral("ウィンドウを PERCENT % の大きさにする: %1 のいずれか")
           .arg(ZoomSteps().join(QStringLiteral("、")))},
  };
  return options;
}

// Checks run in a fixed order and the first problem ends them: parse errors, then extra arguments,
// the language and the zoom. Help and version only set the action and let the later checks go on,
// so "--help --language ja" gives Japanese help and "--help --zoom abc" is refused.
CommandLine ParseCommandLine(const QStringList& arguments, Language messages) {
  QCommandLineParser parser;
  // -display and -platform are words after one dash, as the toolkit spells them.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  for (const CommandLineOption& option : CommandLineOptions()) {
    parser.addOption(QCommandLineOption(option.names, option.description, option.valueName));
  }
  // Toolkit options are declared so that the parser doesn't report them as unknown, and hidden
  // because the help text mentions them in its own prose. An empty valueName declares a flag;
  // otherwise the parser takes the following word as the value and not as an extra argument.
  const auto addToolkitOptions = [&parser](const QStringList& names, const QString& valueName) {
    for (const QString& name : names) {
      QCommandLineOption option(name, {}, valueName);
      option.setFlags(QCommandLineOption::HiddenFromHelp);
      parser.addOption(option);
    }
  };
  addToolkitOptions(ToolkitOptionsWithValue(), QStringLiteral("value"));
  addToolkitOptions(ToolkitFlags(), {});

  CommandLine commandLine;
  commandLine.messages = messages;
  const auto say = [messages](const char* english, const char* japanese) {
    return Say(messages, english, japanese);
  };
  // Overwrites any action chosen earlier, so a refusal wins over --help or --version, and returns
  // a copy of the result as filled so far.
  const auto refuse = [&commandLine, say](const QString& problem) {
    commandLine.action = CommandLine::Action::Refuse;
    commandLine.problem = problem + say(" (velmora --help lists the options)",
                                        "（オプションは velmora --help で確かめられます）");
    return commandLine;
  };
  // parse only reports failure, where process would print its own message and exit; the wording,
  // stream and exit status stay with this code.
  if (!parser.parse(arguments)) {
    const QStringList unknown = parser.unknownOptionNames();
    if (!unknown.isEmpty()) {
      return refuse(say("unknown option %1", "%1 というオプションはありません")
                        .arg(Quoted(TypedArgument(arguments, unknown.first()))));
    }
    QString problem = parser.errorText();  // a missing value, naming its option
    if (messages == Language::Japanese) {
      // The option is the text between the first two quotes: "Missing value after '--zoom'." gives
      // --zoom.
      const QString option = problem.section(QLatin1Char('\''), 1, 1);
      return refuse(QStringLiteral("'%1' のあとに値がありません").arg(option));
    }
    // The parser's sentence becomes part of a longer line, after "velmora: " and before the hint,
    // so it loses its capital and its full stop.
    problem[0] = problem[0].toLower();
    if (problem.endsWith(QLatin1Char('.'))) problem.chop(1);
    return refuse(problem);
  }
  // With both options given, help wins over version. Extra arguments are looked at only when
  // neither is given.
  if (parser.isSet(kHelpName)) {
    commandLine.action = CommandLine::Action::ShowHelp;
  } else if (parser.isSet(kVersionName)) {
    commandLine.action = CommandLine::Action::ShowVersion;
  } else if (!parser.positionalArguments().isEmpty()) {
    return refuse(say("unexpected argument %1", "余分な引数 %1 があります")
                      .arg(Quoted(parser.positionalArguments().first())));
  }
  if (parser.isSet(kLanguageName)) {
    const QString language = parser.value(kLanguageName);
    // The match is exact, so "JA" is refused. It also guards the dereference of LanguageNamed's
    // result below, which needs a known name.
    if (language != QLatin1String("ja") && language != QLatin1String("en")) {
      return refuse(say("unknown language %1 for --language: use ja or en",
                        "--language に %1 という言語はありません：ja か en を指定してください")
                        .arg(Quoted(language)));
    }
    commandLine.language = language;
    commandLine.messages = *LanguageNamed(language.toStdString());
  }
  if (parser.isSet(kZoomName)) {
    const QString value = parser.value(kZoomName);
    bool whole = false;
    const int percent = value.toInt(&whole);
    // toInt clears the flag for an empty value, "100%", "1.5" or a number too large for an int,
    // and returns 0 then; a whole number must still be one of the steps.
    if (!whole || !IsZoomStep(percent)) {
      // Both texts go into one arg call, which fills the places in a single pass: a "%2" typed
      // within the value stays as typed.
      return refuse(say("unknown zoom %1 for --zoom: use one of %2",
                        "--zoom に %1 という拡大率はありません：%2 のいずれかを指定してください")
                        .arg(Quoted(value), messages == Language::Japanese
                                                ? ZoomSteps().join(QStringLiteral("、"))
                                                : ZoomStepsText()));
    }
    commandLine.zoom = percent;
  }
  // Kept apart from the values because an option can be given with an empty one. Both names must
  // stay in the list of toolkit options with a value, or the parser wouldn't know them here.
  commandLine.displayGiven =
      parser.isSet(QStringLiteral("display")) || parser.isSet(QStringLiteral("platform"));
  commandLine.display = parser.value(QStringLiteral("display"));
  commandLine.platform = parser.value(QStringLiteral("platform"));
  return commandLine;
}

// velmora --help in Japanese: the options' Japanese column, the prose wrapped by columns.
QString JapaneseHelpText() {
  qsizetype width = 0;
  for (const CommandLineOption& option : CommandLineOptions()) {
    width = std::max(width, Spelled(option).size());
  }
  QString text =
      QStringLiteral("使い方：velmora [OPTION]...\n") +
      Wrapped(
          "Velmora のウィンドウを開きます。2 量子ビットで印を付けた計算基底の状態を"
          "探す探索の 1 回の反復を、アダマールゲートのすべての分岐に沿ってたどります。") +
      QStringLiteral("\nオプション：\n");
  // The indent equals the label column: 2 spaces, the widest label and 2 more. "--language LANG"
  // is the widest at 15, so descriptions start after 19 columns.
  const std::string indent(static_cast<std::size_t>(width) + 4, ' ');
  for (const CommandLineOption& option : CommandLineOptions()) {
    // Wrapped indents the first line too; that indent is cut off again below, since the option's
    // label fills those columns.
    const QString wrapped = Wrapped(option.japanese.toUtf8().constData(), indent.c_str());
    text += QStringLiteral("  ") + Spelled(option).leftJustified(width + 2) +
            wrapped.mid(static_cast<qsizetype>(indent.size()));
  }
  text +=
      QLatin1Char('\n') +
      Wrapped(
          "ツールキット自身のオプション（-display DISPLAY、-platform NAME、-style STYLE "
          "など）は Qt に渡されます。") +
      QLatin1Char('\n') +
      Wrapped(
          "ウィンドウのキー：Ctrl++ と Ctrl+- で段階的に拡大・縮小し、Ctrl+0 で 100 % "
          "に戻ります。F11 はプレゼンテーションモード（画面いっぱい。Escape か F11 "
          "で戻ります）です。実行結果の表示中は、世界の図の上で Page Down、Right、Space "
          "が次の表示、Page Up と Left が前の表示、Home が最初の表示を示します。") +
      QStringLiteral("\n環境変数：\n") +
      Wrapped("QT_SCALE_FACTOR  ズームの上からさらにウィンドウ全体を拡大する倍率（1.5、2）", "  ");
  return text;
}

QString HelpText(Language language) {
  if (language == Language::Japanese) return JapaneseHelpText();
  qsizetype width = 0;
  for (const CommandLineOption& option : CommandLineOptions()) {
    width = std::max(width, Spelled(option).size());
  }
  QString text = QStringLiteral(
      "Usage: velmora [OPTION]...\n"
      "Open the Velmora window: one iteration of a search for a marked basis state on two\n"
      "qubits, followed through every branch of its Hadamard gates.\n"
      "\n"
      "Options:\n");
  // The same columns as in the Japanese help, but each description goes out unwrapped.
  for (const CommandLineOption& option : CommandLineOptions()) {
    text += QStringLiteral("  ") + Spelled(option).leftJustified(width + 2) + option.description +
            QLatin1Char('\n');
  }
  text += QStringLiteral(
      "\n"
      "The toolkit's own options, such as -display DISPLAY, -platform NAME and -style STYLE,\n"
      "are passed on to Qt.\n"
      "\n"
      "Keys in the window: Ctrl++ and Ctrl+- zoom in steps, Ctrl+0 is 100 %, F11 is\n"
      "presentation mode (full screen; Escape or F11 leave it). While a run is on display,\n"
      "Page Down, Right and Space on the world strip show the next view, Page Up and Left\n"
      "the one before, Home the first.\n"
      "\n"
      "Environment:\n"
      "  QT_SCALE_FACTOR  enlarges the whole window by a factor (1.5, 2), on top of the zoom\n");
  return text;
}

QString VersionText() {
  return QStringLiteral("velmora %1\n").arg(QString::fromLatin1(kVersion));
}

std::optional<int> AnswerCommandLine(const CommandLine& commandLine, std::FILE* out, std::FILE* err,
                                     const Translator& words) {
  QString answer;
  // OpenWindow returns no status, which tells the caller to carry on. A refusal goes to the error
  // stream and gives 2 even if that write fails; help and version share the write below.
  switch (commandLine.action) {
    case CommandLine::Action::OpenWindow:
      return std::nullopt;
    case CommandLine::Action::Refuse:
      Write(err, QStringLiteral("velmora: ") + commandLine.problem + QLatin1Char('\n'));
      return 2;
    case CommandLine::Action::ShowHelp:
      answer = HelpText(commandLine.messages);
      break;
    case CommandLine::Action::ShowVersion:
      answer = VersionText();
      break;
  }
  if (!Write(out, answer)) {
    // Saved at once, because building the message may itself change errno.
    const int reason = errno;
    std::fprintf(err, "velmora: %s\n", CannotWriteStandardOutput(words, reason).c_str());
    return 1;
  }
  return 0;
}

}  // namespace velmora
