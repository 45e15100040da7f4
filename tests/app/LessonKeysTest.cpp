// SPDX-License-Identifier: Apache-2.0
// The keys that step the views in the window, held against the reference model and against a
// press of Command15 in a second window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QInputDevice>
#include <QKeyEvent>
#include <string>
#include <tuple>
#include <vector>

#include "QtApp.h"
#include "app/shell/Window.h"
#include "model/ButtonModel.h"
#include "sim/Circuits.h"

namespace velmora {
namespace {

using testing::ButtonModel;
using testing::ViewKey;

// Input devices made for the shown windows must outlive the QApplication, which lives until exit.
const bool kInputDevicesOutliveTheApp = (QInputDevice::devices(), true);

// A key press and release delivered to a control, as the window system delivers them to the
// focus widget.
void Key(QWidget* target, int key) {
  // Only Space carries text, as a real Space press does; the other keys go out with an empty
  // string.
  const QString text = key == Qt::Key_Space ? QStringLiteral(" ") : QString();
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  // sendEvent returns once the control has handled the event, so callers can compare the window
  // straight after Key, and an event on the stack is enough.
  QApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QApplication::sendEvent(target, &release);
}

// All that a view step can change.
auto Shown(const Form1& form) {
  // make_tuple stores copies, so a snapshot taken before a key keeps its values while the form
  // moves on. Both view indices are in it, so a key that steps the other circuit's view shows up
  // too.
  return std::make_tuple(form.czViewIndex, form.cxViewIndex, form.Text1->text(), form.Text2->text(),
                         form.Text5->Text(), form.Picture2->Display().Ops(),
                         form.Picture4->Display().Ops(), form.Command2->isEnabled(),
                         form.Command15->isEnabled());
}

void RunCircuit(Form1& form, bool cx) {
  if (cx) form.Command1->click();
  form.Command2->click();
}

class LessonKeysTest : public ::testing::Test {
 protected:
  // No widget can be built before the QApplication exists, and the tests build their windows in
  // their bodies, after this has run.
  static void SetUpTestSuite() { testing::EnsureApp(); }
};

TEST_F(LessonKeysTest, PageDownRightAndSpaceOnTheStripEqualCommand15) {
  const struct {
    const char* what;
    int key;
    bool onStrip;
  } kCases[] = {
      {"Page Down", Qt::Key_PageDown, false},
      {"Right", Qt::Key_Right, false},
      {"Space on the strip", Qt::Key_Space, true},
      {"Page Down on the strip", Qt::Key_PageDown, true},
  };
  for (const bool cx : {false, true}) {
    for (const auto& c : kCases) {
      SCOPED_TRACE(std::string(cx ? "CX, " : "CZ, ") + c.what);
      // A fresh pair for each case: steps taken with one key never carry over into the next.
      Window keyed, clicked;
      RunCircuit(keyed, cx);
      RunCircuit(clicked, cx);
      // Comparing after each step, not only at the end, names the first step at which key and
      // click part.
      for (int step = 0; step < 3; ++step) {
        // The cast gives both branches one pointer type, which the conditional needs.
        Key(c.onStrip ? static_cast<QWidget*>(keyed.Picture2) : keyed.Command15, c.key);
        clicked.Command15->click();
        ASSERT_EQ(Shown(keyed), Shown(clicked)) << "step " << step;
      }
    }
  }
}

TEST_F(LessonKeysTest, PageUpThenPageDownReturnsFromEveryViewAsTheModelSays) {
  for (const bool cx : {false, true}) {
    SCOPED_TRACE(cx ? "CX" : "CZ");
    Window form;
    ButtonModel model;
    RunCircuit(form, cx);
    if (cx) model.Click(testing::Button::Command1);
    model.Click(testing::Button::Command2);
    const int views = CircuitOf(cx ? 1 : 0).views;
    // The round trip must hold at view 0 as well. A Page Up that merely stayed there would let
    // Page Down go on to view 1, so stepping back from the first view has to go round.
    for (int view = 0; view < views; ++view) {
      SCOPED_TRACE("view " + std::to_string(view));
      const auto before = Shown(form);
      for (const int key : {Qt::Key_PageUp, Qt::Key_Left}) {
        Key(form.Command15, key);
        model.Press(ViewKey::Previous);
        // The return alone would not tell which view lay in between; the model does.
        EXPECT_EQ(form.czViewIndex, model.czViewIndex);
        EXPECT_EQ(form.cxViewIndex, model.cxViewIndex);
        EXPECT_EQ(form.Text1->text().toStdString(), model.text1);
        EXPECT_EQ(form.Picture4->Display().Ops(), testing::ViewPicture(model));
        Key(form.Command15, Qt::Key_PageDown);
        model.Press(ViewKey::Next);
        EXPECT_EQ(Shown(form), before);
      }
      // Window and model advance together, or every later comparison would be against the wrong
      // view.
      form.Command15->click();
      model.Click(testing::Button::Command15);
    }
    // Home needs a view to come back from: with the first view already on display, a Home that did
    // nothing would pass.
    for (int i = 0; i < 3; ++i) {
      form.Command15->click();
      model.Click(testing::Button::Command15);
    }
    Key(form.Command15, Qt::Key_Home);
    model.Press(ViewKey::First);
    // The checks below compare with the model only, so the model itself must first be at view 0.
    ASSERT_EQ(model.View(), 0);
    EXPECT_EQ(form.czViewIndex, model.czViewIndex);
    EXPECT_EQ(form.cxViewIndex, model.cxViewIndex);
    EXPECT_EQ(form.Text1->text().toStdString(), model.text1);
    EXPECT_EQ(form.Picture4->Display().Ops(), testing::ViewPicture(model));
  }
}

// A held key (a remote's button, Page Down held down) steps once: its repeats step nothing.
TEST_F(LessonKeysTest, AHeldKeyStepsOnce) {
  for (const int key : {Qt::Key_PageDown, Qt::Key_Right, Qt::Key_Space}) {
    SCOPED_TRACE("key " + std::to_string(key));
    Form1 held, clicked;
    RunCircuit(held, true);
    RunCircuit(clicked, true);
    const QString text = key == Qt::Key_Space ? QStringLiteral(" ") : QString();
    QKeyEvent first(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(held.Picture2, &first);
    for (int repeat = 0; repeat < 4; ++repeat) {
      // The last argument marks the press as an auto-repeat, the one difference from the first
      // press. No release comes between them.
      QKeyEvent again(QEvent::KeyPress, key, Qt::NoModifier, text, true);
      QApplication::sendEvent(held.Picture2, &again);
    }
    // One click stands against five presses; if repeats stepped, the held form would be ahead.
    clicked.Command15->click();
    EXPECT_EQ(Shown(held), Shown(clicked));
  }
}

TEST_F(LessonKeysTest, KeysDoNothingWhileReady) {
  for (const bool afterARun : {false, true}) {
    SCOPED_TRACE(afterARun ? "Ready after a run" : "Ready at start");
    Window form;
    if (afterARun) {
      form.Command2->click();
      form.Command16->click();
    }
    const auto ready = Shown(form);
    for (QWidget* focus :
         std::vector<QWidget*>{form.Command2, form.Command16, form.Picture2, &form}) {
      // Space is left out because on a focused button it is a click, and on Command2 that would
      // run the circuit.
      for (const int key :
           {Qt::Key_PageDown, Qt::Key_PageUp, Qt::Key_Home, Qt::Key_Right, Qt::Key_Left}) {
        Key(focus, key);
        ASSERT_EQ(Shown(form), ready) << focus->objectName().toStdString() << ", key " << key;
      }
    }
    EXPECT_TRUE(form.Picture2->Display().IsBlank()) << "no key ran the circuit";
  }
}

// Left, Right and Home in the table move in its text; Page Down and Page Up still step the view.
TEST_F(LessonKeysTest, TheTableKeepsLeftRightAndHome) {
  Window form;
  RunCircuit(form, false);
  Key(form.Text5, Qt::Key_PageDown);
  EXPECT_EQ(form.czViewIndex, 1);
  // From view 1 each of these keys would change the index if it stepped the view; from view 0 a
  // Home that did so would go unnoticed.
  for (const int key : {Qt::Key_Right, Qt::Key_Left, Qt::Key_Home}) {
    Key(form.Text5, key);
    EXPECT_EQ(form.czViewIndex, 1) << "key " << key;
  }
  Key(form.Text5, Qt::Key_PageUp);
  EXPECT_EQ(form.czViewIndex, 0);
}

}  // namespace
}  // namespace velmora
