// SPDX-License-Identifier: Apache-2.0
#include "app/reading/KeyList.h"

#include <QCoreApplication>
#include <QKeySequence>

namespace velmora {

namespace {

// Holds the window's key list as constant data and turns an entry into text for the reader. The
// descriptions are only marked for translation here, because the table is built at compile time;
// ShownUse looks them up on each call, so the result follows the language installed at that
// moment. The "Keys" context has to be the same in the marks and in ShownUse, or the lookup finds
// nothing and the English stays.
constexpr KeyUse kKeys[] = {
    {"F1", QT_TRANSLATE_NOOP("Keys", "Open the help.")},
    {"Tab, Shift+Tab",
     QT_TRANSLATE_NOOP("Keys",
                       "Move between the buttons, and while a run is on display also to the "
                       "table and the pictures.")},
    {"Space, Return, Enter", QT_TRANSLATE_NOOP("Keys", "Press the focused button.")},
    {"Ctrl+C", QT_TRANSLATE_NOOP("Keys",
                                 "Copy the table as text; in the table with a selection, copy the "
                                 "selection.")},
    {"Ctrl+Shift+C", QT_TRANSLATE_NOOP("Keys", "Copy the picture of the worlds on view.")},
    {"Ctrl+S", QT_TRANSLATE_NOOP("Keys", "Save the picture of the worlds on view.")},
    {"Ctrl+P",
     QT_TRANSLATE_NOOP("Keys",
                       "While a run is on display: print its handout, the table with its sums "
                       "and every view's strip.")},
    {"Menu, Shift+F10",
     QT_TRANSLATE_NOOP("Keys",
                       "Open the menu of the focused table or picture; on a button, the "
                       "window's menu.")},
    {"Ctrl++, Ctrl+=, Ctrl+Shift++",
     QT_TRANSLATE_NOOP("Keys", "Make the whole window larger, in steps up to 300 %.")},
    {"Ctrl+-", QT_TRANSLATE_NOOP("Keys", "Make the whole window smaller, in steps down to 75 %.")},
    {"Ctrl+0", QT_TRANSLATE_NOOP("Keys", "Show the window at 100 %.")},
    {"F11",
     QT_TRANSLATE_NOOP("Keys",
                       "Presentation mode: the window fills the screen at the largest step that "
                       "fits; F11 or Esc leaves it.")},
    {"PgDown, Right, Space",
     QT_TRANSLATE_NOOP(
         "Keys", "While a run is on display: the next view; Space does it on the world strip.")},
    {"PgUp, Left", QT_TRANSLATE_NOOP("Keys", "While a run is on display: the view before.")},
    {"Home", QT_TRANSLATE_NOOP("Keys", "While a run is on display: the first view.")},
    {"Esc", QT_TRANSLATE_NOOP("Keys", "Close the help, the About box or a menu.")},
    {"Ctrl+Q", QT_TRANSLATE_NOOP("Keys", "Close the window.")},
};

}  // namespace

// The span points into static storage, so it stays valid for the whole run and callers may keep
// it.
std::span<const KeyUse> KeyList() {
  return kKeys;
}

// Parses the whole list as one sequence and writes it back in the platform's spelling. A
// QKeySequence holds at most four combinations, so an entry can list no more than four keys;
// "Ctrl++, Ctrl+=, Ctrl+Shift++" uses three.
QString ShownKeys(const KeyUse& use) {
  return QKeySequence::fromString(QLatin1String(use.keys), QKeySequence::PortableText)
      .toString(QKeySequence::NativeText);
}

QString ShownUse(const KeyUse& use) {
  return QCoreApplication::translate("Keys", use.what);
}

}  // namespace velmora
