// SPDX-License-Identifier: Apache-2.0
#include "export/PictureLabel.h"

#include "export/QtTranslation.h"
#include "text/PictureLabel.h"

namespace velmora {

// Joins the request's circuit type to the text layer: each caption is built there from the number
// CircuitKindOf gives and the translation installed at the time of the call, then turned into a
// QString. A circuit other than Cz counts as 1.
Byte CircuitKindOf(ExportRequest::Circuit circuit) {
  return circuit == ExportRequest::Circuit::Cz ? 0 : 1;
}

QString WorldsOfView(ExportRequest::Circuit circuit, Integer view) {
  return FromText(WorldsOfView(InstalledTranslation(), CircuitKindOf(circuit), view));
}

QString PictureLabel(ExportRequest::Circuit circuit, Integer markedState) {
  return FromText(RunLabel(InstalledTranslation(), CircuitKindOf(circuit), markedState));
}

QString PictureLabel(ExportRequest::Circuit circuit, Integer markedState, Integer view) {
  return FromText(ViewLabel(InstalledTranslation(), CircuitKindOf(circuit), markedState, view));
}

}  // namespace velmora
