// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <vector>

#include "draw/Surface.h"

namespace velmora {

// One recorded drawing operation. A circle keeps its centre in (x1, y1) and its radius in x2.
struct DrawOp {
  enum class Kind { Clear, Segment, OutlineBox, FilledBox, Circle, FillStyle };
  Kind kind = Kind::Clear;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  Colour colour = 0;
  int fillStyle = kFillTransparent;  // for FillStyle, and the style in force for Clear and Circle

  bool operator==(const DrawOp&) const = default;

  static DrawOp MakeSegment(double x1, double y1, double x2, double y2, Colour colour);
};

// Records every operation, clears included, in order.
class RecordingSurface : public Surface {
 public:
  void Cls() override;
  void Segment(double x1, double y1, double x2, double y2, Colour colour) override;
  void OutlineBox(double x1, double y1, double x2, double y2, Colour colour) override;
  void FilledBox(double x1, double y1, double x2, double y2, Colour colour) override;
  void Circle(double x, double y, double radius, Colour colour) override;
  void SetFillStyle(int fillStyle) override;

  const std::vector<DrawOp>& Ops() const { return ops_; }
  int FillStyle() const { return fillStyle_; }

 protected:
  std::vector<DrawOp> ops_;
  int fillStyle_ = kFillTransparent;
};

// What a picture box shows: the operations since its last clear, led by that clear.
class DisplayList : public RecordingSurface {
 public:
  void Cls() override;
  // True when nothing but a clear has been drawn since the last clear (or ever).
  bool IsBlank() const;
  int ClearCount() const { return clearCount_; }

 private:
  int clearCount_ = 0;
};

// Plays operations onto another surface, in order.
void Replay(const std::vector<DrawOp>& ops, Surface& target);

}  // namespace velmora
