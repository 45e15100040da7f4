// SPDX-License-Identifier: Apache-2.0
// The window driven from the keyboard alone: Tab and Shift+Tab walk the enabled visible buttons
// (and the table and the pictures while a run is on display) in tab order, Space, Return and
// Enter press the focused button, focus stays where the next step is, and the focus shows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QInputDevice>
#include <QKeyEvent>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "QtApp.h"
#include "app/shell/Window.h"

namespace velmora {
namespace {

// Showing a window and typing make Qt create its default input devices as children of the
// test program's QApplication, which lives until exit. Their registry has to outlive it, so it
// is made first, before main.
const bool kInputDevicesOutliveTheApp = (QInputDevice::devices(), true);

class KeyboardTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { testing::EnsureApp(); }

  void SetUp() override { ASSERT_TRUE(testing::ShowActive(form)); }

  // A key press and release, delivered as the window system delivers them: to the focus widget.
  void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* target = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : &form;
    const QString text = key == Qt::Key_Space ? QStringLiteral(" ") : QString();
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(target, &release);
  }
  void Tab(int presses = 1) {
    for (int i = 0; i < presses; ++i) Key(Qt::Key_Tab);
  }
  QString Focused() {
    QWidget* focus = QApplication::focusWidget();
    return focus != nullptr ? focus->objectName() : QStringLiteral("(none)");
  }

  Window form;
};

TEST_F(KeyboardTest, FocusStartsOnTheFirstButtonInTabOrder) {
  EXPECT_EQ(Focused(), QStringLiteral("Command16"));
}

TEST_F(KeyboardTest, TabWalksOnlyTheEnabledVisibleControlsInTabOrder) {
  const struct {
    const char* state;
    bool run;
    bool backwards;
    std::vector<const char*> cycle;  // after Command16, until it comes round again
  } rows[] = {
      // Before a run the table and two pictures are empty: nothing to read, no stop. The
      // marked-state picture shows the marked state, and its menu chooses another.
      {"Ready, Tab", false, false, {"Picture1", "Command1", "Command2", "Command16"}},
      {"Ready, Shift+Tab", false, true, {"Command2", "Command1", "Picture1", "Command16"}},
      // A run on display brings the table and the other pictures into the tab order, for
      // reading and for their copy and save menus.
      {"Shown, Tab",
       true,
       false,
       {"Picture1", "Text5", "Command1", "Picture4", "Command15", "Picture2", "Command16"}},
      {"Shown, Shift+Tab",
       true,
       true,
       {"Picture2", "Command15", "Picture4", "Command1", "Text5", "Picture1", "Command16"}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.state);
    if (row.run) form.Command2->click();
    form.Command16->setFocus(Qt::TabFocusReason);
    for (int lap = 0; lap < 3; ++lap) {
      for (const char* expected : row.cycle) {
        if (row.backwards) {
          Key(Qt::Key_Backtab, Qt::ShiftModifier);
        } else {
          Tab();
        }
        ASSERT_EQ(Focused(), QString::fromLatin1(expected)) << "lap " << lap;
        EXPECT_TRUE(QApplication::focusWidget()->isVisible());
        EXPECT_TRUE(QApplication::focusWidget()->isEnabled());
      }
    }
  }
}

TEST_F(KeyboardTest, SpacePressesTheFocusedButton) {
  Tab(3);  // past the marked-state picture and the circuit button
  ASSERT_EQ(Focused(), QStringLiteral("Command2"));
  Key(Qt::Key_Space);
  EXPECT_FALSE(form.Command2->isEnabled()) << "the run happened";
  EXPECT_TRUE(form.Command15->isEnabled());
  EXPECT_EQ(Focused(), QStringLiteral("Command15")) << "focus goes on to the next step";

  Tab(2);
  ASSERT_EQ(Focused(), QStringLiteral("Command16"));
  Key(Qt::Key_Space);
  EXPECT_EQ(form.markedState, 1);
  EXPECT_FALSE(form.Command15->isEnabled());
  EXPECT_EQ(Focused(), QStringLiteral("Command16"));

  Tab(2);
  ASSERT_EQ(Focused(), QStringLiteral("Command1"));
  Key(Qt::Key_Space);
  EXPECT_EQ(form.Text6->text(), QStringLiteral("CX"));
  EXPECT_EQ(form.markedState, 0);
}

// Return and Enter press the focused button as Space does, whichever button has the focus.
TEST_F(KeyboardTest, ReturnAndEnterPressTheFocusedButton) {
  for (const auto& [key, modifiers] :
       {std::pair{Qt::Key_Return, Qt::NoModifier}, std::pair{Qt::Key_Enter, Qt::KeypadModifier}}) {
    SCOPED_TRACE(key == Qt::Key_Return ? "Return" : "Enter");
    form.Command16->click();  // Ready
    form.Command2->setFocus(Qt::TabFocusReason);
    Key(key, modifiers);
    EXPECT_FALSE(form.Command2->isEnabled()) << "the run happened";
    EXPECT_FALSE(form.Text5->Text().empty());
    ASSERT_EQ(Focused(), QStringLiteral("Command15"));
    Key(key, modifiers);
    EXPECT_EQ(form.circuitKind == 0 ? form.czViewIndex : form.cxViewIndex, 1);
    const Byte circuit = form.circuitKind;
    form.Command1->setFocus(Qt::TabFocusReason);
    Key(key, modifiers);
    EXPECT_NE(form.circuitKind, circuit);
  }
}

// A held Return or Enter presses the focused button once: its repeats are not presses.
TEST_F(KeyboardTest, AHeldReturnOrEnterPressesOnce) {
  const auto hold = [this](int key, Qt::KeyboardModifiers modifiers) {
    QWidget* target = QApplication::focusWidget();
    QKeyEvent first(QEvent::KeyPress, key, modifiers, QStringLiteral("\r"));
    QApplication::sendEvent(target, &first);
    for (int repeat = 0; repeat < 5; ++repeat) {
      // A held key repeats as a release and a press, both marked as the repeat.
      QKeyEvent up(QEvent::KeyRelease, key, modifiers, QStringLiteral("\r"), true);
      QApplication::sendEvent(target, &up);
      QKeyEvent down(QEvent::KeyPress, key, modifiers, QStringLiteral("\r"), true);
      QApplication::sendEvent(target, &down);
    }
    QKeyEvent last(QEvent::KeyRelease, key, modifiers, QStringLiteral("\r"));
    QApplication::sendEvent(target, &last);
  };
  for (const auto& [key, modifiers] :
       {std::pair{Qt::Key_Return, Qt::NoModifier}, std::pair{Qt::Key_Enter, Qt::KeypadModifier}}) {
    SCOPED_TRACE(key == Qt::Key_Return ? "Return" : "Enter");
    form.Command16->click();  // Ready
    form.Command1->setFocus(Qt::TabFocusReason);
    const Byte circuit = form.circuitKind;
    hold(key, modifiers);
    EXPECT_NE(form.circuitKind, circuit) << "one toggle, not six";
    form.Command16->setFocus(Qt::TabFocusReason);
    const Integer marked = form.markedState;
    hold(key, modifiers);
    EXPECT_EQ(form.markedState, (marked + 1) % 8) << "one step of the marked state";
    form.Command2->click();
    form.Command15->setFocus(Qt::TabFocusReason);
    hold(key, modifiers);
    EXPECT_EQ(form.circuitKind == 0 ? form.czViewIndex : form.cxViewIndex, 1) << "one view";
  }
}

// The table is a display: focused, it shows no caret, at any moment of a caret's blink.
TEST_F(KeyboardTest, TheFocusedTableShowsNoCaret) {
  form.Command2->click();
  form.Text5->setFocus(Qt::TabFocusReason);
  ASSERT_EQ(Focused(), QStringLiteral("Text5"));
  const QImage focused = form.Text5->viewport()->grab().toImage();
  for (int i = 0; i < 4; ++i) {
    QTest::qWait(std::max(QApplication::cursorFlashTime(), 200) / 3);
    EXPECT_EQ(form.Text5->viewport()->grab().toImage(), focused) << "frame " << i;
  }
}

// With no caret, focus shows as the other controls' does: the frame in the focus colour and the
// line that Up and Down read tinted. Unfocused again, the table is as it was before.
TEST_F(KeyboardTest, TheFocusedTableShowsItsFrameAndCurrentLine) {
  form.Command2->click();
  const auto shot = [&] {
    return form.Text5->grab().toImage().convertToFormat(QImage::Format_RGB32);
  };
  const QImage before = shot();
  const QRgb base = form.Text5->palette().color(QPalette::Base).rgb();
  // The colour of a line's blank far end, right of its text, inside the frame.
  const auto lineEnd = [&](const QImage& image, int line) {
    const QRect rect =
        form.Text5->cursorRect(QTextCursor(form.Text5->document()->findBlockByNumber(line)));
    const QPoint at = form.Text5->viewport()->mapTo(form.Text5, rect.center());
    return image.pixel(image.width() * 9 / 10, static_cast<int>(at.y() * image.devicePixelRatio()));
  };
  const auto frame = [](const QImage& image) { return image.pixel(image.width() / 2, 0); };
  ASSERT_EQ(lineEnd(before, 0), base);

  form.Text5->setFocus(Qt::TabFocusReason);
  ASSERT_EQ(Focused(), QStringLiteral("Text5"));
  const QImage first = shot();
  EXPECT_NE(frame(first), frame(before)) << "focus on the frame";
  EXPECT_NE(lineEnd(first, 0), base) << "first line tinted";
  EXPECT_EQ(lineEnd(first, 1), base);
  EXPECT_GT(qGray(lineEnd(first, 0)), 190) << "light enough for black text";

  Key(Qt::Key_Down);
  const QImage second = shot();
  EXPECT_EQ(lineEnd(second, 0), base);
  EXPECT_EQ(lineEnd(second, 1), lineEnd(first, 0)) << "the tint follows Down";

  form.Command1->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(shot(), before) << "unfocused, the table is as before";
}

// A double press on execute: the second press steps the view of the run just made; it does not
// throw the run away by stepping the marked state.
TEST_F(KeyboardTest, SpaceTwiceOnExecuteKeepsTheRunAndStepsTheView) {
  for (const Byte circuit : {Byte{0}, Byte{1}}) {
    SCOPED_TRACE(circuit == 0 ? "CZ" : "CX");
    if (circuit == 1) form.Command1->click();
    form.Command2->setFocus(Qt::TabFocusReason);
    Key(Qt::Key_Space);
    const std::string table = form.Text5->Text();
    ASSERT_FALSE(table.empty());
    Key(Qt::Key_Space);
    EXPECT_EQ(form.markedState, 0);
    EXPECT_EQ(form.Text5->Text(), table);
    EXPECT_EQ(circuit == 0 ? form.czViewIndex : form.cxViewIndex, 1);
    EXPECT_FALSE(form.Picture2->Display().IsBlank());
    EXPECT_EQ(Focused(), QStringLiteral("Command15"));
  }
}

// A button pressed without taking the focus (by an assistive tool) turns off the focused one:
// focus goes to the button that has just been turned on, not along the tab chain.
TEST_F(KeyboardTest, FocusOnAButtonThatIsTurnedOffGoesToTheOneTurnedOn) {
  for (QPushButton* press : {form.Command16, form.Command1}) {
    SCOPED_TRACE(press->objectName().toStdString());
    form.Command2->click();
    form.Command15->setFocus(Qt::TabFocusReason);
    press->click();
    EXPECT_FALSE(form.Command15->isEnabled());
    EXPECT_EQ(Focused(), QStringLiteral("Command2"));
  }
  form.Command2->setFocus(Qt::TabFocusReason);
  form.Command2->click();
  EXPECT_EQ(Focused(), QStringLiteral("Command15"));
}

// A run's pictures leave the tab order when a step clears them; one that has the focus then
// passes it on, and no longer shows it. The marked-state picture, which a step never clears,
// keeps it.
TEST_F(KeyboardTest, APictureThatStopsTakingFocusPassesItOn) {
  form.Command2->click();
  form.Picture1->setFocus(Qt::TabFocusReason);
  form.Command16->click();
  EXPECT_TRUE(form.Picture1->hasFocus());
  EXPECT_EQ(form.Picture1->focusPolicy(), Qt::TabFocus);
  for (PictureBox* box : {form.Picture2, form.Picture4}) {
    SCOPED_TRACE(box->objectName().toStdString());
    form.Command2->click();
    box->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(box->hasFocus());
    form.Command16->click();  // pressed without taking the focus, as an assistive tool does
    EXPECT_EQ(box->focusPolicy(), Qt::NoFocus);
    EXPECT_FALSE(box->hasFocus());
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    EXPECT_NE(focus->focusPolicy() & Qt::TabFocus, 0) << Focused().toStdString();
    EXPECT_TRUE(focus->isVisible() && focus->isEnabled()) << Focused().toStdString();
  }
}

TEST_F(KeyboardTest, TheFocusedButtonLooksFocused) {
  const QImage unfocused = form.Command1->grab().toImage();
  Tab(2);
  ASSERT_EQ(Focused(), QStringLiteral("Command1"));
  EXPECT_NE(form.Command1->grab().toImage(), unfocused);
  Tab();
  EXPECT_EQ(form.Command1->grab().toImage(), unfocused);
}

// A focused picture shows it on its frame; its picture inside stays as drawn.
TEST_F(KeyboardTest, TheFocusedPictureLooksFocusedOnItsFrame) {
  form.Command2->click();
  const QImage unfocused = form.Picture4->grab().toImage();
  form.Command1->setFocus(Qt::TabFocusReason);
  Tab();
  ASSERT_EQ(Focused(), QStringLiteral("Picture4"));
  const QImage focused = form.Picture4->grab().toImage();
  EXPECT_NE(focused, unfocused);
  const QRect inside = form.Picture4->contentsRect();
  EXPECT_EQ(focused.copy(inside), unfocused.copy(inside));
  Tab();
  EXPECT_EQ(form.Picture4->grab().toImage(), unfocused);
}

}  // namespace
}  // namespace velmora
