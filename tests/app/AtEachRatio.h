// SPDX-License-Identifier: Apache-2.0
#pragma once

// A test that looks at the window at several device pixel ratios. Qt reads the ratio
// (QT_SCALE_FACTOR) once, when the application starts, so the test runs this test program again
// for each ratio, on the offscreen platform, selecting itself alone; that run does the checks.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <initializer_list>
#include <string>

#include "QtApp.h"

namespace velmora::testing {

class AtEachRatio : public ::testing::Test {
 protected:
  // In a run at a ratio, that ratio. Otherwise this test run again at each of ratios, each run
  // expected to pass, and 0: the caller has nothing more to check.
  static double Ratio(std::initializer_list<const char*> ratios) {
    EnsureApp();
    if (qEnvironmentVariableIsSet(kVariable)) return qEnvironmentVariable(kVariable).toDouble();
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const QString filter = QStringLiteral("--gtest_filter=") +
                           QString::fromLatin1(test->test_suite_name()) + QLatin1Char('.') +
                           QString::fromLatin1(test->name());
    for (const char* ratio : ratios) {
      SCOPED_TRACE(std::string("QT_SCALE_FACTOR=") + ratio);
      QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
      environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
      environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::fromLatin1(ratio));
      environment.insert(QString::fromLatin1(kVariable), QString::fromLatin1(ratio));
      QProcess child;
      child.setProcessEnvironment(environment);
      child.setProcessChannelMode(QProcess::MergedChannels);
      child.start(QCoreApplication::applicationFilePath(), {filter});
      if (!child.waitForFinished(120000)) {
        ADD_FAILURE() << "still running after two minutes";
        continue;
      }
      const std::string output = child.readAll().toStdString();
      EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << output;
      EXPECT_EQ(child.exitCode(), 0) << output;
      // A filter that matched nothing would pass as well.
      EXPECT_NE(output.find("[  PASSED  ] 1 test."), std::string::npos) << output;
    }
    return 0;
  }

 private:
  static constexpr char kVariable[] = "VELMORA_TEST_RATIO";
};

}  // namespace velmora::testing
