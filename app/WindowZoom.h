// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QObject>
#include <QRect>
#include <QString>

class QMenu;
class QShortcut;
class QWidget;

namespace velmora {

class Form1;

// The zoom of the whole window from the keyboard (Ctrl++, Ctrl+=, Ctrl+-, Ctrl+0) and the menu,
// the fit to a small screen at start, and presentation mode (F11; Escape or F11 leave it): full
// screen, the controls in the middle at the largest step that fits, the zoom from before it
// restored on leaving.
class WindowZoom : public QObject {
  Q_OBJECT

 public:
  explicit WindowZoom(Form1& form);

  void ZoomIn();
  void ZoomOut();
  void ActualSize();
  void SetZoom(int percent);

  // Where 100 % does not fit the available area, the largest step that does (the smallest at
  // least); the zoom item's tooltip says so. Called before the window is first shown.
  void FitOnStart(QRect available);
  int FittedFrom() const { return fittedFrom_; }

  bool Presenting() const { return presenting_; }
  void SetPresenting(bool on);
  void TogglePresentation() { SetPresenting(!presenting_); }

  // The Zoom submenu of the window's menu, built afresh.
  QMenu* CreateMenu(QWidget* parent);
  QString MenuTip() const;
  // What the fit at start did, or nothing when the window started as asked.
  QString FitNote() const;

 private:
  Form1& form_;
  QShortcut* leave_;
  bool presenting_ = false;
  int zoomBefore_ = 100;  // restored on leaving presentation mode
  int fittedFrom_ = 0;    // 0, or the zoom the start would have had without the fit
  int fittedZoom_ = 0;    // and the zoom it started at
  QRect fittedTo_;        // the available area the fit was made for
};

}  // namespace velmora
