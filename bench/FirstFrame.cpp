// SPDX-License-Identifier: Apache-2.0
#include "bench/FirstFrame.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace velmora::bench {

// Runs the event loop until each widget in a set has been sent a paint event, and reads this
// process's resident memory. The filters go in at construction, so the watch must exist before the
// show or click that causes the paint.
PaintWatch::PaintWatch(const std::vector<QWidget*>& widgets)
    : widgets_(widgets.begin(), widgets.end()), waiting_(widgets_) {
  for (QObject* w : widgets_) w->installEventFilter(this);
}

PaintWatch::~PaintWatch() {
  for (QObject* w : widgets_) w->removeEventFilter(this);
}

bool PaintWatch::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Paint) waiting_.erase(watched);
  // False passes the event on, so the widget still paints itself.
  return false;
}

void PaintWatch::Wait() {
  QElapsedTimer timer;
  timer.start();
  while (!waiting_.empty()) {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    if (timer.elapsed() > 10000) {
      std::fprintf(stderr, "velmora-bench: a widget did not paint within 10 s\n");
      std::exit(1);
    }
  }
}

long ResidentKib() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    // "VmRSS:   1234 kB" gives 1234.
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  }
  return -1;
}

}  // namespace velmora::bench
