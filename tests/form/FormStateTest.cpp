// SPDX-License-Identifier: Apache-2.0
// The commands without a toolkit: random clicks held against the reference model, and the one
// notification that a front end shows the state on.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "form/FormState.h"
#include "model/ButtonModel.h"
#include "model/TableShape.h"
#include "sim/Circuits.h"

namespace velmora {
namespace {

using testing::Button;
using testing::ButtonModel;
using testing::Text5Content;

Control ControlOf(Button button) {
  switch (button) {
    case Button::Command1:
      return Control::Command1;
    case Button::Command2:
      return Control::Command2;
    case Button::Command9:
      return Control::Command9;
    case Button::Command15:
      return Control::Command15;
    case Button::Command16:
      return Control::Command16;
  }
  return Control::Command1;
}

// A click as a front end makes it: a disabled button raises no event.
void Click(FormState& form, Button button) {
  form.Click(ControlOf(button));
}

struct FirstSeen {
  std::map<std::pair<int, int>, std::string> tables;
  std::map<std::tuple<int, int, int>, std::vector<DrawOp>> strips;
};

std::string Disagreement(const FormState& form, const ButtonModel& model, FirstSeen& seen) {
  for (Button b : {Button::Command1, Button::Command2, Button::Command9, Button::Command15,
                   Button::Command16}) {
    if (form[ControlOf(b)].enabled != model.Enabled(b)) return testing::NameOf(b);
  }
  if (form.markedState != model.markedState) return "markedState";
  if (form.circuitKind != model.circuitKind) return "circuitKind";
  if (form.czViewIndex != model.czViewIndex) return "czViewIndex";
  if (form.cxViewIndex != model.cxViewIndex) return "cxViewIndex";
  if (form[Control::Text6].text != (model.circuitKind == 0 ? "CZ" : "CX")) return "Text6";
  if (form[Control::Text1].text != model.text1) return "Text1";
  if (form[Control::Text2].text != model.text2) return "Text2";
  if (form.RunOnDisplay() != model.shown) return "RunOnDisplay";
  const std::string& text5 = form[Control::Text5].text;
  switch (model.text5) {
    case Text5Content::Empty:
      if (!text5.empty()) return "Text5 not empty";
      break;
    case Text5Content::SelfTest:
      if (text5 != testing::kSelfTestText) return "Text5 not the self-test";
      break;
    case Text5Content::Table: {
      const auto key = std::make_pair(int{model.circuitKind}, int{model.markedState});
      const auto [first, isNew] = seen.tables.try_emplace(key, text5);
      const std::string shape = model.circuitKind == 0
                                    ? testing::CzTableShapeError(text5, model.markedState)
                                    : testing::CxTableShapeError(text5, model.markedState);
      if (!shape.empty()) return "Text5 " + shape;
      if (text5 != first->second) return "Text5 differs from its first run";
      break;
    }
  }
  if (form.Picture1.Ops() != testing::MarkedStatePicture(model.markedState)) return "Picture1";
  if (form.Picture4.Ops() !=
      (model.shown ? testing::ViewPicture(model) : testing::ClearedPicture()))
    return "Picture4";
  if (!model.shown) return form.Picture2.IsBlank() ? "" : "Picture2 not blank";
  const auto key =
      std::make_tuple(int{model.circuitKind}, int{model.markedState}, int{model.View()});
  const auto [first, isNew] = seen.strips.try_emplace(key, form.Picture2.Ops());
  return isNew || form.Picture2.Ops() == first->second ? "" : "Picture2 differs from its first";
}

TEST(FormStateTest, BuiltStateIsTheControlsTable) {
  const FormState form;
  for (const ControlLayout& entry : kControls) {
    EXPECT_EQ(form[entry.control].text, entry.text) << entry.name;
    EXPECT_EQ(form[entry.control].visible, entry.visible) << entry.name;
  }
  EXPECT_FALSE(form[Control::Text5].enabled);
  EXPECT_FALSE(form[Control::Text6].enabled);
  EXPECT_EQ(form.canvas, nullptr);
}

// Only an enabled button runs a procedure: a click on a text box, a picture box or a disabled
// button (Command15 in Ready) raises nothing and changes nothing.
TEST(FormStateTest, AClickRunsOnlyAnEnabledButtonsProcedure) {
  FormState form;
  form.Form_Load();
  int commands = 0;
  form.OnCommandDone([&] { ++commands; });
  const auto markedBefore = form.markedState;
  for (const ControlLayout& entry : kControls) {
    if (entry.kind == ControlKind::Button) continue;
    form.Click(entry.control);
  }
  ASSERT_FALSE(form[Control::Command15].enabled);
  form.Click(Control::Command15);
  EXPECT_EQ(commands, 0);
  EXPECT_FALSE(form.RunOnDisplay());
  form.Click(Control::Command16);
  EXPECT_EQ(commands, 1);
  EXPECT_EQ(form.markedState, markedBefore + 1);
  form.Click(Control::Command2);
  EXPECT_EQ(commands, 2);
  EXPECT_TRUE(form.RunOnDisplay());
}

TEST(FormStateTest, RandomClicksAgreeWithTheModel) {
  std::mt19937 random(4242);
  std::discrete_distribution<int> pick({2, 3, 1, 4, 2});  // in the order of Button
  FormState form;
  form.Form_Load();
  ButtonModel model;
  FirstSeen seen;
  ASSERT_EQ(Disagreement(form, model, seen), "") << "after Form_Load";
  EXPECT_EQ(form.canvas, &form.Picture1);
  // The view button in runs of up to twenty, to reach the last CX views; the marked state in
  // runs of up to nine, to wrap around.
  for (int i = 1; i <= 30'000;) {
    const auto button = static_cast<Button>(pick(random));
    const int longest = button == Button::Command15 ? 20 : button == Button::Command16 ? 9 : 1;
    for (int n = std::uniform_int_distribution<int>(1, longest)(random); n > 0; --n, ++i) {
      Click(form, button);
      model.Click(button);
      const std::string what = Disagreement(form, model, seen);
      ASSERT_EQ(what, "") << "click " << i << ", " << testing::NameOf(button);
    }
  }
  EXPECT_EQ(seen.strips.size(), 8u * 4u + 8u * 16u);  // every view of both circuits was seen
}

// The view steps that the lesson keys make, among the clicks, in Ready as well as in Shown.
TEST(FormStateTest, ViewStepsAmongRandomClicksAgreeWithTheModel) {
  using testing::ViewKey;
  std::mt19937 random(777);
  // Command1, Command2, Command9, Command15, Command16, then Previous and First; the view steps
  // in runs of up to twenty, to reach every CX view both ways.
  std::discrete_distribution<int> pick({2, 3, 1, 3, 2, 3, 1});
  FormState form;
  form.Form_Load();
  ButtonModel model;
  FirstSeen seen;
  for (int i = 1; i <= 30'000;) {
    const int choice = pick(random);
    const int longest = choice == 3 || choice == 5 ? 20 : choice == 4 ? 9 : 1;
    for (int n = std::uniform_int_distribution<int>(1, longest)(random); n > 0; --n, ++i) {
      std::string what;
      if (choice < 5) {
        const auto button = static_cast<Button>(choice);
        Click(form, button);
        model.Click(button);
        what = testing::NameOf(button);
      } else if (choice == 5) {
        form.PreviousCircuitView();
        model.Press(ViewKey::Previous);
        what = "PreviousCircuitView";
      } else {
        form.FirstCircuitView();
        model.Press(ViewKey::First);
        what = "FirstCircuitView";
      }
      ASSERT_EQ(Disagreement(form, model, seen), "") << "step " << i << ", " << what;
    }
  }
  EXPECT_EQ(seen.strips.size(), 8u * 4u + 8u * 16u);
}

// A step back and a press of Command15 return to the same view, Text1 and pictures, from every
// view of both circuits; in Ready neither step changes anything or tells the front end.
TEST(FormStateTest, BackThenForwardReturnsToEveryView) {
  for (const bool cx : {false, true}) {
    SCOPED_TRACE(cx ? "CX" : "CZ");
    FormState form;
    form.Form_Load();
    if (cx) form.Command1_Click();
    int notified = 0;
    form.OnCommandDone([&] { ++notified; });
    form.PreviousCircuitView();
    form.FirstCircuitView();
    EXPECT_EQ(notified, 0) << "a view step in Ready";
    EXPECT_TRUE(form.Picture4.IsBlank());
    EXPECT_TRUE(form[Control::Text5].text.empty());

    form.Command2_Click();
    const int views = CircuitOf(cx ? 1 : 0).views;
    for (int view = 0; view < views; ++view) {
      SCOPED_TRACE("view " + std::to_string(view));
      const auto shown =
          std::make_tuple(form.czViewIndex, form.cxViewIndex, form[Control::Text1].text,
                          form.Picture4.Ops(), form.Picture2.Ops());
      form.PreviousCircuitView();
      EXPECT_EQ(cx ? form.cxViewIndex : form.czViewIndex, (view + views - 1) % views);
      form.Command15_Click();
      EXPECT_EQ(std::make_tuple(form.czViewIndex, form.cxViewIndex, form[Control::Text1].text,
                                form.Picture4.Ops(), form.Picture2.Ops()),
                shown);
      form.Command15_Click();
    }
  }
}

TEST(FormStateTest, EachCommandNotifiesOnceWithItsWholeOutcome) {
  FormState form;
  std::vector<std::tuple<std::string, bool, int>> seen;  // Text6, a run on display, markedState
  form.OnCommandDone(
      [&] { seen.emplace_back(form[Control::Text6].text, form.RunOnDisplay(), form.markedState); });
  using Step = void (FormState::*)();
  const struct {
    Step step;
    std::tuple<std::string, bool, int> outcome;
  } kCases[] = {
      {&FormState::Form_Load, {"CZ", false, 0}},
      {&FormState::Command16_Click, {"CZ", false, 1}},
      {&FormState::Command2_Click, {"CZ", true, 1}},
      {&FormState::Command15_Click, {"CZ", true, 1}},
      {&FormState::PreviousCircuitView, {"CZ", true, 1}},
      {&FormState::FirstCircuitView, {"CZ", true, 1}},
      {&FormState::Command9_Click, {"CZ", true, 1}},
      // Runs Command16_Click inside: still one notification, after both.
      {&FormState::Command1_Click, {"CX", false, 0}},
      {&FormState::RunSimulation, {"CX", true, 0}},
  };
  for (const auto& c : kCases) {
    seen.clear();
    (form.*c.step)();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen.front(), c.outcome);
  }
}

}  // namespace
}  // namespace velmora
