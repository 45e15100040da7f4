// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QObject>
#include <QWidget>
#include <set>
#include <vector>

namespace velmora::bench {

// Counts down the widgets that still have to paint.
class PaintWatch : public QObject {
 public:
  explicit PaintWatch(const std::vector<QWidget*>& widgets);
  ~PaintWatch() override;
  // Handles events until every watched widget has painted.
  void Wait();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::set<QObject*> widgets_;
  std::set<QObject*> waiting_;
};

// Shows a window and handles events until each of the given widgets has painted: the first
// frame is then in the window's backing store.
inline void ShowUntilPainted(QWidget& window, const std::vector<QWidget*>& widgets) {
  PaintWatch watch(widgets);
  window.show();
  watch.Wait();
}

// Resident memory of this process, from /proc/self/status.
long ResidentKib();

}  // namespace velmora::bench
