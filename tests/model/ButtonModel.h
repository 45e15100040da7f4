// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <string>
#include <vector>

#include "draw/DisplayList.h"
#include "sim/Types.h"

namespace velmora::testing {

// The five buttons that a click can reach (Command9 is hidden but clickable in-process).
enum class Button { Command1, Command2, Command9, Command15, Command16 };
const char* NameOf(Button button);

// The keys that step the views while a run is on display.
enum class ViewKey { Next, Previous, First };

// What Text5 holds, as far as the button table can tell.
enum class Text5Content { Empty, SelfTest, Table };

inline constexpr const char* kSelfTestText = "1  -1   1   1  -1  -1   18";

// A reference model of the window's commands, written from the button and state tables
// alone: it never calls the program's procedures.
struct ButtonModel {
  bool shown = false;  // false: Ready, true: Shown
  Integer markedState = 0;
  Byte circuitKind = 0;
  Integer czViewIndex = 0;
  Integer cxViewIndex = 0;
  std::string text1 = "Text1";
  std::string text2 = "Text2";
  Text5Content text5 = Text5Content::Empty;

  bool Enabled(Button button) const;
  void Click(Button button);
  // A view key: in Shown, Next is a press of Command15; Previous and First end on the view
  // before the current one, or view 0, as a press of Command15 arriving there would. In Ready
  // nothing changes.
  void Press(ViewKey key);
  // The view on display in Shown: czViewIndex for CZ, cxViewIndex for CX.
  Integer View() const { return circuitKind == 0 ? czViewIndex : cxViewIndex; }
};

// Expected display lists, each led by its clear: Picture1 for a marked state, and Picture4
// in Shown for the current view of the model.
std::vector<DrawOp> MarkedStatePicture(Integer markedState);
std::vector<DrawOp> ViewPicture(const ButtonModel& model);
std::vector<DrawOp> ClearedPicture();

}  // namespace velmora::testing
