// SPDX-License-Identifier: Apache-2.0
#include "draw/PanelMetrics.h"

#include <cmath>

namespace velmora {

namespace {

// Nearest whole number, an exact half going to the even neighbour (the default rounding mode).
Integer Nearest(double value) {
  return static_cast<Integer>(std::nearbyint(value));
}

}  // namespace

PanelMetrics ComputePanelMetrics(Integer panelTop, Integer panelScale) {
  const double scale = panelScale;
  PanelMetrics m;
  m.arrowTop = Nearest(panelTop - (scale / 9000) * 400);
  m.boxSize = Nearest(scale * 0.0444);
  m.wireGap = Nearest(scale * 0.111);
  m.gatePitch = Nearest(scale * 0.1666);
  m.gateOffset = scale * 0.0333;
  m.boxTopOffset = Nearest(-static_cast<double>(m.boxSize) / 2);
  m.stepOffset = Nearest(scale * 0.144);
  m.arrowLength = Nearest(scale * 0.0333);
  m.boldShift = Nearest(scale * 0.00166);
  m.headHalfWidth = Nearest(scale * 0.00555);
  m.headLength = Nearest(scale * 0.0133);
  m.lowerRowOffset = Nearest(scale * 0.1666);
  m.tailPitch = Nearest(scale * 0.0555);
  return m;
}

}  // namespace velmora
