// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "sim/Types.h"

namespace velmora {

// Steps one CZ world (input codes, first-layer branch 0..3) through the diffusion.
void CzGateStep(Byte firstCode, Byte secondCode, Byte layerBranch, CzStepCodes& czStepCodes);

// Builds all sixteen CZ worlds for markedState (0..7).
void RunCzCircuit(Integer markedState, CzWorldCodes& czWorldCodes, CzStepCodes& czStepCodes);

// The world table of a fresh run, for callers that keep no step codes of their own.
CzWorldCodes CzWorldsFor(Integer markedState);

}  // namespace velmora
