// SPDX-License-Identifier: Apache-2.0
// velmora's command line: its options, --help and --version, and the answer to a bad argument.
// Read before the window's toolkit starts, so that none of this needs a display.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdio>
#include <optional>
#include <span>

#include "text/Language.h"
#include "text/Phrase.h"

namespace velmora {

// One option, as --help and the manual page list it.
struct CommandLineOption {
  QStringList names;  // one letter for -h, a word for --help
  QString valueName;  // empty when the option takes no value
  QString description;
  QString japanese;  // the description in the Japanese manual page
};

// velmora's own options, in the order --help lists them.
std::span<const CommandLineOption> CommandLineOptions();

// The toolkit's own options, by name without dashes, that ParseCommandLine accepts and leaves
// to QApplication and the X11 platform plugin: those that take a value, then the others.
QStringList ToolkitOptionsWithValue();
QStringList ToolkitFlags();

// What the command line asks for.
struct CommandLine {
  enum class Action { OpenWindow, ShowHelp, ShowVersion, Refuse };
  Action action = Action::OpenWindow;
  QString problem;            // Refuse: one line naming the bad argument
  QString language;           // --language: "ja" or "en"; empty when the locale decides
  int zoom = 0;               // --zoom PERCENT, one of the zoom steps; 0: fit the screen
  bool displayGiven = false;  // -display or -platform tell the toolkit where the window goes
  QString display, platform;  // their values, empty when not given
  // The language of --help and of the problem: --language's, else the locale's messages'.
  Language messages = Language::English;
};

// The arguments, program name first. The toolkit's own options (-display, -platform, -style and
// the others QApplication takes out of the arguments) are accepted and left to it. A problem is
// named in the messages' language (the locale's, MessageLanguage()).
CommandLine ParseCommandLine(const QStringList& arguments, Language messages = Language::English);

QString HelpText(Language language = Language::English);
QString VersionText();

// Answers --help, --version and a bad command line on the given streams and returns the exit
// status: 0 answered, 1 the answer could not be written (said in words), 2 a bad argument.
// Nothing when the window is to open.
std::optional<int> AnswerCommandLine(const CommandLine& commandLine, std::FILE* out, std::FILE* err,
                                     const Translator& words = Untranslated);

}  // namespace velmora
