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

namespace velmora {

namespace {

// Options that QGuiApplication, QApplication and the X11 platform plugin take out of the
// arguments themselves, with one dash or two: those that take a value, then the others.
constexpr char kToolkitOptionsWithValue[] =
    "platform platformpluginpath platformtheme plugin qwindowgeometry qwindowicon qwindowtitle "
    "session display geometry name title icon visual style stylesheet qmljsdebugger";
// ParseCommandLine registers these without a value, so the word after one of them is a separate
// argument. A name in the wrong list would make the parser swallow that word or leave it over as
// an unexpected argument.
constexpr char kToolkitFlags[] = "reverse widgetcount nograb dograb testability";

// These names serve both the option table and the lookups in ParseCommandLine, which keeps the two
// in step.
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
  // Taking the last step off first leaves the rest for the commas. This needs at least one zoom
  // step.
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
  for (const QString& argument : arguments.mid(1)) {
    // Cutting at the first equals sign and dropping the dashes brings "-bogus=1" down to "bogus",
    // the form the parser reports; the argument is then returned whole, as typed.
    QString bare = argument.section(QLatin1Char('='), 0, 0);
    while (bare.startsWith(QLatin1Char('-'))) bare.remove(0, 1);
    if (bare == name) return argument;
  }
  // If no argument matches, the message still names the option, with a single dash.
  return QStringLiteral("-") + name;
}

QString Spelled(const CommandLineOption& option) {
  QStringList spelled;
  for (const QString& name : option.names) {
    // The names "h" and "help" become "-h, --help". HelpText uses this result both to measure the
    // column and to print it.
    spelled.append((name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name);
  }
  QString text = spelled.join(QStringLiteral(", "));
  if (!option.valueName.isEmpty()) text += QLatin1Char(' ') + option.valueName;
  return text;
}

bool Write(std::FILE* stream, const QString& text) {
  const QByteArray bytes = text.toLocal8Bit();
  // Output is buffered, so fwrite can succeed and a full disk show up only at the flush. Without
  // the flush here, AnswerCommandLine could report success for text that was never written.
  return std::fwrite(bytes.constData(), 1, bytes.size(), stream) ==
             static_cast<std::size_t>(bytes.size()) &&
         std::fflush(stream) == 0;
}

}  // namespace

QStringList ToolkitOptionsWithValue() {
  // The split keeps empty parts, so the names must be parted by exactly one space, also where the
  // literal continues on the next line.
  return QString::fromLatin1(kToolkitOptionsWithValue).split(QLatin1Char(' '));
}

QStringList ToolkitFlags() {
  return QString::fromLatin1(kToolkitFlags).split(QLatin1Char(' '));
}

std::span<const CommandLineOption> CommandLineOptions() {
  // The vector is static because the returned span only points into it; it is built on the first
  // call and lasts until the program ends.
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

CommandLine ParseCommandLine(const QStringList& arguments) {
  QCommandLineParser parser;
  // -display and -platform are words after one dash, as the toolkit spells them.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  for (const CommandLineOption& option : CommandLineOptions()) {
    // An empty valueName makes the option a plain flag; any other text makes the parser demand a
    // value.
    parser.addOption(QCommandLineOption(option.names, option.description, option.valueName));
  }
  // Unregistered, an option such as -style would be reported as unknown and refused. The value
  // name passed for the first list matters only in not being empty.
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
  // Refusing overwrites whatever action was set before, so a bad --zoom value is refused even
  // beside --help.
  const auto refuse = [&commandLine](const QString& problem) {
    commandLine.action = CommandLine::Action::Refuse;
    commandLine.problem = problem + QStringLiteral(" (velmora --help lists the options)");
    return commandLine;
  };
  // parse only reports a failure, whereas process would print its own message and end the program.
  if (!parser.parse(arguments)) {
    const QStringList unknown = parser.unknownOptionNames();
    if (!unknown.isEmpty()) {
      return refuse(QStringLiteral("unknown option ") +
                    Quoted(TypedArgument(arguments, unknown.first())));
    }
    QString problem = parser.errorText();  // a missing value, naming its option
    // The message is fitted into a longer line, after "velmora: " and before the hint about
    // --help, so its capital and its full stop go.
    problem[0] = problem[0].toLower();
    if (problem.endsWith(QLatin1Char('.'))) problem.chop(1);
    return refuse(problem);
  }
  // Help wins over version, and either one lets leftover arguments pass without complaint. The
  // language and zoom values are still checked below.
  if (parser.isSet(kHelpName)) {
    commandLine.action = CommandLine::Action::ShowHelp;
  } else if (parser.isSet(kVersionName)) {
    commandLine.action = CommandLine::Action::ShowVersion;
  } else if (!parser.positionalArguments().isEmpty()) {
    return refuse(QStringLiteral("unexpected argument ") +
                  Quoted(parser.positionalArguments().first()));
  }
  if (parser.isSet(kLanguageName)) {
    const QString language = parser.value(kLanguageName);
    // The comparison is exact, so "JA" is refused.
    if (language != QLatin1String("ja") && language != QLatin1String("en")) {
      return refuse(QStringLiteral("unknown language ") + Quoted(language) +
                    QStringLiteral(" for --language: use ja or en"));
    }
    commandLine.language = language;
  }
  if (parser.isSet(kZoomName)) {
    const QString value = parser.value(kZoomName);
    bool whole = false;
    const int percent = value.toInt(&whole);
    // toInt clears the flag for text such as "100%" or "1.5" and for numbers too large for an int;
    // a whole number must also be one of the steps.
    if (!whole || !IsZoomStep(percent)) {
      return refuse(QStringLiteral("unknown zoom ") + Quoted(value) +
                    QStringLiteral(" for --zoom: use one of ") + ZoomStepsText());
    }
    commandLine.zoom = percent;
  }
  // Kept apart from the values, so that an option given with an empty value still counts as given.
  commandLine.displayGiven =
      parser.isSet(QStringLiteral("display")) || parser.isSet(QStringLiteral("platform"));
  commandLine.display = parser.value(QStringLiteral("display"));
  commandLine.platform = parser.value(QStringLiteral("platform"));
  return commandLine;
}

QString HelpText() {
  qsizetype width = 0;
  for (const CommandLineOption& option : CommandLineOptions()) {
    // The first pass finds the widest spelling, so that the second can line up the descriptions.
    // "--language LANG" is the widest at 15 characters; padded to 17 after the two-space indent,
    // it leaves every description starting after 19 characters.
    width = std::max(width, Spelled(option).size());
  }
  QString text = QStringLiteral(
      "Usage: velmora [OPTION]...\n"
      "Open the Velmora window: one iteration of a search for a marked basis state on two\n"
      "qubits, followed through every branch of its Hadamard gates.\n"
      "\n"
      "Options:\n");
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

std::optional<int> AnswerCommandLine(const CommandLine& commandLine, std::FILE* out,
                                     std::FILE* err) {
  QString answer;
  switch (commandLine.action) {
    case CommandLine::Action::OpenWindow:
      // No status means there is nothing to answer and the caller should go on to open the window;
      // every other path returns an exit status.
      return std::nullopt;
    case CommandLine::Action::Refuse:
      Write(err, QStringLiteral("velmora: ") + commandLine.problem + QLatin1Char('\n'));
      // The status is 2 whether or not the message could be written.
      return 2;
    case CommandLine::Action::ShowHelp:
      answer = HelpText();
      break;
    case CommandLine::Action::ShowVersion:
      answer = VersionText();
      break;
  }
  if (!Write(out, answer)) {
    // errno comes from the failed write or flush inside Write, so no call that might change it
    // belongs between the two.
    std::fprintf(err, "velmora: cannot write to standard output: %s\n", std::strerror(errno));
    return 1;
  }
  return 0;
}

}  // namespace velmora
