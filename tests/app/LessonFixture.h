// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QTimer>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "QtApp.h"
#include "app/Form1.h"
#include "app/copying/CopyAndSave.h"
#include "tools/Export.h"

namespace velmora::testing {

// What velmora-export writes to standard output for these arguments.
inline std::string ExporterOutput(const std::vector<std::string>& arguments) {
  const std::vector<std::string_view> views(arguments.begin(), arguments.end());
  std::ostringstream out, err;
  EXPECT_EQ(RunExport(views, out, err), 0) << err.str();
  return out.str();
}

// One state of the window after a run, as the buttons reach it, and the exporter's words for it.
struct RunCase {
  const char* label;
  bool cx;
  int markedSteps;  // clicks on Command16 after the circuit is chosen
  int viewSteps;    // clicks on Command15 after the run
  const char* circuit;
  const char* marked;
  const char* view;
};

inline const RunCase kRunCases[] = {
    {"CZ at start", false, 0, 0, "cz", "0", "0"},
    {"CZ marked 3, view 2", false, 3, 2, "cz", "3", "2"},
    {"CX marked 5, view 6", true, 5, 6, "cx", "5", "6"},
};

inline void Reach(Form1& form, const RunCase& run) {
  if (run.cx) form.Command1->click();
  for (int i = 0; i < run.markedSteps; ++i) form.Command16->click();
  form.Command2->click();
  for (int i = 0; i < run.viewSteps; ++i) form.Command15->click();
}

// Runs then on the first modal dialog that opens while action runs; false when none opened.
inline bool WithModal(const std::function<void()>& action,
                      const std::function<void(QWidget*)>& then) {
  bool opened = false;
  QTimer poll;
  poll.setInterval(5);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (QWidget* modal = QApplication::activeModalWidget()) {
      poll.stop();
      opened = true;
      then(modal);
    }
  });
  poll.start();
  action();
  poll.stop();
  return opened;
}

}  // namespace velmora::testing
