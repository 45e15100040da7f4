#pragma once

namespace velmora {

class Form1;

// Tooltips and accessible names, set once when the controls are built.
void LabelControls(Form1& form);

// Accessible descriptions of the three pictures, brought up to date after every command.
void DescribePictures(Form1& form);

}  // namespace velmora
