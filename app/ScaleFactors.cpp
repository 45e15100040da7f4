// SPDX-License-Identifier: Apache-2.0
#include "app/ScaleFactors.h"

#include <QtGlobal>
#include <cmath>
#include <cstring>
#include <optional>
#include <string>

#include "export/Printable.h"
#include "text/TerminalMessages.h"

namespace velmora {

namespace {

// Checks the two Qt scale variables set in the environment, each by its own format, and unsets one
// that holds a bad factor after a qWarning that names it, so that Qt later finds it missing.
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

// The first screen's factor of a QT_SCREEN_SCALE_FACTORS list that is out of range.
std::optional<QString> BadScreenFactor(const QString& value) {
  for (const QString& screen : value.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
    const QString factor = screen.section(QLatin1Char('='), -1);
    if (!FactorInRange(factor)) return factor;
  }
  return std::nullopt;
}

bool IsScreenList(const char* name) {
  return std::strcmp(name, "QT_SCREEN_SCALE_FACTORS") == 0;
}

std::string Shown(const QString& text) {
  return Printable(text.toStdString());
}

}  // namespace

QString ScaleFactorProblem(const char* name, const QString& value) {
  if (!IsScreenList(name)) {
    return FactorInRange(value) ? QString() : QStringLiteral("is not a number from 0.5 to 12");
  }
  if (const auto factor = BadScreenFactor(value)) {
    return QStringLiteral("holds '%1', which is not a number from 0.5 to 12")
        .arg(QString::fromStdString(Shown(*factor)));
  }
  return {};
}

void DropBadScaleFactors(const Translator& words) {
  for (const char* name : kVariables) {
    const QString value = qEnvironmentVariable(name);
    if (value.isEmpty()) continue;  // unset for Qt too
    if (ScaleFactorProblem(name, value).isEmpty()) continue;
    const auto factor = IsScreenList(name) ? BadScreenFactor(value) : std::nullopt;
    const std::string part = factor ? Shown(*factor) : std::string();
    const std::string line = ScaleFactorIgnored(
        words, name, Shown(value), factor ? std::optional<std::string_view>(part) : std::nullopt);
    qWarning("velmora: %s", line.c_str());
    qunsetenv(name);
  }
}

}  // namespace velmora
