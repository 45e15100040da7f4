// SPDX-License-Identifier: Apache-2.0
#include "app/StartMessages.h"

#include <QByteArray>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "export/Printable.h"
#include "text/TerminalMessages.h"

namespace velmora {

namespace {

bool starting = true;
QStringList heldMessages;
QString platformComplaint;  // the platform plugin's first warning: why it could not start
// Where the window was to open, for the line of a failed start: a display or a platform.
QString place;
bool onPlatform = false;
Translator said = Untranslated;

QString FromEnvironment(const char* name) {
  return QString::fromLocal8Bit(qgetenv(name));
}

// A display such as ":47" for X11, a platform's name such as "eglfs" for any other; what was
// tried, from the command line first, as the toolkit takes it.
void FindPlace(const CommandLine& commandLine) {
  QString platform =
      commandLine.platform.isEmpty() ? FromEnvironment("QT_QPA_PLATFORM") : commandLine.platform;
  platform = platform.section(QLatin1Char(';'), 0, 0).section(QLatin1Char(':'), 0, 0);
  onPlatform = !platform.isEmpty() && platform != QLatin1String("xcb");
  if (onPlatform) {
    place = platform;
    return;
  }
  const QString display =
      commandLine.display.isEmpty() ? FromEnvironment("DISPLAY") : commandLine.display;
  place = display;
}

void OnQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  const QString line = message.section(QLatin1Char('\n'), 0, 0);
  if (type == QtFatalMsg && starting) {
    // The fatal message itself is often only "no Qt platform plugin could be initialized";
    // the plugin's own warning before it says why.
    const QString cause = platformComplaint.isEmpty() ? line : platformComplaint;
    // The display and platform are the user's words: shown, never sent to the terminal.
    // X11 asked for by name, and no display to go with it.
    const std::string shown = !onPlatform && place.isEmpty()
                                  ? NoDisplay(said)
                                  : CannotOpenWindow(said, Printable(place.toStdString()),
                                                     onPlatform, Printable(cause.toStdString()));
    std::fprintf(stderr, "velmora: %s\n", shown.c_str());
    std::_Exit(1);
  }
  if (type == QtFatalMsg) {
    std::fprintf(stderr, "velmora: %s\n", qPrintable(message));
    std::abort();
  }
  if (!starting) {
    std::fprintf(stderr, "%s\n", qPrintable(message));
    return;
  }
  const bool warning = type == QtWarningMsg || type == QtCriticalMsg;
  if (warning && platformComplaint.isEmpty() && context.category != nullptr &&
      std::strncmp(context.category, "qt.qpa", 6) == 0) {
    platformComplaint = line;
  }
  heldMessages.append(line);
}

}  // namespace

void CatchStartMessages(const CommandLine& commandLine, const Translator& words) {
  said = words;
  FindPlace(commandLine);
  qInstallMessageHandler(OnQtMessage);
}

void EndStartMessages() {
  starting = false;
  for (const QString& message : heldMessages) std::fprintf(stderr, "%s\n", qPrintable(message));
  heldMessages.clear();
}

}  // namespace velmora
