// SPDX-License-Identifier: Apache-2.0
#include "VisibleTexts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QTextBrowser>
#include <QTimer>

#include "app/copying/CopyAndSave.h"
#include "app/reading/Explanations.h"
#include "app/reading/HelpDialog.h"
#include "app/reading/ReadingAids.h"
#include "app/shell/Window.h"

namespace velmora::testing {

namespace {

// Drives a live window through its controls, menus, tooltips, help page and message boxes and
// appends what they say to one list. The helpers share that list by reference and fill it through
// Add, which drops empty strings, so callers need not test whether a tooltip or a name is set.
// VisibleTexts fixes the order: controls and menus are read in place, while each dialog is opened,
// read and closed before the next one.
void Add(std::vector<VisibleText>& texts, const QString& where, const QString& text) {
  if (!text.isEmpty()) texts.push_back({where, text});
}

void AddWidget(std::vector<VisibleText>& texts, const QString& where, const QWidget& widget) {
  if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
    Add(texts, where + QStringLiteral(" text"), button->text());
  }
  if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
    Add(texts, where + QStringLiteral(" label"), label->text());
  }
  Add(texts, where + QStringLiteral(" tooltip"), widget.toolTip());
  Add(texts, where + QStringLiteral(" name"), widget.accessibleName());
  Add(texts, where + QStringLiteral(" description"), widget.accessibleDescription());
}

void AddMenu(std::vector<VisibleText>& texts, const QString& where, const QMenu& menu) {
  Add(texts, where + QStringLiteral(" title"), menu.title());
  Add(texts, where + QStringLiteral(" name"), menu.accessibleName());
  for (const QAction* action : menu.actions()) {
    if (action->isSeparator()) continue;
    const QString item = where + QStringLiteral(" / ") + action->text();
    Add(texts, item, action->text());
    // An action without a tooltip of its own reports its text less the mnemonic mark, so "&Copy"
    // answers "Copy"; skipping that match keeps the caption from being listed twice. text()
    // returns a copy, so remove() leaves the action alone.
    if (action->toolTip() != action->text().remove(QLatin1Char('&'))) {
      Add(texts, item + QStringLiteral(" tooltip"), action->toolTip());
    }
    Add(texts, item + QStringLiteral(" status tip"), action->statusTip());
    if (action->menu() != nullptr) AddMenu(texts, item, *action->menu());
  }
}

// The windows a command opens and leaves open, by their object names, closed again.
void AddDialogs(std::vector<VisibleText>& texts, const QString& where) {
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (!top->isVisible() || qobject_cast<QMessageBox*>(top) == nullptr) continue;
    Add(texts, where + QStringLiteral(" title"), top->windowTitle());
    for (const QWidget* child : top->findChildren<QWidget*>()) {
      if (child->isVisibleTo(top)) AddWidget(texts, where, *child);
    }
    top->close();
  }
}

}  // namespace

std::vector<VisibleText> VisibleTexts(Window& form) {
  std::vector<VisibleText> texts;
  for (const QWidget* control : form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    // isVisibleTo answers for a form that is not on screen yet, and isWindow leaves out menus and
    // dialogs, which are children of the form but windows of their own.
    if (!control->isVisibleTo(&form) || control->isWindow()) continue;
    AddWidget(texts, control->objectName(), *control);
  }
  (void)form.Copying().TableMenu();  // the menus are made when first asked for
  for (const QMenu* menu : form.findChildren<QMenu*>()) {
    AddMenu(texts, QStringLiteral("menu of ") + menu->parent()->objectName(), *menu);
  }
  ReadingAids& aids = form.Reading();
  // Made after the search above, so that loop cannot list it a second time.
  QMenu* background = aids.CreateBackgroundMenu(&form);
  AddMenu(texts, QStringLiteral("window menu"), *background);
  delete background;

  // An arrow of each qubit, a plain gate and a controlled one; every line of the table.
  const QPoint inside = form.Picture2->contentsRect().topLeft();
  for (const QPoint twips : {QPoint(3364, 333), QPoint(3364, 1333), QPoint(832, 500),
                             QPoint(1832, 1166), QPoint(2832, 1166), QPoint(2832, 500)}) {
    // The division rounds to the nearest whole pixel, and inside moves the point past the box's
    // frame.
    const QPoint pixel = inside + twips / kTwipsPerPixel;
    Add(texts, QStringLiteral("strip tooltip"), AsTip(ExplainStripAt(form, pixel)));
  }
  for (int line = 0; line < 4; ++line) {
    Add(texts, QStringLiteral("table tooltip"), AsTip(ExplainTableLine(form, line)));
  }

  HelpDialog* help = aids.ShowHelp();
  Add(texts, QStringLiteral("help title"), help->windowTitle());
  Add(texts, QStringLiteral("help page"), help->Page()->toPlainText());
  for (const QAbstractButton* button : help->findChildren<QAbstractButton*>()) {
    AddWidget(texts, QStringLiteral("help button"), *button);
  }
  help->close();

  ShowAbout(&form);
  AddDialogs(texts, QStringLiteral("About"));

  // A save into a folder that does not exist: its message box, read while it is open.
  QTimer::singleShot(0, [&texts] { AddDialogs(texts, QStringLiteral("failed save")); });
  // The timer has to be queued before this call: it fires from the event loop that runs while the
  // message box is up, and AddDialogs closes the box after reading it, which lets the call return.
  form.Copying().Files().SaveTable(QStringLiteral("/nonexistent-folder/table.txt"));
  return texts;
}

}  // namespace velmora::testing
