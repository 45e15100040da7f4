// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <gmock/gmock.h>

#include <cmath>
#include <ostream>

#include "draw/DisplayList.h"

namespace velmora {

inline const char* KindName(DrawOp::Kind kind) {
  switch (kind) {
    case DrawOp::Kind::Clear:
      return "Clear";
    case DrawOp::Kind::Segment:
      return "Segment";
    case DrawOp::Kind::OutlineBox:
      return "OutlineBox";
    case DrawOp::Kind::FilledBox:
      return "FilledBox";
    case DrawOp::Kind::Circle:
      return "Circle";
    case DrawOp::Kind::FillStyle:
      return "FillStyle";
  }
  return "?";
}

// Lets gtest print an operation in a failure message.
inline void PrintTo(const DrawOp& op, std::ostream* os) {
  *os << KindName(op.kind) << "(" << op.x1 << ", " << op.y1 << ", " << op.x2 << ", " << op.y2
      << ", colour " << op.colour << ", fill " << op.fillStyle << ")";
}

// The same operation, coordinates equal up to rounding of the last bits: a sum such as
// 500 + 199.8 + 2 * 1000 need not give the literal 2699.8 bit for bit.
MATCHER(SameOp, "") {
  const DrawOp& a = std::get<0>(arg);
  const DrawOp& b = std::get<1>(arg);
  auto near = [](double p, double q) { return std::abs(p - q) <= 1e-9 * (1 + std::abs(q)); };
  return a.kind == b.kind && a.colour == b.colour && a.fillStyle == b.fillStyle &&
         near(a.x1, b.x1) && near(a.y1, b.y1) && near(a.x2, b.x2) && near(a.y2, b.y2);
}

inline DrawOp Seg(double x1, double y1, double x2, double y2, Colour colour = kBlack) {
  return DrawOp::MakeSegment(x1, y1, x2, y2, colour);
}

}  // namespace velmora
