// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include "app/MultiLineTextBox.h"

#include "app/PictureBox.h"
#include "draw/WorldStrip.h"
#include "sim/Types.h"

namespace velmora {

class CopyAndSave;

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

  // Shared state.
  PictureBox* canvas = nullptr;
  Integer markedState = 0;
  Byte circuitKind = 0;
  Integer czViewIndex = 0;
  Integer cxViewIndex = 0;
  WorldStripState strip;
  CzWorldCodes czWorldCodes{};
  CzStepCodes czStepCodes{};
  CxWorldCodes cxWorldCodes{};
  CxStepCodes cxStepCodes{};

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

 private:
  void BuildControls();
};

}  // namespace velmora
