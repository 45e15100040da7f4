// SPDX-License-Identifier: Apache-2.0
#include "app/reading/ReadingAids.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QShortcut>

#include "app/Form1.h"
#include "app/WindowZoom.h"
#include "app/reading/Explanations.h"

namespace velmora {

ReadingAids::ReadingAids(Form1& form)
    : QObject(&form),
      form_(form),
      language_(new WindowLanguage(form)),
      explanations_(new Explanations(form)) {
  auto* help = new QShortcut(QKeySequence(Qt::Key_F1), &form);
  connect(help, &QShortcut::activated, this, &ReadingAids::ShowHelp);
  auto* quit = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), &form);
  connect(quit, &QShortcut::activated, &form, &QWidget::close);
  form.installEventFilter(this);
  connect(language_, &WindowLanguage::Changed, this, [this] {
    if (help_ != nullptr) help_->Retranslate();
  });
}

HelpDialog* ReadingAids::ShowHelp() {
  const double zoom = form_.Zoom() / 100.0;
  // Opened at another zoom, the help's pictures are drawn again at this one.
  if (help_ != nullptr && help_->WindowZoom() != zoom) delete help_.data();
  if (help_ == nullptr) {
    help_ = new HelpDialog(&form_, zoom);
    connect(help_, &HelpDialog::AboutRequested, this, &ReadingAids::ShowAbout);
    connect(help_, &HelpDialog::Said, this, &ReadingAids::Said);
    help_->installEventFilter(this);
  }
  // A minimised help comes back: shown alone, it would stay in the task bar.
  help_->setWindowState(help_->windowState() & ~Qt::WindowMinimized);
  help_->show();
  help_->raise();
  help_->activateWindow();
  return help_;
}

QDialog* ReadingAids::ShowAbout() {
  const bool helpOnScreen = help_ != nullptr && help_->isVisible() && !help_->isMinimized();
  QWidget* parent = helpOnScreen ? static_cast<QWidget*>(help_) : &form_;
  // One closed by its user waits for deletion, hidden: a new one takes its place.
  if (about_ != nullptr && (about_->parentWidget() != parent || about_->isHidden())) CloseAbout();
  if (about_ == nullptr) about_ = velmora::ShowAbout(parent);
  about_->raise();
  about_->activateWindow();
  return about_;
}

// A modal box over a window that is gone blocks the main window with nothing on screen to close.
void ReadingAids::CloseAbout() {
  if (about_ == nullptr) return;
  about_->close();  // deleted on close, later
  about_ = nullptr;
}

QMenu* ReadingAids::CreateBackgroundMenu(QWidget* parent) {
  auto* menu = new QMenu(parent);
  menu->setObjectName(QStringLiteral("BackgroundMenu"));
  menu->setAccessibleName(tr("Window menu"));
  QAction* help = menu->addAction(tr("&Help"), this, &ReadingAids::ShowHelp);
  help->setObjectName(QStringLiteral("Help"));
  help->setShortcut(QKeySequence(Qt::Key_F1));
  QAction* about = menu->addAction(tr("&About Velmora"), this, &ReadingAids::ShowAbout);
  about->setObjectName(QStringLiteral("About"));
  menu->addSeparator();
  // Named in the language it switches to, so that a reader of either finds it: the Japanese
  // translation of this item is "English".
  QAction* other = menu->addAction(tr("日本語"));
  other->setObjectName(QStringLiteral("OtherLanguage"));
  connect(other, &QAction::triggered, this,
          [this] { language_->Apply(OtherLanguage(language_->Current())); });
  menu->addMenu(form_.ZoomCommands().CreateMenu(menu));
  menu->setToolTipsVisible(true);
  menu->addSeparator();
  QAction* quit = menu->addAction(tr("&Quit"), &form_, &QWidget::close);
  quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
  return menu;
}

bool ReadingAids::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Hide) {
    // Hidden, closed or minimised: the About box over it goes with it. Known by its class, not
    // through help_: the help's last Hide comes from QDialog's destructor, when it is a
    // HelpDialog no more and help_ must not be read.
    auto* help = qobject_cast<HelpDialog*>(watched);
    if (help != nullptr && about_ != nullptr && about_->parentWidget() == help) CloseAbout();
    return false;
  }
  if (watched != &form_ || event->type() != QEvent::ContextMenu) return false;
  auto* request = static_cast<QContextMenuEvent*>(event);
  // A pointer on a control asks for that control's menu, or none: only the background offers
  // this one. The Menu key asks from the focused control; one with a menu of its own has taken
  // the request already, so a button's request gets the window's menu, which is then the only
  // way to it from the keyboard.
  const bool onBackground =
      request->reason() == QContextMenuEvent::Keyboard || form_.childAt(request->pos()) == nullptr;
  if (!onBackground) return false;
  QMenu* menu = CreateBackgroundMenu(&form_);
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(request->globalPos());
  // From the keyboard the first item takes the focus, so that a screen reader says it.
  if (request->reason() == QContextMenuEvent::Keyboard && !menu->actions().isEmpty()) {
    menu->setActiveAction(menu->actions().first());
  }
  return true;
}

}  // namespace velmora
