// SPDX-License-Identifier: Apache-2.0
#pragma once

namespace velmora {

class Form1;

// Tooltips and accessible names, set once when the controls are built. Nothing visible changes:
// a tooltip appears only when the pointer rests on a button.
void LabelControls(Form1& form);

// Accessible descriptions of the three pictures, brought up to date after every command. Each
// says in words what its picture box shows now, or that it is empty.
void DescribePictures(Form1& form);

}  // namespace velmora
