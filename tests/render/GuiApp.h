// SPDX-License-Identifier: Apache-2.0
#pragma once

// One QGuiApplication for the whole test program, on the offscreen platform, made on first use:
// the renderer draws text, which needs the application's fonts. Never destroyed, as the window's
// tests do with theirs.
#include <QGuiApplication>

namespace velmora::testing {

inline QGuiApplication& EnsureGuiApp() {
  if (auto* existing = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
    return *existing;
  }
  static int argc = 1;
  static char name[] = "velmora_render_tests";
  static char* argv[] = {name, nullptr};
  qputenv("QT_QPA_PLATFORM", "offscreen");
  return *new QGuiApplication(argc, argv);
}

}  // namespace velmora::testing
