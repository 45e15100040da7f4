// SPDX-License-Identifier: Apache-2.0
#include "app/copying/CopyAndSave.h"

#include <QActionGroup>
#include <QApplication>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>

#include "app/Form1.h"
#include "app/copying/Clipboard.h"
#include "export/QtTranslation.h"
#include "text/MarkedStates.h"

namespace velmora {

namespace {

// Each picture's menu: its title and the status tips of its two items.
struct PictureWords {
  const char* title;
  const char* copyTip;
  const char* saveTip;
};
constexpr PictureWords kPictureWords[] = {
    {QT_TRANSLATE_NOOP("CopyAndSave", "World strip"),
     QT_TRANSLATE_NOOP("CopyAndSave", "Copy the world strip picture as PNG and SVG"),
     QT_TRANSLATE_NOOP("CopyAndSave", "Save the world strip picture as SVG or PNG")},
    {QT_TRANSLATE_NOOP("CopyAndSave", "Marked state"),
     QT_TRANSLATE_NOOP("CopyAndSave", "Copy the marked state picture as PNG and SVG"),
     QT_TRANSLATE_NOOP("CopyAndSave", "Save the marked state picture as SVG or PNG")},
    {QT_TRANSLATE_NOOP("CopyAndSave", "Circuit view"),
     QT_TRANSLATE_NOOP("CopyAndSave", "Copy the circuit view picture as PNG and SVG"),
     QT_TRANSLATE_NOOP("CopyAndSave", "Save the circuit view picture as SVG or PNG")},
};

QString Tr(const char* text) {
  return QCoreApplication::translate("CopyAndSave", text);
}

bool OpensMenu(const QKeyEvent& key) {
  const auto modifiers = key.modifiers() & ~Qt::KeypadModifier;
  return (key.key() == Qt::Key_Menu && modifiers == Qt::NoModifier) ||
         (key.key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier);
}

}  // namespace

CopyAndSave::CopyAndSave(Form1& form) : QObject(&form), form_(form), saving_(form, shown_) {
  BuildPictureMenu(Picture::Strip, form.Picture2);
  BuildPictureMenu(Picture::Marked, form.Picture1);
  BuildPictureMenu(Picture::View, form.Picture4);
  BuildTableMenu();
  BuildMarkedStateItems();
  Retranslate();

  // Window-wide shortcuts: they work wherever the focus is, as the menus show them.
  const PictureItems& strip = pictures_[static_cast<std::size_t>(Picture::Strip)];
  strip.copy->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
  strip.save->setShortcut(QKeySequence::Save);
  copyTable_->setShortcut(QKeySequence::Copy);
  for (QAction* action : {strip.copy, strip.save, copyTable_}) {
    action->setShortcutContext(Qt::WindowShortcut);
    form.addAction(action);
  }
  // The Menu key and Shift+F10 open the focused control's menu; keys the focused control leaves
  // come up to the window.
  form.installEventFilter(this);
  Refresh();
}

void CopyAndSave::BuildPictureMenu(Picture picture, PictureBox* box) {
  auto* copy = new QAction(this);
  auto* save = new QAction(this);
  if (picture == Picture::Strip) {
    copyDrawnStrip_ = new QAction(this);
    connect(copyDrawnStrip_, &QAction::triggered, this,
            [this] { CopyPicture(Picture::Strip, true); });
  }
  connect(copy, &QAction::triggered, this, [this, picture] { CopyPicture(picture); });
  connect(save, &QAction::triggered, this, [this, picture] { saving_.SavePictureAs(picture); });
  box->installEventFilter(this);
  pictures_[static_cast<std::size_t>(picture)] = {box, nullptr, copy, save};
}

void CopyAndSave::BuildMarkedStateItems() {
  auto* group = new QActionGroup(this);
  for (std::size_t state = 0; state < markedStates_.size(); ++state) {
    QAction* action = group->addAction(QString());
    action->setCheckable(true);
    connect(action, &QAction::triggered, this,
            [this, state] { ChooseMarkedState(static_cast<Integer>(state)); });
    markedStates_[state] = action;
  }
}

void CopyAndSave::ChooseMarkedState(Integer markedState) {
  // The button itself, pressed as often as a teacher would: every press does all it does.
  const int presses = PressesBetween(form_.markedState, markedState);
  for (int press = 0; press < presses; ++press) form_.Command16->click();
  Refresh();
}

void CopyAndSave::BuildTableMenu() {
  copyTable_ = new QAction(this);
  saveTable_ = new QAction(this);
  saveWorlds_ = new QAction(this);
  connect(copyTable_, &QAction::triggered, this, &CopyAndSave::CopyTable);
  connect(saveTable_, &QAction::triggered, this, [this] { saving_.SaveTableAs(); });
  connect(saveWorlds_, &QAction::triggered, this, [this] { saving_.SaveWorldsAs(); });
  // The table's menu in place of the text box's own, on the box and on the viewport that a
  // click lands on.
  form_.Text5->installEventFilter(this);
  form_.Text5->viewport()->installEventFilter(this);
}

// The menus are made when first asked for: the first frame shows none of them. Each belongs to
// its control, so that the window keeps exactly its controls as children.
void CopyAndSave::MakeMenus() const {
  if (tableMenu_ != nullptr) return;
  for (PictureItems& items : pictures_) {
    items.menu = new QMenu(items.box);
    if (&items == &pictures_[static_cast<std::size_t>(Picture::Marked)]) {
      for (QAction* action : markedStates_) items.menu->addAction(action);
      items.menu->addSeparator();
    }
    items.menu->addAction(items.copy);
    if (&items == &pictures_[static_cast<std::size_t>(Picture::Strip)])
      items.menu->addAction(copyDrawnStrip_);
    items.menu->addAction(items.save);
  }
  tableMenu_ = new QMenu(form_.Text5);
  tableMenu_->addActions({copyTable_, saveTable_, saveWorlds_});
  TitleMenus();
  AddMoreActions();
}

void CopyAndSave::AddToTableAndStripMenus(const QList<QAction*>& actions) {
  moreActions_ += actions;
  AddMoreActions();
}

void CopyAndSave::AddMoreActions() const {
  if (tableMenu_ == nullptr || moreActions_.isEmpty()) return;
  for (QMenu* menu : {tableMenu_, pictures_[static_cast<std::size_t>(Picture::Strip)].menu}) {
    for (QAction* action : moreActions_) menu->removeAction(action);
    if (!menu->actions().constLast()->isSeparator()) menu->addSeparator();
    menu->addActions(moreActions_);
  }
}

void CopyAndSave::TitleMenus() const {
  if (tableMenu_ == nullptr) return;
  for (std::size_t i = 0; i < pictures_.size(); ++i) {
    const QString title = Tr(kPictureWords[i].title);
    pictures_[i].menu->setTitle(title);
    pictures_[i].menu->setAccessibleName(title);
  }
  const QString table = Tr(QT_TRANSLATE_NOOP("CopyAndSave", "State table"));
  tableMenu_->setTitle(table);
  tableMenu_->setAccessibleName(table);
}

void CopyAndSave::Retranslate() {
  TitleMenus();
  for (std::size_t i = 0; i < pictures_.size(); ++i) {
    const PictureItems& items = pictures_[i];
    items.copy->setText(Tr(QT_TRANSLATE_NOOP("CopyAndSave", "Copy picture")));
    items.save->setText(Tr(QT_TRANSLATE_NOOP("CopyAndSave", "Save picture as…")));
    items.copy->setStatusTip(Tr(kPictureWords[i].copyTip));
    items.save->setStatusTip(Tr(kPictureWords[i].saveTip));
  }
  const Translator words = InstalledTranslation();
  for (std::size_t state = 0; state < markedStates_.size(); ++state) {
    markedStates_[state]->setText(
        QString::fromStdString(MarkedStateName(words, static_cast<Integer>(state))));
  }
  copyDrawnStrip_->setText(Tr(QT_TRANSLATE_NOOP("CopyAndSave", "Copy picture (drawn part)")));
  copyDrawnStrip_->setStatusTip(Tr(QT_TRANSLATE_NOOP(
      "CopyAndSave", "Copy the world strip without the picture box's empty part, for a slide")));
  copyTable_->setText(Tr(QT_TRANSLATE_NOOP("CopyAndSave", "Copy table")));
  saveTable_->setText(Tr(QT_TRANSLATE_NOOP("CopyAndSave", "Save table as…")));
  saveWorlds_->setText(Tr(QT_TRANSLATE_NOOP("CopyAndSave", "Save worlds as CSV…")));
  copyTable_->setStatusTip(
      Tr(QT_TRANSLATE_NOOP("CopyAndSave", "Copy the table of signs as text and as a table")));
  saveTable_->setStatusTip(
      Tr(QT_TRANSLATE_NOOP("CopyAndSave", "Save the table of signs as a text file")));
  saveWorlds_->setStatusTip(
      Tr(QT_TRANSLATE_NOOP("CopyAndSave", "Save every world's codes and signs as CSV")));
}

void CopyAndSave::Refresh() {
  shown_.Update(form_);
  // The table, too, is a stop only while there is a run to read; a click selects in it. Set
  // before the pictures, which pass the focus on along the tab order when they stop taking it.
  form_.Text5->setFocusPolicy(shown_.run ? Qt::StrongFocus : Qt::NoFocus);
  copyDrawnStrip_->setEnabled(shown_.run);
  for (const PictureItems& items : pictures_) {
    items.copy->setEnabled(shown_.run);
    items.save->setEnabled(shown_.run);
    // With something to copy, the keyboard reaches each picture and its menu; a click does not
    // take the focus from the buttons, which alone change what is on display. The marked-state
    // picture always shows a marked state, and its menu chooses one: it is a stop from the start.
    items.box->SetFocusable(shown_.run || items.box == form_.Picture1);
  }
  for (std::size_t state = 0; state < markedStates_.size(); ++state)
    markedStates_[state]->setChecked(static_cast<Integer>(state) == form_.markedState);
  for (QAction* action : {copyTable_, saveTable_, saveWorlds_}) action->setEnabled(shown_.table);
}

void CopyAndSave::CopyPicture(Picture picture, bool trim) {
  if (!shown_.run) return;
  CopyPictureToClipboard(picture, *ItemsOf(picture).box, trim);
  emit PictureCopied(ItemsOf(picture).box);
}

void CopyAndSave::CopyTable() {
  if (!shown_.table) return;
  CopyTableToClipboard(form_);
  emit TableCopied();
}

QMenu* CopyAndSave::MenuFor(QObject* control) const {
  MakeMenus();
  for (const PictureItems& items : pictures_) {
    if (control == items.box) return items.menu;
  }
  if (control == form_.Text5 || control == form_.Text5->viewport()) return tableMenu_;
  return nullptr;
}

void CopyAndSave::OpenMenuOf(QWidget* control) {
  const QPoint middle = control->rect().center();
  QContextMenuEvent event(QContextMenuEvent::Keyboard, middle, control->mapToGlobal(middle));
  QApplication::sendEvent(control, &event);
}

// By the event's type first: the controls' last events come while the window is being destroyed,
// when its members must not be touched.
bool CopyAndSave::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::ContextMenu: {
      QMenu* menu = MenuFor(watched);
      if (menu == nullptr) return false;
      Refresh();
      const auto* request = static_cast<QContextMenuEvent*>(event);
      menu->popup(request->globalPos());
      // From the keyboard the first item takes the focus, so that a screen reader says it.
      if (request->reason() == QContextMenuEvent::Keyboard) {
        for (QAction* action : menu->actions()) {
          if (action->isEnabled() && action->isVisible() && !action->isSeparator()) {
            menu->setActiveAction(action);
            break;
          }
        }
      }
      event->accept();  // the window's own menu stays closed
      return true;
    }
    case QEvent::ShortcutOverride:
      // Ctrl+C in the focused table copies a selection, as in any text box; the window's Ctrl+C
      // copies the whole table.
      if (watched == form_.Text5 && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy) &&
          form_.Text5->textCursor().hasSelection()) {
        event->accept();
        return true;
      }
      return false;
    case QEvent::KeyPress: {
      if (watched != &form_ || !OpensMenu(*static_cast<QKeyEvent*>(event))) return false;
      QWidget* focus = QApplication::focusWidget();
      if (focus == nullptr || focus->window() != &form_) return false;
      OpenMenuOf(focus);
      return true;
    }
    default:
      return false;
  }
}

}  // namespace velmora
