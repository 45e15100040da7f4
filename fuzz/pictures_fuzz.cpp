// SPDX-License-Identifier: Apache-2.0
// The marked-state indicator and the circuit view for any 16-bit marked state and view index,
// recorded and written as SVG.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "FuzzInput.h"
#include "SvgReadBack.h"
#include "draw/DisplayList.h"
#include "draw/MarkedState.h"
#include "draw/ViewArrows.h"

namespace velmora::fuzz {
namespace {

constexpr Colour kWindowFace = Rgb(239, 239, 239);

struct Box {
  int width, height;  // twips
};
constexpr Box kMarkedBox = {495, 1095};  // Picture1
constexpr Box kViewBox = {735, 1215};    // Picture4

// The segments after the one clear, each inside the box.
std::vector<DrawOp> Segments(const DisplayList& list, const Box& box) {
  const auto& ops = list.Ops();
  Require(!ops.empty() && ops.front().kind == DrawOp::Kind::Clear, "the picture starts cleared");
  std::vector<DrawOp> segments;
  for (std::size_t i = 1; i < ops.size(); ++i) {
    const DrawOp& op = ops[i];
    Require(op.kind == DrawOp::Kind::Segment, "arrows are segments only");
    Require(std::min(op.x1, op.x2) >= 0 && std::max(op.x1, op.x2) <= box.width &&
                std::min(op.y1, op.y2) >= 0 && std::max(op.y1, op.y2) <= box.height,
            "inside the box");
    segments.push_back(op);
  }
  return segments;
}

// An arrow is its shaft and two barbs from the tip: down when the tip is the shaft's lower end.
bool PointsDown(const DrawOp* arrow) {
  const DrawOp& shaft = arrow[0];
  Require(shaft.x1 == shaft.x2 && shaft.y2 - shaft.y1 == 300, "a vertical shaft, 300 twips");
  for (int barb = 1; barb <= 2; ++barb) {
    Require(arrow[barb].x1 == shaft.x1 && arrow[barb].colour == shaft.colour,
            "barbs from the tip, in the shaft's colour");
  }
  const double tip = arrow[1].y1;
  Require(arrow[2].y1 == tip && (tip == shaft.y1 || tip == shaft.y2), "the tip ends the shaft");
  return tip == shaft.y2;
}

int Bit(int value, int bit) {
  return (value >> bit) & 1;
}

void CheckMarkedState(Integer marked) {
  DisplayList list;
  DrawMarkedState(list, marked);
  const std::vector<DrawOp> segments = Segments(list, kMarkedBox);
  if (marked < 0 || marked > 7) {
    Require(segments.empty(), "no arrows for a state outside 0..7");
  } else {
    // Upper arrow the first qubit, lower the second, then the doubled one of the minus qubit.
    Require(segments.size() == 9, "two arrows and one doubled");
    // Shafts come first, then the barbs: regroup them as arrows.
    const std::vector<DrawOp> upperArrow = {segments[0], segments[2], segments[3]};
    const std::vector<DrawOp> lowerArrow = {segments[1], segments[4], segments[5]};
    const std::vector<DrawOp> doubled = {segments[6], segments[7], segments[8]};
    Require(PointsDown(upperArrow.data()) == (Bit(marked, 2) == 1), "the first qubit's value");
    Require(PointsDown(lowerArrow.data()) == (Bit(marked, 1) == 1), "the second qubit's value");
    const bool minusOnFirst = Bit(marked, 0) == 0;
    const auto& minus = minusOnFirst ? upperArrow : lowerArrow;
    const auto& plus = minusOnFirst ? lowerArrow : upperArrow;
    Require(minus[0].colour == kBlue && plus[0].colour == kBlack, "the minus qubit blue");
    Require(doubled[0].colour == kBlue && doubled[0].x1 == minus[0].x1 + 17 &&
                doubled[0].y1 == minus[0].y1 &&
                PointsDown(doubled.data()) == PointsDown(minus.data()),
            "the minus qubit's arrow doubled beside it");
  }
  RequireSvgRoundTrip(list.Ops(), kMarkedBox.width, kMarkedBox.height, kWindowFace);
}

void CheckView(Integer view, bool cz) {
  DisplayList list;
  if (cz) {
    DrawCzCircuitView(list, view);
  } else {
    ShowCxCircuitView(list, view);
  }
  const std::vector<DrawOp> segments = Segments(list, kViewBox);
  // Left column the input state (bits 1, 0 for CZ, 3, 2 for CX), right column CX's first-layer
  // branch (bits 1, 0); upper row the first qubit. Every index shows, by its low bits.
  struct Place {
    double x, top;
    int bit;
  };
  const std::vector<Place> places =
      cz ? std::vector<Place>{{150, 100, 1}, {150, 600, 0}}
         : std::vector<Place>{{150, 100, 3}, {150, 600, 2}, {450, 100, 1}, {450, 600, 0}};
  Require(segments.size() == 3 * places.size(), "one arrow per place");
  for (std::size_t i = 0; i < places.size(); ++i) {
    const DrawOp* arrow = &segments[3 * i];
    Require(arrow[0].colour == kBlack, "view arrows black");
    Require(arrow[0].x1 == places[i].x && arrow[0].y1 == places[i].top, "each arrow in its place");
    Require(PointsDown(arrow) == (Bit(view, places[i].bit) == 1), "down for a 1");
  }
  RequireSvgRoundTrip(list.Ops(), kViewBox.width, kViewBox.height, kWindowFace);
}

}  // namespace
}  // namespace velmora::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace velmora;
  const auto marked = fuzz::Take<Integer>(data, size);
  const auto view = fuzz::Take<Integer>(data, size);
  fuzz::CheckMarkedState(marked);
  fuzz::CheckView(view, true);
  fuzz::CheckView(view, false);
  return 0;
}
