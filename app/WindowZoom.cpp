// SPDX-License-Identifier: Apache-2.0
#include "app/WindowZoom.h"

#include <QActionGroup>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QShortcut>
#include <QTextLayout>
#include <QToolTip>
#include <algorithm>

#include "app/Form1.h"
#include "form/Controls.h"

namespace velmora {

namespace {

// Room for the title bar and borders, which the window system adds only once the window is shown.
constexpr int kFrameWidth = 16;
constexpr int kFrameHeight = 48;
// How long a note stays over the window.
constexpr int kNoteMilliseconds = 10000;

// A note in lines no wider than the given width in the tooltip's font, broken where the text's
// own rules allow (between words, or between Japanese characters).
QString Wrapped(const QString& note, int width) {
  QTextLayout layout(note, QToolTip::font());
  layout.beginLayout();
  QStringList lines;
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(width);
    lines << note.mid(line.textStart(), line.textLength()).trimmed();
  }
  layout.endLayout();
  return lines.join(QLatin1Char('\n'));
}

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
  // No current zoom is kept in this class: each step starts from what the form reports, so a zoom
  // set elsewhere is stepped from correctly.
  SetZoom(NextZoomStep(form_.Zoom()));
}

void WindowZoom::ZoomOut() {
  SetZoom(PreviousZoomStep(form_.Zoom()));
}

void WindowZoom::ActualSize() {
  SetZoom(kNormalZoom);
}

void WindowZoom::SetZoom(int percent) {
  if (percent == form_.Zoom()) return;
  form_.SetZoom(percent);
  const ZoomFit fit = FitNow();
  if (form_.Zoom() == percent && !fit.Fits(percent)) {
    Say(TooLarge(percent, fit));
  } else {
    Unsay();
  }
}

ZoomFit WindowZoom::FitNow() const {
  const QScreen* screen = form_.screen();
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return {kClientWidth, kClientHeight, 0, 0, 1 << 20, 1 << 20};
  if (presenting_) {
    const QSize whole = screen->geometry().size();
    return {kClientWidth, kClientHeight, 0, 0, whole.width(), whole.height()};
  }
  // The frame the window system gave the window, once it has one.
  const QSize frame = form_.frameGeometry().size() - form_.size();
  const bool framed = form_.isVisible() && (frame.width() > 0 || frame.height() > 0);
  const QSize available = screen->availableGeometry().size();
  return {kClientWidth,
          kClientHeight,
          framed ? frame.width() : kFrameWidth,
          framed ? frame.height() : kFrameHeight,
          available.width(),
          available.height()};
}

QString WindowZoom::TooLarge(int percent, const ZoomFit& fit) const {
  return tr("At %1 % the window is larger than the %2 \u00d7 %3 pixels free on this screen: "
            "part of it is off the screen. Ctrl+- makes it smaller.")
      .arg(percent)
      .arg(fit.availableWidth)
      .arg(fit.availableHeight);
}

void WindowZoom::Say(const QString& note) {
  lastNote_ = note;
  if (!form_.isVisible()) return;
  // From a quarter of the way in, half the window wide: inside the window at every zoom.
  const QPoint at = form_.mapToGlobal(QPoint(form_.width() / 4, form_.height() / 4));
  shownNote_ = Wrapped(note, form_.width() / 2);
  QToolTip::showText(at, shownNote_, &form_, QRect(), kNoteMilliseconds);
}

void WindowZoom::Unsay() {
  if (QToolTip::isVisible() && QToolTip::text() == shownNote_) QToolTip::hideText();
  shownNote_.clear();
}

void WindowZoom::FitOnStart(QRect available) {
  const ZoomFit screen{kClientWidth, kClientHeight,     kFrameWidth,
                       kFrameHeight, available.width(), available.height()};
  const int fit = screen.Largest(form_.Zoom());
  if (fit >= form_.Zoom()) return;
  fittedFrom_ = form_.Zoom();
  fittedZoom_ = fit;
  fittedTo_ = available;
  form_.SetZoom(fit);
}

void WindowZoom::SayFitOnStart() {
  if (fittedFrom_ != 0 && fittedZoom_ < kZoomSteps.front()) Say(FitNote());
}

void WindowZoom::SetPresenting(bool on) {
  if (on == presenting_) return;
  presenting_ = on;
  leave_->setEnabled(on);
  if (on) {
    zoomBefore_ = form_.Zoom();
    placeBefore_ = form_.geometry().topLeft();
    // The title bar's height, where the window manager has given the window one.
    titleBefore_ = std::max(0, form_.geometry().top() - form_.frameGeometry().top());
    const QScreen* screen = form_.screen();
    const QRect whole = screen != nullptr ? screen->geometry() : QRect();
    form_.SetCentred(true);
    // The window manager's resize steps count from the screen's size, which the window takes.
    if (whole.isValid()) form_.setBaseSize(whole.size());
    form_.SetZoom(FitNow().Largest(kLargestZoom));
    Unsay();
    form_.showFullScreen();
    // Without a window manager to make it full screen, the window covers the screen itself.
    if (whole.isValid()) form_.setGeometry(whole);
  } else {
    form_.showNormal();
    form_.SetCentred(false);
    form_.SetZoom(zoomBefore_);
    // The client back where it was, below its title bar on the screen: full screen, the window
    // has no frame to place by. Where the window manager puts it after this is its own choice.
    QPoint place = placeBefore_;
    if (const QScreen* screen = form_.screen()) {
      const QRect free = screen->availableGeometry();
      place.setX(std::clamp(place.x(), free.left(), std::max(free.left(), free.right() - 64)));
      place.setY(std::clamp(place.y(), free.top() + titleBefore_,
                            std::max(free.top(), free.bottom() - 32)));
    }
    form_.setGeometry(QRect(place, form_.size()));
    const ZoomFit fit = FitNow();
    if (fit.Fits(form_.Zoom())) {
      Unsay();
    } else {
      Say(TooLarge(form_.Zoom(), fit));
    }
  }
}

QString WindowZoom::FitNote() const {
  if (fittedFrom_ == 0) return {};
  // For example, fittedFrom_ 100, fittedZoom_ 75 and an area of 1024 by 700 read "Started at 75 %:
  // 100 % does not fit the 1024 × 700 pixels free on this screen."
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
  in->setObjectName(QStringLiteral("ZoomIn"));
  in->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Plus));
  in->setEnabled(form_.Zoom() < kZoomSteps.back());
  QAction* out = menu->addAction(tr("Zoom &out"), this, &WindowZoom::ZoomOut);
  out->setObjectName(QStringLiteral("ZoomOut"));
  out->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus));
  out->setEnabled(form_.Zoom() > kZoomSteps.front());
  QAction* actual = menu->addAction(tr("&Actual size"), this, &WindowZoom::ActualSize);
  actual->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
  menu->addSeparator();
  // The steps, and the zoom the window has between them (a fit to the screen) in its place.
  std::vector<int> percents(kZoomSteps.begin(), kZoomSteps.end());
  if (!IsZoomStep(form_.Zoom())) {
    percents.insert(std::upper_bound(percents.begin(), percents.end(), form_.Zoom()), form_.Zoom());
  }
  const ZoomFit fit = FitNow();
  auto* steps = new QActionGroup(menu);
  for (int percent : percents) {
    const bool fits = fit.Fits(percent);
    QAction* step = menu->addAction(fits ? tr("%1 %").arg(percent)
                                         : tr("%1 % (larger than the screen)").arg(percent));
    step->setObjectName(QStringLiteral("Zoom%1").arg(percent));
    step->setCheckable(true);
    step->setChecked(percent == form_.Zoom());
    if (!fits) step->setToolTip(TooLarge(percent, fit));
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
