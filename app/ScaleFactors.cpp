// SPDX-License-Identifier: Apache-2.0
#include "app/ScaleFactors.h"

#include <QtGlobal>
#include <cmath>
#include <cstring>

#include "export/Printable.h"

namespace velmora {

namespace {

constexpr const char* kVariables[] = {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS"};

// Below half size the 11-pixel captions are under 6 pixels; at 12 the window at its largest zoom
// is 46,440 pixels wide already, and a factor of 100 or 1000 (a typo for 1.000) would ask for
// gigabytes of window and never show it.
constexpr double kSmallest = 0.5;
constexpr double kLargest = 12;

bool FactorInRange(const QString& text) {
  bool ok = false;
  const double value = text.trimmed().toDouble(&ok);
  return ok && std::isfinite(value) && value >= kSmallest && value <= kLargest;
}

}  // namespace

QString ScaleFactorProblem(const char* name, const QString& value) {
  if (std::strcmp(name, "QT_SCREEN_SCALE_FACTORS") != 0) {
    return FactorInRange(value) ? QString() : QStringLiteral("is not a number from 0.5 to 12");
  }
  for (const QString& screen : value.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
    const QString factor = screen.section(QLatin1Char('='), -1);
    if (!FactorInRange(factor)) {
      return QStringLiteral("holds '%1', which is not a number from 0.5 to 12")
          .arg(QString::fromStdString(Printable(factor.toStdString())));
    }
  }
  return {};
}

void DropBadScaleFactors() {
  for (const char* name : kVariables) {
    const QString value = qEnvironmentVariable(name);
    if (value.isEmpty()) continue;  // unset for Qt too
    const QString problem = ScaleFactorProblem(name, value);
    if (problem.isEmpty()) continue;
    qWarning("velmora: %s '%s' %s; ignored", name, Printable(value.toStdString()).c_str(),
             qPrintable(problem));
    qunsetenv(name);
  }
}

}  // namespace velmora
