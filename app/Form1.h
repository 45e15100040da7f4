// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include "app/MultiLineTextBox.h"

#include "app/PictureBox.h"
#include "form/FormState.h"

namespace velmora {

class CopyAndSave;
class HandoutPrinting;

// The one window. Its controls and variables are public so that tests can look at exactly
// what a user sees and what the procedures share.
class Form1 : public QWidget {
  Q_OBJECT

 public:
  explicit Form1(QWidget* parent = nullptr);

  // Controls, in tab order.
  QLineEdit* Text1;
  QLineEdit* Text2;
  QLineEdit* Text3;
  QLineEdit* Text4;
  PictureBox* Picture2;
  QPushButton* Command9;
  QPushButton* Command16;
  PictureBox* Picture1;
  MultiLineTextBox* Text5;
  QPushButton* Command1;
  PictureBox* Picture4;
  QPushButton* Command15;
  QLineEdit* Text7;
  QPushButton* Command2;
  QLineEdit* Text6;

  // Copy and save of the pictures and the table.
  CopyAndSave* copying = nullptr;
  // Print and PDF of the run on display.
  HandoutPrinting* printing = nullptr;

  // The state and the steps of the commands, which the page in a browser shares; the names
  // below read and write it.
  FormState state;
  PictureBox* canvas = nullptr;  // the picture box of state.canvas
  Integer& markedState = state.markedState;
  Byte& circuitKind = state.circuitKind;
  Integer& czViewIndex = state.czViewIndex;
  Integer& cxViewIndex = state.cxViewIndex;
  WorldStripState& strip = state.strip;
  CzWorldCodes& czWorldCodes = state.czWorldCodes;
  CzStepCodes& czStepCodes = state.czStepCodes;
  CxWorldCodes& cxWorldCodes = state.cxWorldCodes;
  CxStepCodes& cxStepCodes = state.cxStepCodes;

  // A run is on display: its table, its view and its strip.
  bool RunOnDisplay() const { return state.RunOnDisplay(); }

  // The zoom in percent, one of the zoom steps; at 100 % every control is at its twips / 15.
  int Zoom() const { return zoom_; }
  void SetZoom(int percent);
  // Full screen with the controls in the middle; off, the window has its fixed size again.
  bool Centred() const { return centred_; }
  void SetCentred(bool on);

 signals:
  // After each command, once the window shows its new state.
  void CommandDone();

 public slots:
  void Form_Load();
  void Command1_Click();
  void Command2_Click();
  void Command9_Click();
  void Command15_Click();
  void Command16_Click();

 public:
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
  void PreviousCircuitView();
  void FirstCircuitView();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void BuildControls();
  // Every control at its twips at the zoom.
  void LayOut();
  // The controls and pictures as the state has them.
  void ShowState();
  QWidget* Widget(Control control) const;

  int zoom_ = 100;
  bool centred_ = false;
};

}  // namespace velmora
