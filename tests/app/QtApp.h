// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QApplication>
#include <QDeadlineTimer>
#include <QLocale>
#include <QStyleFactory>
#include <QWidget>

namespace velmora::testing {

// One QApplication for the whole test program, made on first use, in the Fusion style the
// program itself uses. It is never destroyed: Qt tears down its input devices before a static
// application object would go, and windows that were shown still refer to them.
inline QApplication& EnsureApp() {
  if (auto* existing = qobject_cast<QApplication*>(QCoreApplication::instance())) return *existing;
  static int argc = 1;
  static char name[] = "velmora_app_tests";
  static char* argv[] = {name, nullptr};
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // The window's texts follow the locale: the tests read English ones, whatever the machine's.
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  auto* app = new QApplication(argc, argv);
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  return *app;
}

// Shows window and waits until it is active, as it is on a desktop once it has opened; keys go
// to an active window only. Returns whether it became active.
inline bool ShowActive(QWidget& window) {
  window.show();
  window.activateWindow();
  for (QDeadlineTimer deadline(5000); !window.isActiveWindow() && !deadline.hasExpired();) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  }
  return window.isActiveWindow();
}

}  // namespace velmora::testing
