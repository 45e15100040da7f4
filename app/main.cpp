// SPDX-License-Identifier: Apache-2.0
#include <QApplication>
#include <QScreen>
#include <QString>
#include <QStyleFactory>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "app/CommandLine.h"
#include "app/FontCheck.h"
#include "app/ScaleFactors.h"
#include "app/SessionBus.h"
#include "app/StartMessages.h"
#include "app/Termination.h"
#include "app/WindowZoom.h"
#include "app/copying/DialogState.h"
#include "app/shell/Window.h"
#include "export/FontCoverage.h"
#include "export/HandoutText.h"
#include "text/TerminalMessages.h"
#include "text/TerminalText.h"

namespace {

bool HasDisplay() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    const char* value = std::getenv(name);
    if (value != nullptr && *value != '\0') return true;
  }
  return false;
}

// Runs a task once a window has painted its first frame, when the event loop next turns: a
// timer started before the window shows can fire before the window has painted at all.
class AfterFirstPaint : public QObject {
 public:
  AfterFirstPaint(QWidget& window, std::function<void()> task) : task_(std::move(task)) {
    window.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && task_) {
      watched->removeEventFilter(this);
      QTimer::singleShot(0, this, std::exchange(task_, nullptr));
    }
    return false;
  }

 private:
  std::function<void()> task_;
};

}  // namespace

int main(int argc, char** argv) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments.append(QString::fromLocal8Bit(argv[i]));
  // --help and a bad argument in the locale's language, read before Qt starts.
  const velmora::CommandLine commandLine =
      velmora::ParseCommandLine(arguments, velmora::MessageLanguage());
  // The lines on the terminal in the same language, --language's or the locale's.
  const velmora::Translator words = velmora::HandoutTranslator(commandLine.messages);
  const auto say = [](const std::string& line) {
    std::fprintf(stderr, "velmora: %s\n", line.c_str());
  };
  if (const auto status = velmora::AnswerCommandLine(commandLine, stdout, stderr, words)) {
    return *status;
  }
  if (!HasDisplay() && !commandLine.displayGiven) {
    say(velmora::NoDisplay(words));
    return 1;
  }
  velmora::CatchStartMessages(commandLine, words);
  velmora::DropBadScaleFactors(words);
  velmora::StartNoSessionBus();
  QApplication app(argc, argv);
  velmora::EndOnTerminationSignals();
  QApplication::setApplicationName(QStringLiteral("velmora"));
  // The installed desktop entry, named by the AppStream component id: Wayland's app id.
  QApplication::setDesktopFileName(QStringLiteral("org.velmora.Velmora"));
  // One look on every desktop.
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  // The language is applied once, as the window is made.
  std::optional<velmora::Language> language;
  if (!commandLine.language.isEmpty()) {
    language = commandLine.language == QLatin1String("en") ? velmora::Language::English
                                                           : velmora::Language::Japanese;
  }
  velmora::Window form(language);
  if (commandLine.zoom != 0) {
    form.SetZoom(commandLine.zoom);
  } else if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    form.ZoomCommands().FitOnStart(screen->availableGeometry());
  }
  // After the first frame: the font check only explains empty boxes where the captions should
  // be, and the font it opens is the one that frame has loaded; a note on the zoom needs the
  // window on the screen; the folders that killed runs left behind are nothing the window shows.
  std::optional<AfterFirstPaint> firstFrame;
  const bool drawsText = QGuiApplication::platformName() != QLatin1String("minimal");
  if (drawsText) {
    firstFrame.emplace(form, [say, &words, &form] {
      velmora::RemoveFoldersOfEndedRuns();
      form.ZoomCommands().SayFitOnStart();
      if (velmora::FontFamilyCovering(velmora::AllCaptions()).isEmpty()) {
        say(velmora::NoCaptionFont(words, velmora::kFontInstallPackage));
      }
    });
  }
  form.show();
  // A platform without screens (linuxfb with no framebuffer) fails only here.
  velmora::EndStartMessages();
  if (!drawsText) {
    velmora::RemoveFoldersOfEndedRuns();
    say(velmora::MinimalPlatform(words));
  }
  return QApplication::exec();
}
