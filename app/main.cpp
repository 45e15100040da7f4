// SPDX-License-Identifier: Apache-2.0
#include <QApplication>
#include <QString>
#include <QStringList>
#include <QStyleFactory>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

#include "app/CommandLine.h"
#include "app/FontCheck.h"
#include "app/Form1.h"

namespace {

bool HasDisplay() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    const char* value = std::getenv(name);
    if (value != nullptr && *value != '\0') return true;
  }
  return false;
}

// Messages of the toolkit while it starts; they explain a start that fails.
bool starting = true;
QStringList startMessages;

// A toolkit that cannot start (no X server, no platform plugin) ends with one clear line,
// not an abort and a core dump.
void OnQtMessage(QtMsgType type, const QMessageLogContext&, const QString& message) {
  const QString line = message.section(QLatin1Char('\n'), 0, 0);
  if (type == QtFatalMsg) {
    const char* display = std::getenv("DISPLAY");
    std::fprintf(stderr, "velmora: cannot open the window on display %s: %s\n",
                 display != nullptr ? display : "(none)",
                 qPrintable(startMessages.isEmpty() ? line : startMessages.first()));
    std::_Exit(1);
  }
  if (starting) {
    startMessages.append(line);
    return;
  }
  std::fprintf(stderr, "%s\n", qPrintable(message));
}

}  // namespace

int main(int argc, char** argv) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments.append(QString::fromLocal8Bit(argv[i]));
  const velmora::CommandLine commandLine = velmora::ParseCommandLine(arguments);
  if (const auto status = velmora::AnswerCommandLine(commandLine, stdout, stderr)) return *status;
  if (!HasDisplay() && !commandLine.displayGiven) {
    std::fprintf(stderr, "velmora: no display to open the window on (DISPLAY is not set)\n");
    return 1;
  }
  qInstallMessageHandler(OnQtMessage);
  QApplication app(argc, argv);
  starting = false;
  for (const QString& message : startMessages) std::fprintf(stderr, "%s\n", qPrintable(message));
  QApplication::setApplicationName(QStringLiteral("velmora"));
  QApplication::setDesktopFileName(QStringLiteral("velmora"));
  // One look on every desktop.
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  velmora::Form1 form;
  form.show();
  // After the first frame: the check only explains empty boxes where the captions should be.
  QTimer::singleShot(0, [] {
    if (velmora::FontFamilyCovering(velmora::AllCaptions()).isEmpty()) {
      std::fprintf(stderr,
                   "velmora: no installed font has the Japanese captions' characters; "
                   "install fonts-noto-cjk\n");
    }
  });
  return QApplication::exec();
}
