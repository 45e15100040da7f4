// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "sim/Types.h"

namespace velmora {

// Layout of one world panel, worked out from panelTop and panelScale.
struct PanelMetrics {
  Integer arrowTop = 0;
  Integer boxSize = 0;
  Integer wireGap = 0;
  Integer gatePitch = 0;
  double gateOffset = 0;
  Integer boxTopOffset = 0;
  Integer stepOffset = 0;
  Integer arrowLength = 0;
  Integer boldShift = 0;
  Integer headHalfWidth = 0;
  Integer headLength = 0;
  Integer lowerRowOffset = 0;
  Integer tailPitch = 0;
};

// Each metric in double precision, rounded half to even; gateOffset keeps its fraction.
PanelMetrics ComputePanelMetrics(Integer panelTop, Integer panelScale);

// The strip's own variables; after a draw they hold the values of the last panel drawn.
struct WorldStripState {
  Integer panelLeft = 0;
  Integer panelTop = 0;
  Integer panelScale = 0;
  Integer panelIndex = 0;
  PanelMetrics metrics;
};

}  // namespace velmora
