// SPDX-License-Identifier: Apache-2.0
#include "app/ScaleFactors.h"

#include <QtGlobal>
#include <cmath>
#include <cstring>

#include "export/Printable.h"

namespace velmora {

namespace {

// Checks the two Qt scale variables set in the environment, each by its own format, and unsets one
// that holds a bad factor after a qWarning that names it, so that Qt later finds it missing.
constexpr const char* kVariables[] = {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS"};

bool PositiveNumber(const QString& text) {
  bool ok = false;
  const double value = text.trimmed().toDouble(&ok);
  return ok && std::isfinite(value) && value > 0;
}

}  // namespace

QString ScaleFactorProblem(const char* name, const QString& value) {
  if (std::strcmp(name, "QT_SCREEN_SCALE_FACTORS") != 0) {
    return PositiveNumber(value) ? QString() : QStringLiteral("is not a positive number");
  }
  for (const QString& screen : value.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
    // Section -1 is the text after the last '=', or the whole item where there is none: "A=1.5"
    // and "1.5" both give 1.5.
    const QString factor = screen.section(QLatin1Char('='), -1);
    if (!PositiveNumber(factor)) {
      return QStringLiteral("holds '%1', which is not a positive number")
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
