// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QString>

#include "export/ExportRequest.h"
#include "sim/Types.h"

namespace velmora {

// The circuit as the window's circuitKind numbers it: 0 CZ, 1 CX.
Byte CircuitKindOf(ExportRequest::Circuit circuit);

// The caption line that says which run and which view a picture shows, in the language of the
// installed translation (English without one), for example
// "CX circuit · marked 11, minus on the second qubit · worlds 21–24 of 64".
// Worlds are counted from 1 in groups of four; view is 0..3 for CZ, 0..15 for CX.
QString PictureLabel(ExportRequest::Circuit circuit, Integer markedState, Integer view);
// The same without the worlds, for the marked-state arrows, which show no view:
// "CX circuit · marked 11, minus on the second qubit".
QString PictureLabel(ExportRequest::Circuit circuit, Integer markedState);

// The worlds of a view, "worlds 21–24 of 64", as the label and the table's columns name them.
QString WorldsOfView(ExportRequest::Circuit circuit, Integer view);

}  // namespace velmora
