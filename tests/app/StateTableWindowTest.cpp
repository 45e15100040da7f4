// SPDX-License-Identifier: Apache-2.0
// The table in Text5 after a run, for every circuit and marked state, and the self-test button.
#include <gtest/gtest.h>

#include <string>

#include "QtApp.h"
#include "app/shell/Window.h"
#include "sim/CxCircuit.h"
#include "sim/CzCircuit.h"
#include "sim/Realign.h"
#include "sim/StateTable.h"

namespace velmora {
namespace {

class StateTableWindowTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { testing::EnsureApp(); }

  Window form;
};

// Selects the circuit and the marked state of a fresh window with its own buttons.
void Select(Form1& form, Byte circuit, Integer marked) {
  if (circuit == 1) form.Command1->click();
  for (Integer i = 0; i < marked; ++i) form.Command16->click();
  ASSERT_EQ(form.circuitKind, circuit);
  ASSERT_EQ(form.markedState, marked);
}

std::string Text1(const Form1& form) {
  return form.Text1->text().toStdString();
}
std::string Text2(const Form1& form) {
  return form.Text2->text().toStdString();
}

// What a run of the simulation gives, step by step as the window should take it.
std::string ExpectedText5(Byte circuit, Integer marked) {
  if (circuit == 0) return RealignStateTable(WriteCzStateTable(CzWorldsFor(marked))).text;
  return WriteCxStateTable(CxWorldsFor(marked));
}

// Line `line` of a table text, counted from 0.
std::string Line(const std::string& text, int line) {
  std::size_t start = 0;
  for (int i = 0; i < line; ++i) start = text.find("\r\n", start) + 2;
  return text.substr(start, text.find("\r\n", start) - start);
}

TEST_F(StateTableWindowTest, EveryCircuitAndMarkedStateAfterExecute) {
  for (Byte circuit = 0; circuit < 2; ++circuit) {
    for (Integer marked = 0; marked < 8; ++marked) {
      SCOPED_TRACE("circuit " + std::to_string(circuit) + ", markedState " +
                   std::to_string(marked));
      Window window;
      Select(window, circuit, marked);
      window.Command2->click();
      const std::string text = window.Text5->Text();
      EXPECT_EQ(text, ExpectedText5(circuit, marked));
      const std::string markedLine = Line(text, marked / 2);
      if (circuit == 0) {
        EXPECT_TRUE(markedLine.ends_with("      -  8")) << markedLine;
        EXPECT_TRUE(text.ends_with("\r\n"));
        EXPECT_EQ(Text1(window), "0") << "the view, written after the table's length";
        EXPECT_EQ(Text2(window), "64");
      } else {
        EXPECT_TRUE(markedLine.ends_with("   -16")) << markedLine;
        EXPECT_FALSE(text.ends_with("\n"));
      }
    }
  }
}

TEST_F(StateTableWindowTest, SelfTestWritesItsThreeTextsWhateverTheState) {
  auto expectSelfTest = [this](const char* state) {
    form.Command9->click();
    EXPECT_EQ(Text1(form), "21") << state;
    EXPECT_EQ(Text2(form), "6") << state;
    EXPECT_EQ(form.Text5->Text(), "1  -1   1   1  -1  -1   18") << state;
  };
  expectSelfTest("after loading");
  Select(form, 0, 3);
  form.Command2->click();
  expectSelfTest("after a CZ run");
  form.Command15->click();
  expectSelfTest("after a view step");
  form.Command1->click();
  for (int i = 0; i < 6; ++i) form.Command16->click();
  form.Command2->click();
  expectSelfTest("after a CX run");
  form.Command16->click();
  expectSelfTest("in Ready");
}

}  // namespace
}  // namespace velmora
