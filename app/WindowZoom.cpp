// SPDX-License-Identifier: Apache-2.0
#include "app/WindowZoom.h"

#include <QActionGroup>
#include <QMenu>
#include <QScreen>
#include <QShortcut>

#include "app/Form1.h"
#include "form/Controls.h"
#include "form/Zoom.h"

namespace velmora {

namespace {

// Room for the title bar and borders, which the window system adds only once the window is shown.
constexpr int kFrameWidth = 16;
constexpr int kFrameHeight = 48;

}  // namespace

WindowZoom::WindowZoom(Form1& form) : QObject(&form), form_(form) {
  const auto shortcut = [this, &form](const QKeySequence& keys, void (WindowZoom::*slot)()) {
    connect(new QShortcut(keys, &form), &QShortcut::activated, this, slot);
  };
  // Ctrl++ comes as Ctrl+Shift++ where + is a shifted key, and Ctrl+= is the same key unshifted.
  for (const QKeySequence& keys :
       {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Plus),
        QKeySequence(Qt::CTRL | Qt::Key_Equal)}) {
    shortcut(keys, &WindowZoom::ZoomIn);
  }
  shortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus), &WindowZoom::ZoomOut);
  shortcut(QKeySequence(Qt::CTRL | Qt::Key_0), &WindowZoom::ActualSize);
  shortcut(QKeySequence(Qt::Key_F11), &WindowZoom::TogglePresentation);
  // Escape is the window's own key only in presentation mode.
  leave_ = new QShortcut(QKeySequence(Qt::Key_Escape), &form);
  leave_->setEnabled(false);
  connect(leave_, &QShortcut::activated, this, [this] { SetPresenting(false); });
}

void WindowZoom::ZoomIn() {
  SetZoom(NextZoomStep(form_.Zoom()));
}

void WindowZoom::ZoomOut() {
  SetZoom(PreviousZoomStep(form_.Zoom()));
}

void WindowZoom::ActualSize() {
  SetZoom(kNormalZoom);
}

void WindowZoom::SetZoom(int percent) {
  form_.SetZoom(percent);
}

void WindowZoom::FitOnStart(QRect available) {
  const int fit = LargestFittingZoom(kClientWidth, kClientHeight, kFrameWidth, kFrameHeight,
                                     available.width(), available.height());
  if (fit >= form_.Zoom()) return;
  fittedFrom_ = form_.Zoom();
  fittedZoom_ = fit;
  fittedTo_ = available;
  form_.SetZoom(fit);
}

void WindowZoom::SetPresenting(bool on) {
  if (on == presenting_) return;
  presenting_ = on;
  leave_->setEnabled(on);
  if (on) {
    zoomBefore_ = form_.Zoom();
    const QScreen* screen = form_.screen();
    const QRect whole = screen != nullptr ? screen->geometry() : QRect();
    form_.SetCentred(true);
    form_.SetZoom(
        LargestFittingZoom(kClientWidth, kClientHeight, 0, 0, whole.width(), whole.height()));
    form_.showFullScreen();
    // Without a window manager to make it full screen, the window covers the screen itself.
    if (whole.isValid()) form_.setGeometry(whole);
  } else {
    form_.showNormal();
    form_.SetCentred(false);
    form_.SetZoom(zoomBefore_);
  }
}

QString WindowZoom::FitNote() const {
  if (fittedFrom_ == 0) return {};
  return tr("Started at %1 %: %2 % does not fit the %3 \u00d7 %4 pixels free on this screen.")
      .arg(fittedZoom_)
      .arg(fittedFrom_)
      .arg(fittedTo_.width())
      .arg(fittedTo_.height());
}

QString WindowZoom::MenuTip() const {
  QString tip = tr("The whole window larger or smaller: Ctrl++ and Ctrl+- step, Ctrl+0 is 100 %.");
  if (fittedFrom_ != 0) tip += QLatin1Char('\n') + FitNote();
  return tip;
}

QMenu* WindowZoom::CreateMenu(QWidget* parent) {
  auto* menu = new QMenu(tr("&Zoom"), parent);
  menu->setObjectName(QStringLiteral("ZoomMenu"));
  menu->menuAction()->setToolTip(MenuTip());
  menu->setToolTipsVisible(true);
  // An open submenu hides its item's tooltip: the fit is said at its top as well.
  if (fittedFrom_ != 0) {
    QAction* note = menu->addAction(FitNote());
    note->setObjectName(QStringLiteral("FitNote"));
    note->setEnabled(false);
    menu->addSeparator();
  }
  QAction* in = menu->addAction(tr("Zoom &in"), this, &WindowZoom::ZoomIn);
  in->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Plus));
  in->setEnabled(form_.Zoom() < kZoomSteps.back());
  QAction* out = menu->addAction(tr("Zoom &out"), this, &WindowZoom::ZoomOut);
  out->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus));
  out->setEnabled(form_.Zoom() > kZoomSteps.front());
  QAction* actual = menu->addAction(tr("&Actual size"), this, &WindowZoom::ActualSize);
  actual->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
  menu->addSeparator();
  auto* steps = new QActionGroup(menu);
  for (int percent : kZoomSteps) {
    QAction* step = menu->addAction(tr("%1 %").arg(percent));
    step->setObjectName(QStringLiteral("Zoom%1").arg(percent));
    step->setCheckable(true);
    step->setChecked(percent == form_.Zoom());
    steps->addAction(step);
    connect(step, &QAction::triggered, this, [this, percent] { SetZoom(percent); });
  }
  menu->addSeparator();
  QAction* present = menu->addAction(tr("&Presentation mode"));
  present->setObjectName(QStringLiteral("PresentationMode"));
  present->setShortcut(QKeySequence(Qt::Key_F11));
  present->setCheckable(true);
  present->setChecked(presenting_);
  connect(present, &QAction::toggled, this, &WindowZoom::SetPresenting);
  return menu;
}

}  // namespace velmora
