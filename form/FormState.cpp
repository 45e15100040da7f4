// SPDX-License-Identifier: Apache-2.0
#include "form/FormState.h"

#include "draw/MarkedState.h"
#include "draw/ViewArrows.h"
#include "draw/WorldStrip.h"
#include "sim/Circuits.h"
#include "sim/CxCircuit.h"
#include "sim/CzCircuit.h"
#include "sim/Realign.h"
#include "sim/StateTable.h"

namespace velmora {

// Runs the window's event procedures on plain state and draws into display lists for a front end
// to show. Command16_Click picks the next marked state, clears the last run and enables Command2;
// Command2_Click fills the world codes, writes the table and draws the strip; Command15_Click then
// moves through the views of that run. They share the view indices, the world codes and canvas, so
// a procedure must set what the next one reads. The event procedures and those they run each open
// a Step, and only the outermost one calls commandDone_.
FormState::FormState() {
  for (const ControlLayout& entry : kControls) {
    (*this)[entry.control] = {entry.text, entry.enabled, entry.visible};
  }
}

FormState::Step::Step(FormState& form) : form_(form) {
  ++form_.depth_;
}

FormState::Step::~Step() {
  // The depth is already 0 when the callback runs, so an event procedure called from inside it
  // would be an outermost one and call it again.
  if (--form_.depth_ == 0 && form_.commandDone_) form_.commandDone_();
}

const DisplayList* FormState::PictureOf(Control control) const {
  switch (control) {
    case Control::Picture1:
      return &Picture1;
    case Control::Picture2:
      return &Picture2;
    case Control::Picture4:
      return &Picture4;
    default:
      return nullptr;
  }
}

void FormState::Click(Control control) {
  // The event procedures do not test this themselves; a direct caller has to.
  if (!(*this)[control].enabled) return;
  switch (control) {
    case Control::Command1:
      return Command1_Click();
    case Control::Command2:
      return Command2_Click();
    case Control::Command9:
      return Command9_Click();
    case Control::Command15:
      return Command15_Click();
    case Control::Command16:
      return Command16_Click();
    default:
      return;
  }
}

void FormState::Form_Load() {
  Step step(*this);
  SetEnabled(Control::Command15, false);
  // Command16_Click wraps 7 to 0, so the window starts at marked state 0.
  markedState = 7;
  Command16_Click();
  circuitKind = 0;
  SetText(Control::Text6, "CZ");
}

void FormState::Command16_Click() {
  Step step(*this);
  canvas = &Picture1;
  markedState = static_cast<Integer>(markedState == 7 ? 0 : markedState + 1);
  DrawMarkedState();
  SetEnabled(Control::Command15, false);
  SetEnabled(Control::Command2, true);
  // A blank Picture2 is what makes RunOnDisplay false.
  Picture2.Cls();
  Picture4.Cls();
  SetText(Control::Text5, "");
}

void FormState::Command1_Click() {
  Step step(*this);
  czViewIndex = 0;
  cxViewIndex = 0;
  circuitKind = static_cast<Byte>(circuitKind == 1 ? 0 : circuitKind + 1);
  SetText(Control::Text6, std::string(CircuitOf(circuitKind).name));
  Picture2.Cls();
  Picture4.Cls();
  markedState = 7;
  Command16_Click();
  SetEnabled(Control::Command15, false);
  SetText(Control::Text5, "");
}

void FormState::Command2_Click() {
  Step step(*this);
  RunSimulation();
  // The same run cannot be repeated by a click: Command2 stays disabled until Command16_Click,
  // also run by Command1_Click, enables it.
  SetEnabled(Control::Command2, false);
  SetEnabled(Control::Command15, true);
}

void FormState::Command15_Click() {
  Step step(*this);
  if (circuitKind == 0) {
    NextCzCircuitView();
  } else {
    // ShowCxCircuitView draws the index as it stands, so it moves here; NextCzCircuitView moves
    // its own.
    cxViewIndex = static_cast<Integer>(cxViewIndex + 1 == kCxCircuit.views ? 0 : cxViewIndex + 1);
    ShowCxCircuitView();
  }
  DrawWorldStrip();
}

void FormState::StepViewTo(Integer view) {
  if (!(*this)[Control::Command15].enabled) return;
  const Integer views = static_cast<Integer>(CircuitOf(circuitKind).views);
  Integer& index = circuitKind == 0 ? czViewIndex : cxViewIndex;
  // One view early, because Command15_Click advances before it draws. With 4 views, view 0 stores
  // 3 and the click wraps to 0; adding views keeps the dividend from going negative.
  index = static_cast<Integer>((view + views - 1) % views);
  Command15_Click();
}

void FormState::PreviousCircuitView() {
  const Integer views = static_cast<Integer>(CircuitOf(circuitKind).views);
  const Integer current = circuitKind == 0 ? czViewIndex : cxViewIndex;
  StepViewTo(static_cast<Integer>((current + views - 1) % views));
}

void FormState::FirstCircuitView() {
  StepViewTo(0);
}

void FormState::Command9_Click() {
  Step step(*this);
  const TokenizerSelfTest result = RunTokenizerSelfTest();
  SetText(Control::Text1, std::to_string(result.sampleLength));
  SetText(Control::Text2, std::to_string(result.blankRunCount));
  SetText(Control::Text5, result.pass4Text);
}

void FormState::RunSimulation() {
  Step step(*this);
  czViewIndex = 3;
  cxViewIndex = 0;
  ShowCxCircuitView();
  if (circuitKind == 0) {
    RunCzCircuit();
    WriteCzStateTable();
  } else {
    RunCxCircuit();
    WriteCxStateTable();
  }
  // Comes after the table because both write Text1: the text length from the realignment gives way
  // to the view index. It also draws the CZ view on Picture4 after the CX view drawn above.
  if (circuitKind == 0) NextCzCircuitView();
  DrawWorldStrip();
}

void FormState::RunCzCircuit() {
  Step step(*this);
  // Unqualified, the name would find this member, which takes no arguments, and not the free
  // function.
  velmora::RunCzCircuit(markedState, czWorldCodes, czStepCodes);
}

void FormState::RunCxCircuit() {
  Step step(*this);
  velmora::RunCxCircuit(markedState, cxWorldCodes, cxStepCodes);
}

void FormState::WriteCzStateTable() {
  Step step(*this);
  // RealignStateTable takes its input from Text5, so the raw table has to be there first.
  SetText(Control::Text5, velmora::WriteCzStateTable(czWorldCodes));
  RealignStateTable();
}

void FormState::WriteCxStateTable() {
  Step step(*this);
  SetText(Control::Text5, velmora::WriteCxStateTable(cxWorldCodes));
}

void FormState::RealignStateTable() {
  Step step(*this);
  const RealignResult result = velmora::RealignStateTable((*this)[Control::Text5].text);
  SetText(Control::Text1, std::to_string(result.textLength));
  SetText(Control::Text2, std::to_string(result.blankRunCount));
  SetText(Control::Text5, result.text);
}

void FormState::NextCzCircuitView() {
  Step step(*this);
  czViewIndex = static_cast<Integer>(czViewIndex + 1 == kCzCircuit.views ? 0 : czViewIndex + 1);
  SetText(Control::Text1, std::to_string(czViewIndex));
  canvas = &Picture4;
  DrawCzCircuitView(*canvas, czViewIndex);
}

void FormState::ShowCxCircuitView() {
  Step step(*this);
  canvas = &Picture4;
  velmora::ShowCxCircuitView(*canvas, cxViewIndex);
}

void FormState::DrawWorldStrip() {
  Step step(*this);
  // canvas stays on Picture2 afterwards; Command16_Click points it back to Picture1 before
  // drawing.
  canvas = &Picture2;
  velmora::DrawWorldStrip(*canvas, strip, circuitKind, czViewIndex, cxViewIndex, czWorldCodes,
                          cxWorldCodes);
}

void FormState::DrawMarkedState() {
  Step step(*this);
  // Before the window's first step canvas refers to no picture.
  if (canvas) velmora::DrawMarkedState(*canvas, markedState);
}

}  // namespace velmora
