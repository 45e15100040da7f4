// SPDX-License-Identifier: Apache-2.0
#include "export/PictureLabel.h"

#include <QCoreApplication>

namespace velmora {

namespace {

// Builds picture captions from a run's numbers. Each piece is translated at the moment of the
// call, in the context PictureLabel, and the longer caption joins the run's part and the worlds'
// part through a pattern that is itself translated.
QString Tr(const char* text) {
  return QCoreApplication::translate("PictureLabel", text);
}

int WorldCount(ExportRequest::Circuit circuit) {
  return circuit == ExportRequest::Circuit::Cz ? 16 : 64;
}

}  // namespace

QString WorldsOfView(ExportRequest::Circuit circuit, Integer view) {
  // View 5 starts at 4 * 5 + 1 = 21 and so covers worlds 21 to 24.
  const int first = 4 * view + 1;
  return Tr("worlds %1\u2013%2 of %3").arg(first).arg(first + 3).arg(WorldCount(circuit));
}

QString PictureLabel(ExportRequest::Circuit circuit, Integer markedState) {
  // Two marked states share each basis state: 7 gives basis 3, shown as 11, with remainder 1 for
  // the second qubit.
  const int basis = markedState / 2;
  const QString marked = QString::number(basis / 2) + QString::number(basis % 2);
  const QString qubit = markedState % 2 == 0 ? Tr("the first qubit") : Tr("the second qubit");
  const QString name =
      circuit == ExportRequest::Circuit::Cz ? QStringLiteral("CZ") : QStringLiteral("CX");
  return Tr("%1 circuit \u00b7 marked %2, minus on %3").arg(name, marked, qubit);
}

QString PictureLabel(ExportRequest::Circuit circuit, Integer markedState, Integer view) {
  return Tr("%1 \u00b7 %2").arg(PictureLabel(circuit, markedState), WorldsOfView(circuit, view));
}

}  // namespace velmora
