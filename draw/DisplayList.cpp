// SPDX-License-Identifier: Apache-2.0
#include "draw/DisplayList.h"

#include <algorithm>

namespace velmora {

// Turns drawing calls into a list of plain records and plays such a list back onto another
// surface. The fill style is shared state: setting it is recorded as an operation and also
// remembered, so that later clears and circles can note the style in force. A DisplayList drops
// its history at each clear, and Replay restores the style from the clear's own record.
DrawOp DrawOp::MakeSegment(double x1, double y1, double x2, double y2, Colour colour) {
  return {Kind::Segment, x1, y1, x2, y2, colour, kFillTransparent};
}

void RecordingSurface::Cls() {
  ops_.push_back({DrawOp::Kind::Clear, 0, 0, 0, 0, 0, fillStyle_});
}

void RecordingSurface::Segment(double x1, double y1, double x2, double y2, Colour colour) {
  ops_.push_back(DrawOp::MakeSegment(x1, y1, x2, y2, colour));
}

void RecordingSurface::OutlineBox(double x1, double y1, double x2, double y2, Colour colour) {
  ops_.push_back({DrawOp::Kind::OutlineBox, x1, y1, x2, y2, colour, kFillTransparent});
}

void RecordingSurface::FilledBox(double x1, double y1, double x2, double y2, Colour colour) {
  ops_.push_back({DrawOp::Kind::FilledBox, x1, y1, x2, y2, colour, kFillTransparent});
}

void RecordingSurface::Circle(double x, double y, double radius, Colour colour) {
  ops_.push_back({DrawOp::Kind::Circle, x, y, radius, 0, colour, fillStyle_});
}

void RecordingSurface::SetFillStyle(int fillStyle) {
  fillStyle_ = fillStyle;
  ops_.push_back({DrawOp::Kind::FillStyle, 0, 0, 0, 0, 0, fillStyle});
}

// Emptying comes before the base call, so the new clear becomes the first record; fillStyle_
// survives and is stored in it.
void DisplayList::Cls() {
  ops_.clear();
  ++clearCount_;
  RecordingSurface::Cls();
}

// An empty list is blank too, but a recorded fill style change makes this false.
bool DisplayList::IsBlank() const {
  return std::all_of(ops_.begin(), ops_.end(),
                     [](const DrawOp& op) { return op.kind == DrawOp::Kind::Clear; });
}

// The list must not be the target's own, since recording would append to it during the loop.
void Replay(const std::vector<DrawOp>& ops, Surface& target) {
  for (const DrawOp& op : ops) {
    switch (op.kind) {
      case DrawOp::Kind::Clear:
        target.Cls();
        target.SetFillStyle(op.fillStyle);
        break;
      case DrawOp::Kind::Segment:
        target.Segment(op.x1, op.y1, op.x2, op.y2, op.colour);
        break;
      case DrawOp::Kind::OutlineBox:
        target.OutlineBox(op.x1, op.y1, op.x2, op.y2, op.colour);
        break;
      case DrawOp::Kind::FilledBox:
        target.FilledBox(op.x1, op.y1, op.x2, op.y2, op.colour);
        break;
      case DrawOp::Kind::Circle:
        target.Circle(op.x1, op.y1, op.x2, op.colour);
        break;
      case DrawOp::Kind::FillStyle:
        target.SetFillStyle(op.fillStyle);
        break;
    }
  }
}

}  // namespace velmora
