// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <array>
#include <functional>
#include <string>

#include "draw/DisplayList.h"
#include "draw/PanelMetrics.h"
#include "form/Controls.h"
#include "sim/Types.h"

namespace velmora {

// What a user can see of one control.
struct ControlState {
  std::string text;
  bool enabled = true;
  bool visible = true;
};

// The window without a toolkit: the controls' values and states, the three pictures' display
// lists, the variables that the procedures share, and the procedures themselves, with the
// window's names. A front end builds its controls from kControls, calls the event procedures
// on clicks and shows this state after each of them.
class FormState {
 public:
  // Every variable zero and every control as built; Form_Load has not run.
  FormState();

  ControlState& operator[](Control control) { return controls_[IndexOf(control)]; }
  const ControlState& operator[](Control control) const { return controls_[IndexOf(control)]; }

  // Called once an event procedure, with every procedure it runs, has finished: the moment a
  // front end shows the new state.
  void OnCommandDone(std::function<void()> done) { commandDone_ = std::move(done); }

  // A run's table and strip are on display (the Shown state): the strip is drawn.
  bool RunOnDisplay() const { return !Picture2.IsBlank(); }
  // The display list of a picture box control, or null for any other control.
  const DisplayList* PictureOf(Control control) const;

  // A click on a control, as a toolkit raises it: an enabled button runs its event procedure; a
  // disabled button and every other control raise nothing. The window, the page and the tests
  // all click through here.
  void Click(Control control);

  void Form_Load();
  void Command1_Click();
  void Command2_Click();
  void Command9_Click();
  void Command15_Click();
  void Command16_Click();

  void RunSimulation();
  void RunCzCircuit();
  void RunCxCircuit();
  void WriteCzStateTable();
  void WriteCxStateTable();
  void RealignStateTable();
  void NextCzCircuitView();
  void ShowCxCircuitView();
  void DrawWorldStrip();
  void DrawMarkedState();

  // The view before the one on display, and the first view, each left exactly as a press of
  // Command15 leaves it on arriving there (Picture4, Text1 for CZ, the strip). Like Command15
  // they do nothing while it is disabled.
  void PreviousCircuitView();
  void FirstCircuitView();

  DisplayList Picture1;
  DisplayList Picture2;
  DisplayList Picture4;

  DisplayList* canvas = nullptr;
  Integer markedState = 0;
  Byte circuitKind = 0;
  Integer czViewIndex = 0;
  Integer cxViewIndex = 0;
  WorldStripState strip;
  CzWorldCodes czWorldCodes{};
  CzStepCodes czStepCodes{};
  CxWorldCodes cxWorldCodes{};
  CxStepCodes cxStepCodes{};

 private:
  // Marks a procedure's run; the outermost one tells the front end when it ends.
  class Step {
   public:
    explicit Step(FormState& form);
    ~Step();
    Step(const Step&) = delete;
    Step& operator=(const Step&) = delete;

   private:
    FormState& form_;
  };

  // Command15's step, from the view before the given one.
  void StepViewTo(Integer view);

  void SetText(Control control, std::string text) { (*this)[control].text = std::move(text); }
  void SetEnabled(Control control, bool enabled) { (*this)[control].enabled = enabled; }

  std::array<ControlState, kControlCount> controls_;
  std::function<void()> commandDone_;
  int depth_ = 0;
};

}  // namespace velmora
