#include "draw/WorldStrip.h"

namespace velmora {

PanelMetrics ComputePanelMetrics(Integer, Integer) { return {}; }

void DrawWorldStrip(Surface& canvas, WorldStripState&, Byte, Integer, Integer,
                    const CzWorldCodes&, const CxWorldCodes&) {
  canvas.Cls();
}

}  // namespace velmora
