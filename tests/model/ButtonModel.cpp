// SPDX-License-Identifier: Apache-2.0
#include "model/ButtonModel.h"

#include "sim/Circuits.h"

#include <array>

namespace velmora::testing {

const char* NameOf(Button button) {
  static constexpr std::array<const char*, 5> kNames = {"Command1", "Command2", "Command9",
                                                        "Command15", "Command16"};
  return kNames[static_cast<int>(button)];
}

bool ButtonModel::Enabled(Button button) const {
  switch (button) {
    case Button::Command2:
      return !shown;
    case Button::Command15:
      return shown;
    default:
      return true;
  }
}

void ButtonModel::Click(Button button) {
  if (!Enabled(button)) return;  // a disabled button changes nothing
  switch (button) {
    case Button::Command16:
      markedState = static_cast<Integer>((markedState + 1) % 8);
      shown = false;
      text5 = Text5Content::Empty;
      break;
    case Button::Command1:
      czViewIndex = 0;
      cxViewIndex = 0;
      circuitKind = static_cast<Byte>(circuitKind ^ 1);
      markedState = 0;  // 7, then one step of the marked state
      shown = false;
      text5 = Text5Content::Empty;
      break;
    case Button::Command2:
      czViewIndex = 3;
      cxViewIndex = 0;
      if (circuitKind == 0) {
        // The realignment writes the table's length and blank-run count, then the first CZ
        // view replaces the length with its index.
        text2 = "64";
        czViewIndex = 0;
        text1 = "0";
      }
      text5 = Text5Content::Table;
      shown = true;
      break;
    case Button::Command15:
      if (circuitKind == 0) {
        czViewIndex = static_cast<Integer>((czViewIndex + 1) % 4);
        text1 = std::to_string(czViewIndex);
      } else {
        cxViewIndex = static_cast<Integer>((cxViewIndex + 1) % 16);
      }
      break;
    case Button::Command9:
      text1 = "21";
      text2 = "6";
      text5 = Text5Content::SelfTest;
      break;
  }
}

void ButtonModel::Press(ViewKey key) {
  if (!shown) return;
  const int views = CircuitOf(circuitKind).views;
  Integer& view = circuitKind == 0 ? czViewIndex : cxViewIndex;
  switch (key) {
    case ViewKey::Next:
      Click(Button::Command15);
      return;
    case ViewKey::Previous:
      view = static_cast<Integer>((view + views - 1) % views);
      break;
    case ViewKey::First:
      view = 0;
      break;
  }
  if (circuitKind == 0) text1 = std::to_string(view);
}

namespace {

using Ops = std::vector<DrawOp>;

// Every arrow of Picture1 and Picture4: a 300-twip shaft, then the left and the right barb,
// each from the tip to 50 twips aside and 120 twips back along the shaft.
std::array<DrawOp, 3> Arrow(double x, double top, bool down, Colour colour) {
  const double tip = down ? top + 300 : top;
  const double barbY = down ? tip - 120 : tip + 120;
  return {DrawOp::MakeSegment(x, top, x, top + 300, colour),
          DrawOp::MakeSegment(x, tip, x - 50, barbY, colour),
          DrawOp::MakeSegment(x, tip, x + 50, barbY, colour)};
}

void Append(Ops& ops, const std::array<DrawOp, 3>& arrow) {
  ops.insert(ops.end(), arrow.begin(), arrow.end());
}

}  // namespace

std::vector<DrawOp> ClearedPicture() {
  return {DrawOp{DrawOp::Kind::Clear, 0, 0, 0, 0, 0, kFillTransparent}};
}

std::vector<DrawOp> MarkedStatePicture(Integer markedState) {
  const bool firstDown = (markedState >> 2) & 1;
  const bool secondDown = (markedState >> 1) & 1;
  const bool minusOnSecond = markedState & 1;
  const auto upper = Arrow(150, 100, firstDown, minusOnSecond ? kBlack : kBlue);
  const auto lower = Arrow(150, 600, secondDown, minusOnSecond ? kBlue : kBlack);
  // Both shafts, the upper head, the lower head; then the blue arrow again, 17 twips right.
  Ops ops = ClearedPicture();
  for (const DrawOp& op : {upper[0], lower[0], upper[1], upper[2], lower[1], lower[2]}) {
    ops.push_back(op);
  }
  Append(ops,
         minusOnSecond ? Arrow(167, 600, secondDown, kBlue) : Arrow(167, 100, firstDown, kBlue));
  return ops;
}

std::vector<DrawOp> ViewPicture(const ButtonModel& model) {
  struct Place {
    double x, top;
    int bit;
  };
  // CZ: the input state in the left column. CX: the input state left, the first-layer
  // branch right; the upper arrow of a column is its higher bit.
  static constexpr Place kCzPlaces[] = {{150, 100, 1}, {150, 600, 0}};
  static constexpr Place kCxPlaces[] = {{150, 100, 3}, {150, 600, 2}, {450, 100, 1}, {450, 600, 0}};
  Ops ops = ClearedPicture();
  const int view = model.View();
  auto draw = [&](const auto& places) {
    for (const Place& p : places) Append(ops, Arrow(p.x, p.top, (view >> p.bit) & 1, kBlack));
  };
  if (model.circuitKind == 0) {
    draw(kCzPlaces);
  } else {
    draw(kCxPlaces);
  }
  return ops;
}

}  // namespace velmora::testing
