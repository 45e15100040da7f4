// SPDX-License-Identifier: Apache-2.0
// The reference model of the commands as a program, for the page's browser test: reads button
// names (or "-" for a step that clicks nothing), one a word, and writes after each, and once
// before the first, what the model expects, one JSON line a step.
#include <iostream>
#include <string>

#include "model/ButtonModel.h"

namespace {

using velmora::testing::Button;
using velmora::testing::ButtonModel;
using velmora::testing::Text5Content;

constexpr Button kButtons[] = {Button::Command1, Button::Command2, Button::Command9,
                               Button::Command15, Button::Command16};

const char* Text5Name(Text5Content content) {
  switch (content) {
    case Text5Content::Empty:
      return "Empty";
    case Text5Content::SelfTest:
      return "SelfTest";
    case Text5Content::Table:
      return "Table";
  }
  return "";
}

void Write(const ButtonModel& model) {
  std::cout << "{\"enabled\":{";
  for (Button b : kButtons) {
    std::cout << (b == kButtons[0] ? "" : ",") << '"' << velmora::testing::NameOf(b)
              << "\":" << (model.Enabled(b) ? "true" : "false");
  }
  const auto view =
      model.shown ? velmora::testing::ViewPicture(model) : velmora::testing::ClearedPicture();
  std::cout << "},\"shown\":" << (model.shown ? "true" : "false")
            << ",\"markedState\":" << model.markedState
            << ",\"circuitKind\":" << int{model.circuitKind} << ",\"view\":" << model.View()
            << ",\"text1\":\"" << model.text1 << "\",\"text2\":\"" << model.text2
            << "\",\"text6\":\"" << (model.circuitKind == 0 ? "CZ" : "CX") << "\",\"text5\":\""
            << Text5Name(model.text5) << "\",\"picture1Ops\":"
            << velmora::testing::MarkedStatePicture(model.markedState).size()
            << ",\"picture4Ops\":" << view.size() << "}" << std::endl;
}

}  // namespace

int main() {
  ButtonModel model;
  Write(model);
  for (std::string word; std::cin >> word;) {
    for (Button b : kButtons) {
      if (word == velmora::testing::NameOf(b)) model.Click(b);
    }
    Write(model);
  }
  return 0;
}
