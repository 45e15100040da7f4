// SPDX-License-Identifier: Apache-2.0
// The world strip on arbitrary world tables (every code 0..255), circuit kinds and view
// indices, drawn onto a recording surface, and its hit test at any point.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <variant>

#include "FuzzInput.h"
#include "Require.h"
#include "WorldTables.h"
#include "draw/DisplayList.h"
#include "draw/HitTest.h"
#include "draw/WorldStrip.h"
#include "sim/Circuits.h"

namespace velmora::fuzz {
namespace {

constexpr double kStripWidth = 9135;  // Picture2, twips
constexpr double kStripHeight = 6975;

struct Counts {
  int blueSegments = 0;
  int blackSegments = 0;
};

Counts CheckShapes(const RecordingSurface& surface) {
  const auto& ops = surface.Ops();
  Require(!ops.empty() && ops.front().kind == DrawOp::Kind::Clear, "the strip starts cleared");
  Require(surface.FillStyle() == kFillTransparent, "the panels leave the fill style transparent");
  Counts counts;
  int fillStyle = kFillTransparent;
  for (std::size_t i = 1; i < ops.size(); ++i) {
    const DrawOp& op = ops[i];
    Require(op.kind != DrawOp::Kind::Clear, "one clear only");
    if (op.kind == DrawOp::Kind::FillStyle) {
      fillStyle = op.fillStyle;
      continue;
    }
    Require(op.colour == kBlack || op.colour == kBlue || op.colour == kLightGrey,
            "black, blue and light grey only");
    for (double v : {op.x1, op.y1, op.x2, op.y2}) Require(std::isfinite(v), "finite coordinates");
    if (op.kind == DrawOp::Kind::Circle) {
      Require(fillStyle == kFillSolid, "a dot is drawn filled");
      Require(op.x1 - op.x2 >= 0 && op.x1 + op.x2 <= kStripWidth && op.y1 - op.x2 >= 0 &&
                  op.y1 + op.x2 <= kStripHeight,
              "dots inside the strip");
      continue;
    }
    Require(std::min(op.x1, op.x2) >= 0 && std::max(op.x1, op.x2) <= kStripWidth &&
                std::min(op.y1, op.y2) >= 0 && std::max(op.y1, op.y2) <= kStripHeight,
            "shapes inside the strip");
    if (op.kind == DrawOp::Kind::Segment) {
      ++(op.colour == kBlue ? counts.blueSegments : counts.blackSegments);
    }
  }
  return counts;
}

// Plain (codes 1, 3) and emphasised (2, 4) arrows of the four worlds that the view shows.
// A CX panel's world number is a 16-bit Integer, a CZ one is worked out in int.
template <typename WorldCodes>
void CountArrows(const WorldCodes& worlds, Integer view, bool sixteenBit, int& plain,
                 int& emphasised) {
  for (int j = 0; j < 4; ++j) {
    const int w = sixteenBit ? static_cast<Integer>(view * 4 + j) : view * 4 + j;
    if (w < 0 || w >= static_cast<int>(worlds.size())) continue;
    for (const auto& stage : worlds[w]) {
      for (Byte code : stage) {
        plain += code == 1 || code == 3;
        emphasised += code == 2 || code == 4;
      }
    }
  }
}

// What the hit test finds at (x, y) is what the strip shows there: an arrow of a world on view
// with the table's code, a gate box drawn round the point, the control dot drawn about it.
template <typename WorldCodes>
void CheckHit(const RecordingSurface& drawn, double x, double y, const StripHit& hit,
              const WorldCodes& worlds, Integer view, bool cz) {
  if (const auto* arrow = std::get_if<ArrowHit>(&hit)) {
    Require(arrow->panel >= 0 && arrow->panel < 4, "one of the four panels");
    const int world = cz ? view * 4 + arrow->panel : static_cast<Integer>(view * 4 + arrow->panel);
    Require(arrow->world == world && world >= 0 && world < static_cast<int>(worlds.size()),
            "a world on view, in its panel");
    Require(arrow->inputState == world / CircuitOf(cz ? 0 : 1).worldsPerInput,
            "the world's input state");
    const int stages = static_cast<int>(worlds[world].size());
    Require(arrow->stage >= 0 && arrow->stage < stages && arrow->qubit >= 0 && arrow->qubit < 2,
            "a stage and a qubit of the world");
    Require(arrow->code == worlds[world][arrow->stage][arrow->qubit] && arrow->code >= 1 &&
                arrow->code <= 4,
            "the code of the table, one that is drawn");
    Require((arrow->endState >= 0) == (arrow->stageKind == StripStage::EndBranch) &&
                arrow->endState < 4 &&
                (arrow->endState < 0 || arrow->stage == stages - 4 + arrow->endState),
            "the last four stages are the end branches");
  } else if (const auto* gate = std::get_if<GateHit>(&hit)) {
    bool shown = false;
    for (const DrawOp& op : drawn.Ops()) {
      if (gate->controlDot) {
        shown |= op.kind == DrawOp::Kind::Circle &&
                 (x - op.x1) * (x - op.x1) + (y - op.y1) * (y - op.y1) <= op.x2 * op.x2;
      } else {
        shown |= op.kind == DrawOp::Kind::OutlineBox && x >= op.x1 && x <= op.x2 && y >= op.y1 &&
                 y <= op.y2;
      }
    }
    Require(shown, "a gate is hit inside its box or its control dot");
  }
}

}  // namespace
}  // namespace velmora::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace velmora;
  const auto circuitKind = fuzz::Take<Byte>(data, size);
  const auto czViewIndex = fuzz::Take<Integer>(data, size);
  const auto cxViewIndex = fuzz::Take<Integer>(data, size);
  CzWorldCodes cz{};
  CxWorldCodes cx{};
  fuzz::FillWorldTable(data, size, cz);
  fuzz::FillWorldTable(data, size, cx);
  // A point of the strip and a little beyond, last so that the tables come first.
  const double x = fuzz::Take<std::uint16_t>(data, size) % 9335 - 100.0;
  const double y = fuzz::Take<std::uint16_t>(data, size) % 7175 - 100.0;

  auto draw = [&](const CzWorldCodes& czCodes, const CxWorldCodes& cxCodes) {
    RecordingSurface surface;
    WorldStripState strip;
    DrawWorldStrip(surface, strip, circuitKind, czViewIndex, cxViewIndex, czCodes, cxCodes);
    fuzz::Require(strip.panelTop == 5600 && strip.metrics.arrowTop == 5333,
                  "the strip ends with the last panel's metrics");
    return surface;
  };
  const RecordingSurface drawn = draw(cz, cx);
  const fuzz::Counts counts = fuzz::CheckShapes(drawn);
  fuzz::Require(draw(cz, cx).Ops() == drawn.Ops(), "the same strip every time");
  const StripHit hit = HitTestWorldStrip(x, y, circuitKind, czViewIndex, cxViewIndex, cz, cx);
  if (circuitKind == 0) {
    fuzz::CheckHit(drawn, x, y, hit, cz, czViewIndex, true);
  } else {
    fuzz::CheckHit(drawn, x, y, hit, cx, cxViewIndex, false);
  }

  // Against the bare circuits: each plain arrow adds three black segments, each emphasised
  // one nine blue segments, and nothing else is blue.
  const fuzz::Counts circuits = fuzz::CheckShapes(draw(CzWorldCodes{}, CxWorldCodes{}));
  int plain = 0;
  int emphasised = 0;
  if (circuitKind == 0) {
    fuzz::CountArrows(cz, czViewIndex, false, plain, emphasised);
  } else {
    fuzz::CountArrows(cx, cxViewIndex, true, plain, emphasised);
  }
  fuzz::Require(circuits.blueSegments == 0, "bare circuits have no blue");
  fuzz::Require(counts.blueSegments == 9 * emphasised, "nine blue segments per emphasised arrow");
  fuzz::Require(counts.blackSegments == circuits.blackSegments + 3 * plain,
                "three black segments per plain arrow");
  return 0;
}
