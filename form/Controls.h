// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <array>
#include <cstddef>

#include "draw/PictureBoxes.h"

// A button's caption is the source of its English translation, in context "Form1"; lupdate finds
// the captions by this mark (cmake/Translations.cmake). Here it is the text itself.
#define VELMORA_CAPTION(context, text) text

namespace velmora {

enum class ControlKind { TextBox, MultiLineTextBox, Button, PictureBox };

// The fifteen controls, in tab order.
enum class Control {
  Text1,
  Text2,
  Text3,
  Text4,
  Picture2,
  Command9,
  Command16,
  Picture1,
  Text5,
  Command1,
  Picture4,
  Command15,
  Text7,
  Command2,
  Text6,
};
inline constexpr std::size_t kControlCount = 15;

// One control as the window is built: its box in twips, its first text (a button's caption, a
// text box's own name; none for a picture box), and whether a user ever sees or uses it.
struct ControlLayout {
  Control control;
  const char* name;
  ControlKind kind;
  int left, top, width, height;
  const char* text;
  bool visible;
  bool enabled;
  bool whiteBackground;  // a picture box on white, not on the window's face colour
};

inline constexpr std::array<ControlLayout, kControlCount> kControls = {{
    {Control::Text1, "Text1", ControlKind::TextBox, 15000, 5280, 615, 270, "Text1", false, true,
     false},
    {Control::Text2, "Text2", ControlKind::TextBox, 15000, 5640, 615, 270, "Text2", false, true,
     false},
    {Control::Text3, "Text3", ControlKind::TextBox, 15000, 6000, 615, 270, "Text3", false, true,
     false},
    {Control::Text4, "Text4", ControlKind::TextBox, 15000, 6360, 615, 270, "Text4", false, true,
     false},
    {Control::Picture2, "Picture2", ControlKind::PictureBox, 120, 1440, kStripBox.widthTwips,
     kStripBox.heightTwips, "", true, true, kStripBox.white},
    {Control::Command9, "Command9", ControlKind::Button, 15720, 5280, 615, 255, "test", false, true,
     false},
    {Control::Command16, "Command16", ControlKind::Button, 10200, 2040, 2415, 375,
     VELMORA_CAPTION("Form1", "マイナスにするビットを選択"), true, true, false},
    {Control::Picture1, "Picture1", ControlKind::PictureBox, 9360, 2040, kMarkedBox.widthTwips,
     kMarkedBox.heightTwips, "", true, true, kMarkedBox.white},
    {Control::Text5, "Text5", ControlKind::MultiLineTextBox, 120, 120, 18975, 1095, "Text5", true,
     false, false},
    {Control::Command1, "Command1", ControlKind::Button, 10200, 1440, 2415, 375,
     VELMORA_CAPTION("Form1", "CZ回路 か CX回路 を選択"), true, true, false},
    {Control::Picture4, "Picture4", ControlKind::PictureBox, 9360, 3360, kViewBox.widthTwips,
     kViewBox.heightTwips, "", true, true, kViewBox.white},
    {Control::Command15, "Command15", ControlKind::Button, 10200, 3360, 2295, 495,
     VELMORA_CAPTION("Form1", "表示する回路を選択"), true, true, false},
    {Control::Text7, "Text7", ControlKind::TextBox, 15000, 6720, 615, 270, "Text7", false, true,
     false},
    {Control::Command2, "Command2", ControlKind::Button, 10200, 2520, 855, 375,
     VELMORA_CAPTION("Form1", "実行"), true, true, false},
    {Control::Text6, "Text6", ControlKind::TextBox, 9360, 1440, 615, 375, "Text6", true, false,
     false},
}};

constexpr std::size_t IndexOf(Control control) {
  return static_cast<std::size_t>(control);
}
constexpr const ControlLayout& LayoutOf(Control control) {
  return kControls[IndexOf(control)];
}

// The window's client area in twips.
inline constexpr int kClientWidth = 19350;
inline constexpr int kClientHeight = 8760;
inline constexpr const char* kWindowCaption = "Velmora Ver1.0";

// The controls' font at 100 %, in pixels, and its faces in order: digits and Latin text in a
// Latin face, the captions in one of the Japanese faces the package depends on.
inline constexpr int kLayoutFontPixels = 11;
inline constexpr std::array<const char*, 3> kLayoutFaces = {"DejaVu Sans", "Noto Sans CJK JP",
                                                            "VL Gothic"};

}  // namespace velmora
