#include "app/Accessibility.h"

#include "app/Form1.h"

namespace velmora {

void LabelControls(Form1&) {}

void DescribePictures(Form1&) {}

}  // namespace velmora
