// SPDX-License-Identifier: Apache-2.0
// The marked-state picture's menu: the eight marked states in words, each doing what that many
// presses of Command16 do.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <string>
#include <vector>

#include "QtApp.h"
#include "app/access/Announcer.h"
#include "app/copying/CopyAndSave.h"
#include "app/reading/ReadingAids.h"
#include "app/shell/Window.h"
#include "text/MarkedStates.h"

namespace velmora {
namespace {

// Everything the commands leave on display.
struct Shown {
  std::string table, text1, text6;
  std::vector<DrawOp> marked, strip, view;
  bool execute, next;
  Integer markedState;
  bool operator==(const Shown&) const = default;
};

Shown ShownBy(const Window& form) {
  return {form.Text5->Text(),
          form.Text1->text().toStdString(),
          form.Text6->text().toStdString(),
          form.Picture1->Display().Ops(),
          form.Picture2->Display().Ops(),
          form.Picture4->Display().Ops(),
          form.Command2->isEnabled(),
          form.Command15->isEnabled(),
          form.markedState};
}

// Where a teacher may stand when choosing: at the start, after a CZ run a few states on, and
// after a CX run stepped to a later view.
void Prepare(Window& form, int start) {
  switch (start) {
    case 0:
      return;
    case 1:
      for (int i = 0; i < 5; ++i) form.Command16->click();
      form.Command2->click();
      form.Command15->click();
      return;
    default:
      form.Command1->click();
      for (int i = 0; i < 3; ++i) form.Command16->click();
      form.Command2->click();
      for (int i = 0; i < 6; ++i) form.Command15->click();
      return;
  }
}

class MarkedStateMenuTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { testing::EnsureApp(); }
};

TEST_F(MarkedStateMenuTest, ListsTheEightInCommand16sOrderInWords) {
  Window form;
  QMenu* menu = form.Copying().ItemsOf(CopyAndSave::Picture::Marked).menu;
  const QList<QAction*> items = menu->actions();
  ASSERT_GE(items.size(), kMarkedStates + 1);
  const char* const expected[] = {"00, minus on the first qubit", "00, minus on the second qubit",
                                  "01, minus on the first qubit", "01, minus on the second qubit",
                                  "10, minus on the first qubit", "10, minus on the second qubit",
                                  "11, minus on the first qubit", "11, minus on the second qubit"};
  for (int state = 0; state < kMarkedStates; ++state) {
    EXPECT_EQ(items[state]->text().toStdString(), expected[state]);
    EXPECT_EQ(items[state]->isChecked(), state == form.markedState) << state;
  }
  EXPECT_TRUE(items[kMarkedStates]->isSeparator());
  // The order is the button's: each press checks the next item.
  for (int press = 1; press <= kMarkedStates; ++press) {
    form.Command16->click();
    form.Copying().Refresh();
    EXPECT_TRUE(items[press % kMarkedStates]->isChecked()) << press;
  }
}

// Each of the eight from each start, against a twin window whose button is pressed that many
// times: the table, the three pictures, Text1, the buttons and the marked state all alike.
TEST_F(MarkedStateMenuTest, EachItemDoesWhatThatManyPressesDo) {
  for (int start = 0; start < 3; ++start) {
    for (int target = 0; target < kMarkedStates; ++target) {
      SCOPED_TRACE("start " + std::to_string(start) + ", marked " + std::to_string(target));
      Window chosen;
      Window pressed;
      Prepare(chosen, start);
      Prepare(pressed, start);
      const int presses = PressesBetween(pressed.markedState, static_cast<Integer>(target));
      for (int press = 0; press < presses; ++press) pressed.Command16->click();
      chosen.Copying().ItemsOf(CopyAndSave::Picture::Marked).menu->actions()[target]->trigger();
      EXPECT_EQ(chosen.markedState, target);
      EXPECT_TRUE(ShownBy(chosen) == ShownBy(pressed));
      EXPECT_EQ(chosen.Text5->Text(), pressed.Text5->Text());
      EXPECT_EQ(chosen.Text1->text(), pressed.Text1->text());
    }
  }
}

// Before any run, from the keyboard alone: Tab from the marked-state button onto the picture,
// the Menu key or Shift+F10, Down to the item and Return do what that many presses do.
TEST_F(MarkedStateMenuTest, BeforeARunTheKeyboardAloneChoosesFromTheMenu) {
  for (int target = 0; target < kMarkedStates; ++target) {
    SCOPED_TRACE("marked " + std::to_string(target));
    Window chosen;
    Window pressed;
    // Both on the screen, where a picture box draws what it is given.
    ASSERT_TRUE(testing::ShowActive(pressed));
    ASSERT_TRUE(testing::ShowActive(chosen));
    const int presses = PressesBetween(pressed.markedState, static_cast<Integer>(target));
    for (int press = 0; press < presses; ++press) pressed.Command16->click();
    chosen.Command16->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), chosen.Picture1);
    if (target % 2 == 0) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Menu);
    } else {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10, Qt::ShiftModifier);
    }
    QMenu* menu = chosen.Copying().ItemsOf(CopyAndSave::Picture::Marked).menu;
    ASSERT_TRUE(menu->isVisible());
    ASSERT_EQ(menu->activeAction(), menu->actions().constFirst());
    for (int down = 0; down < target; ++down) QTest::keyClick(menu, Qt::Key_Down);
    QTest::keyClick(menu, Qt::Key_Return);
    EXPECT_FALSE(menu->isVisible());
    EXPECT_EQ(chosen.markedState, target);
    EXPECT_TRUE(ShownBy(chosen) == ShownBy(pressed));
  }
}

// A right click opens it before a run; the Menu key and Shift+F10 on the focused picture after
// one too.
TEST_F(MarkedStateMenuTest, RightClickMenuKeyAndShiftF10OpenIt) {
  Window form;
  ASSERT_TRUE(testing::ShowActive(form));
  QMenu* menu = form.Copying().ItemsOf(CopyAndSave::Picture::Marked).menu;
  QTest::mouseClick(form.windowHandle(), Qt::RightButton, {}, form.Picture1->geometry().center());
  EXPECT_TRUE(menu->isVisible());
  EXPECT_TRUE(menu->actions().constFirst()->isEnabled());
  menu->hide();
  form.Command2->click();
  for (auto [key, modifiers] : {std::pair{Qt::Key_Menu, Qt::KeyboardModifiers()},
                                std::pair{Qt::Key_F10, Qt::KeyboardModifiers(Qt::ShiftModifier)}}) {
    form.Picture1->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), form.Picture1);
    QTest::keyClick(form.windowHandle(), key, modifiers);
    EXPECT_TRUE(menu->isVisible());
    EXPECT_TRUE(menu->actions().constFirst()->isEnabled());
    const int next = (form.markedState + 3) % kMarkedStates;
    menu->actions()[next]->trigger();
    EXPECT_FALSE(form.RunOnDisplay()) << "a new marked state ends the run, as the button does";
    EXPECT_EQ(form.markedState, next);
    menu->hide();
    form.Command2->click();
  }
}

// A student hears and reads a marked state one way: the menu's item is what the announcement
// says, what the picture's description says and what the saved picture's label says, for each of
// the eight in both languages.
TEST_F(MarkedStateMenuTest, EveryTextSaysAMarkedStateAsTheMenuDoes) {
  for (const Language language : {Language::English, Language::Japanese}) {
    SCOPED_TRACE(language == Language::Japanese ? "Japanese" : "English");
    Window form;
    form.Reading().Translation().Apply({language, Language::Japanese});
    QMenu* menu = form.Copying().ItemsOf(CopyAndSave::Picture::Marked).menu;
    // From 1 round to 0, so that each choice changes the state and is announced.
    for (int step = 1; step <= kMarkedStates; ++step) {
      const int target = step % kMarkedStates;
      SCOPED_TRACE("marked " + std::to_string(target));
      form.Copying().Refresh();
      const QString item = menu->actions()[target]->text();
      ASSERT_FALSE(item.isEmpty());
      menu->actions()[target]->trigger();
      ASSERT_EQ(form.markedState, target);
      const QString description =
          QAccessible::queryAccessibleInterface(form.Picture1)->text(QAccessible::Description);
      const QString label = form.Copying().Files().LabelOf(CopyAndSave::Picture::Marked);
      EXPECT_TRUE(form.Announcements().Last().contains(item))
          << form.Announcements().Last().toStdString() << " / " << item.toStdString();
      EXPECT_TRUE(description.contains(item))
          << description.toStdString() << " / " << item.toStdString();
      EXPECT_TRUE(label.contains(item)) << label.toStdString() << " / " << item.toStdString();
    }
  }
}

}  // namespace
}  // namespace velmora
