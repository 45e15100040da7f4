// SPDX-License-Identifier: Apache-2.0
// velmora-bare-window: the start-up floor as a program of its own, started as Velmora is: the
// toolkit, the style, the bare window with the first frame's controls, the event loop.
#include <QApplication>
#include <QStyleFactory>

#include "bench/BareWindow.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  velmora::bench::BareWindowControls window;
  window.show();
  return QApplication::exec();
}
