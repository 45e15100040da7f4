// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QString>

#include "form/Zoom.h"

class QMenu;
class QShortcut;
class QWidget;

namespace velmora {

class Form1;

// The zoom of the whole window from the keyboard (Ctrl++, Ctrl+=, Ctrl+-, Ctrl+0) and the menu,
// the fit to a small screen at start, and presentation mode (F11; Escape or F11 leave it): full
// screen, the controls in the middle at the largest whole percent that fits, the zoom and the
// place from before it restored on leaving. A zoom larger than the screen is marked in the menu
// and said when chosen: the window never loses part of itself off the screen unsaid.
class WindowZoom : public QObject {
  Q_OBJECT

 public:
  explicit WindowZoom(Form1& form);

  void ZoomIn();
  void ZoomOut();
  void ActualSize();
  void SetZoom(int percent);

  // Where 100 % does not fit the available area, the largest whole percent below it that does
  // (kSmallestZoom at least); the zoom item's tooltip says so. Called before the window is
  // first shown.
  void FitOnStart(QRect available);
  int FittedFrom() const { return fittedFrom_; }
  // Once, after the window first shows: where even the smallest step did not fit, says at
  // which zoom the window opened and why.
  void SayFitOnStart();

  bool Presenting() const { return presenting_; }
  void SetPresenting(bool on);
  void TogglePresentation() { SetPresenting(!presenting_); }

  // The Zoom submenu of the window's menu, built afresh.
  QMenu* CreateMenu(QWidget* parent);
  QString MenuTip() const;
  // What the fit at start did, or nothing when the window started as asked.
  QString FitNote() const;
  // The last note shown over the window (a zoom larger than the screen, the fit at start).
  QString LastNote() const { return lastNote_; }

 private:
  // The window against the screen it is on: all of it in presentation mode, the area free for
  // a framed window otherwise.
  ZoomFit FitNow() const;
  QString TooLarge(int percent, const ZoomFit& fit) const;
  void Say(const QString& note);
  // Takes the note off the window, where it is still there: the zoom it spoke of is gone.
  void Unsay();

  Form1& form_;
  QShortcut* leave_;
  bool presenting_ = false;
  int zoomBefore_ = kNormalZoom;  // restored on leaving presentation mode
  QPoint placeBefore_;            // and the client area's corner
  int titleBefore_ = 0;           // and the title bar above it
  int fittedFrom_ = 0;            // 0, or the zoom the start would have had without the fit
  int fittedZoom_ = 0;            // and the zoom it started at
  QRect fittedTo_;                // the available area the fit was made for
  QString lastNote_;
  QString shownNote_;  // the note as the tooltip shows it, wrapped to the window
};

}  // namespace velmora
