// SPDX-License-Identifier: Apache-2.0
// The caption line of a labelled picture, in English when no translation is installed.
#include <gtest/gtest.h>

#include <string>

#include "export/PictureLabel.h"

namespace velmora {
namespace {

TEST(PictureLabelTest, NamesTheCircuitTheMarkedStateAndTheWorldsOnView) {
  using Circuit = ExportRequest::Circuit;
  // The marked number holds two things: halved, it is the marked state, and its remainder picks
  // the qubit with the minus, 0 for the first. So 5 is state 10 with the second qubit. View v
  // shows worlds 4v + 1 to 4v + 4: view 5 gives 21 to 24.
  const struct {
    Circuit circuit;
    Integer marked, view;
    const char* label;
  } cases[] = {
      {Circuit::Cx, 7, 5, "CX circuit · marked 11, minus on the second qubit · worlds 21–24 of 64"},
      {Circuit::Cz, 0, 0, "CZ circuit · marked 00, minus on the first qubit · worlds 1–4 of 16"},
      {Circuit::Cz, 5, 3, "CZ circuit · marked 10, minus on the second qubit · worlds 13–16 of 16"},
      {Circuit::Cx, 2, 15, "CX circuit · marked 01, minus on the first qubit · worlds 61–64 of 64"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PictureLabel(c.circuit, c.marked, c.view).toStdString(), c.label);
  }
}

}  // namespace
}  // namespace velmora
