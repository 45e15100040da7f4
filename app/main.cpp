// SPDX-License-Identifier: Apache-2.0
#include <QApplication>
#include <QScreen>
#include <QString>
#include <QStyleFactory>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

#include "app/CommandLine.h"
#include "app/FontCheck.h"
#include "app/Form1.h"
#include "app/ScaleFactors.h"
#include "app/StartMessages.h"
#include "app/Termination.h"
#include "app/WindowZoom.h"
#include "app/reading/ReadingAids.h"

namespace {

bool HasDisplay() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    const char* value = std::getenv(name);
    if (value != nullptr && *value != '\0') return true;
  }
  return false;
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
  velmora::CatchStartMessages(commandLine);
  velmora::DropBadScaleFactors();
  QApplication app(argc, argv);
  velmora::EndOnTerminationSignals();
  QApplication::setApplicationName(QStringLiteral("velmora"));
  // The installed desktop entry, named by the AppStream component id: Wayland's app id.
  QApplication::setDesktopFileName(QStringLiteral("org.velmora.Velmora"));
  // One look on every desktop.
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  velmora::Form1 form;
  velmora::ReadingAidsOf(form)->Captions().Apply(
      commandLine.englishCaptions ? velmora::Language::English : velmora::Language::Japanese);
  if (commandLine.zoom != 0) {
    form.SetZoom(commandLine.zoom);
  } else if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    velmora::ZoomOf(form)->FitOnStart(screen->availableGeometry());
  }
  form.show();
  // A platform without screens (linuxfb with no framebuffer) fails only here.
  velmora::EndStartMessages();
  // After the first frame: the check only explains empty boxes where the captions should be.
  QTimer::singleShot(0, [] {
    if (QGuiApplication::platformName() == QLatin1String("minimal")) {
      std::fprintf(stderr, "velmora: the minimal platform draws no text\n");
    } else if (velmora::FontFamilyCovering(velmora::AllCaptions()).isEmpty()) {
      std::fprintf(stderr,
                   "velmora: no installed font has the Japanese captions' characters; "
                   "install fonts-noto-cjk\n");
    }
  });
  return QApplication::exec();
}
