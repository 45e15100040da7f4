#include <QApplication>
#include <QStyleFactory>
#include <cstdio>
#include <cstdlib>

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

// A toolkit that cannot start (no X server, no platform plugin) ends with one clear line,
// not an abort and a core dump.
void OnQtMessage(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtFatalMsg) {
    std::fprintf(stderr, "velmora: cannot open the window: %s\n",
                 qPrintable(message.section(QLatin1Char('\n'), 0, 0)));
    std::_Exit(1);
  }
  std::fprintf(stderr, "%s\n", qPrintable(message));
}

}  // namespace

int main(int argc, char** argv) {
  if (!HasDisplay()) {
    std::fprintf(stderr, "velmora: no display to open the window on (DISPLAY is not set)\n");
    return 1;
  }
  qInstallMessageHandler(OnQtMessage);
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("velmora"));
  QApplication::setDesktopFileName(QStringLiteral("velmora"));
  // One look on every desktop.
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  if (velmora::FontFamilyCovering(velmora::AllCaptions()).isEmpty()) {
    std::fprintf(stderr,
                 "velmora: no installed font has the Japanese captions' characters; "
                 "install fonts-noto-cjk\n");
  }
  velmora::Form1 form;
  form.show();
  return QApplication::exec();
}
