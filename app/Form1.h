// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <memory>
#include <optional>

#include "app/MultiLineTextBox.h"

#include "app/PictureBox.h"
#include "export/HandoutText.h"
#include "form/FormState.h"

namespace velmora {

class LessonKeys;
class WindowZoom;

// The one window. Its controls and variables are public so that tests can look at exactly
// what a user sees and what the procedures share. A click on a button goes to the state's
// procedures; the window shows the state they leave.
class Form1 : public QWidget {
  Q_OBJECT

 public:
  explicit Form1(QWidget* parent = nullptr);
  ~Form1() override;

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

  // The widget of a control.
  QWidget* Widget(Control control) const;

  // The state and the procedures of the commands, which the page in a browser shares; the names
  // below read and write it.
  FormState state;
  PictureBox* canvas = nullptr;  // the picture box of state.canvas
  Integer& markedState = state.markedState;
  Byte& circuitKind = state.circuitKind;
  Integer& czViewIndex = state.czViewIndex;
  Integer& cxViewIndex = state.cxViewIndex;
  CzWorldCodes& czWorldCodes = state.czWorldCodes;
  CxWorldCodes& cxWorldCodes = state.cxWorldCodes;

  // A run is on display: its table, its view and its strip.
  bool RunOnDisplay() const { return state.RunOnDisplay(); }

  // The zoom in whole percent, a step or a fit to the screen; at 100 % every control is at its
  // twips / 15.
  int Zoom() const { return zoom_; }
  void SetZoom(int percent);
  // Full screen with the controls in the middle; off, the window has its fixed size again.
  bool Centred() const { return centred_; }
  void SetCentred(bool on);
  // The language of the window's texts, for what the window writes in words: the handout, the
  // pictures' caption lines and the copied table's headers. The desktop's until one is set.
  Language TextLanguage() const { return textLanguage_.value_or(DesktopLanguage()); }
  void SetTextLanguage(Language language) { textLanguage_ = language; }
  // The zoom's keys, menu and presentation mode.
  WindowZoom& ZoomCommands() const { return *windowZoom_; }

 signals:
  // After each command, once the window shows its new state.
  void CommandDone();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void BuildControls();
  // Every control at its twips at the zoom.
  void LayOut();
  int DeviceAligned(int offset) const;
  // The controls and pictures as the state has them.
  void ShowState();

  int zoom_ = 100;
  bool centred_ = false;
  std::optional<Language> textLanguage_;
  std::unique_ptr<WindowZoom> windowZoom_;
  std::unique_ptr<LessonKeys> lessonKeys_;
};

}  // namespace velmora
