// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "sim/Types.h"

namespace velmora {

// Steps one CX world; beforeBranch and afterBranch count any non-zero value as 1.
void CxGateStep(Byte firstCode, Byte secondCode, Integer layerBranch, Byte beforeBranch,
                Byte afterBranch, CxStepCodes& cxStepCodes);

// Builds all sixty-four CX worlds for markedState (0..7).
void RunCxCircuit(Integer markedState, CxWorldCodes& cxWorldCodes, CxStepCodes& cxStepCodes);

// The world table of a fresh run, for callers that keep no step codes of their own.
CxWorldCodes CxWorldsFor(Integer markedState);

}  // namespace velmora
