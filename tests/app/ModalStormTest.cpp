// SPDX-License-Identifier: Apache-2.0
// Help, About and the window's menu opened and closed in random order, with the window system's
// own means (keys, clicks, minimising) and by the program: after every step the window
// takes a click, or what blocks it is on screen over a window that is on screen; at the end,
// Escape clears everything and the window takes a click.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QInputDevice>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <random>
#include <string>

#include "QtApp.h"
#include "app/reading/ReadingAids.h"
#include "app/shell/Window.h"

namespace velmora {
namespace {

const bool kInputDevicesOutliveTheApp = (QInputDevice::devices(), true);

void Settle() {
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

bool OnScreen(const QWidget* window) {
  return window != nullptr && window->isVisible() && !window->isMinimized();
}

class ModalStormTest : public ::testing::TestWithParam<unsigned> {
 protected:
  static void SetUpTestSuite() { testing::EnsureApp(); }
  void SetUp() override { ASSERT_TRUE(testing::ShowActive(form)); }

  ReadingAids& Aids() { return form.Reading(); }

  // A press and release on Command16, delivered by the window system: a blocked window drops it.
  bool TakesAClick() {
    const Integer before = form.markedState;
    QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, form.Command16->geometry().center());
    Settle();
    return form.markedState != before;
  }

  // Keys go to the active window; the user brings the window to the front first, as a window
  // manager lets them.
  void KeyToTheWindow(Qt::Key key) {
    form.activateWindow();
    Settle();
    QTest::keyClick(form.windowHandle(), key);
  }

  // The menu's entry named `name`, chosen from the keyboard's menu; nothing when the
  // window is blocked and no menu opens.
  void FromTheMenu(const char* name) {
    form.Command1->setFocus(Qt::TabFocusReason);
    KeyToTheWindow(Qt::Key_Menu);
    Settle();
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr) return;
    QAction* chosen = nullptr;
    for (QAction* action : menu->actions()) {
      if (action->objectName() == QLatin1String(name)) chosen = action;
    }
    menu->close();
    if (chosen != nullptr) chosen->trigger();
  }

  void ClickHelpsAboutButton() {
    HelpDialog* help = Aids().Help();
    if (!OnScreen(help)) return;
    if (auto* button = help->findChild<QPushButton*>(QStringLiteral("AboutButton"))) {
      QTest::mouseClick(help->windowHandle(), Qt::LeftButton, {},
                        button->mapTo(help, button->rect().center()));
    }
  }

  // Escape on the window in front: a modal box, which a window manager activates, else the
  // active window.
  void EscapeToTheActiveWindow() {
    QWidget* active = QApplication::activeModalWidget();
    if (active == nullptr) active = QApplication::activeWindow();
    if (active != nullptr && active->windowHandle() != nullptr) {
      QTest::keyClick(active->windowHandle(), Qt::Key_Escape);
    }
  }

  // The help closed by the program, whatever is over it; minimised and restored by the window
  // manager.
  void CloseHelp() {
    if (HelpDialog* help = Aids().Help()) help->close();
  }
  void MinimiseHelp() {
    if (HelpDialog* help = Aids().Help(); OnScreen(help)) help->showMinimized();
  }
  void RestoreHelp() {
    if (HelpDialog* help = Aids().Help(); help != nullptr && help->isMinimized()) {
      help->showNormal();
    }
  }

  Window form;
};

TEST_P(ModalStormTest, TheWindowIsNeverBlockedByWhatCannotBeSeen) {
  std::mt19937 random(GetParam());
  const char* const names[] = {"F1",     "menu help",  "menu About",    "help's About",
                               "Escape", "close help", "minimise help", "restore help"};
  std::string steps;
  for (int step = 0; step < 120; ++step) {
    const int action = static_cast<int>(random() % std::size(names));
    steps += std::string(names[action]) + ", ";
    const bool blocked = QApplication::activeModalWidget() != nullptr;
    switch (action) {
      case 0:
        KeyToTheWindow(Qt::Key_F1);
        break;
      case 1:
        FromTheMenu("Help");
        break;
      case 2:
        FromTheMenu("About");
        break;
      case 3:
        ClickHelpsAboutButton();
        break;
      case 4:
        EscapeToTheActiveWindow();
        break;
      case 5:
        CloseHelp();
        break;
      case 6:
        MinimiseHelp();
        break;
      case 7:
        RestoreHelp();
        break;
    }
    Settle();
    if ((action == 0 || action == 1) && !blocked) {
      ASSERT_TRUE(OnScreen(Aids().Help()))
          << "the help is asked for and not on screen after " << steps;
    }
    if (TakesAClick()) continue;
    QWidget* blocker = QApplication::activeModalWidget();
    ASSERT_NE(blocker, nullptr) << "blocked by nothing after " << steps;
    ASSERT_TRUE(OnScreen(blocker)) << "blocked by a box off screen after " << steps;
    QWidget* over =
        blocker->parentWidget() != nullptr ? blocker->parentWidget()->window() : nullptr;
    ASSERT_TRUE(OnScreen(over)) << "blocked by a box over a window off screen after " << steps;
    ASSERT_NE(blocker->windowHandle(), nullptr);
    EXPECT_EQ(blocker->windowHandle()->transientParent(), over->windowHandle())
        << "kept in front of the window it is over, after " << steps;
  }
  for (int i = 0; i < 4 && QApplication::activeModalWidget() != nullptr; ++i) {
    EscapeToTheActiveWindow();
    Settle();
  }
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << steps;
  EXPECT_TRUE(TakesAClick()) << "stuck after " << steps;
}

INSTANTIATE_TEST_SUITE_P(Seeds, ModalStormTest, ::testing::Values(1u, 2u, 3u, 4u, 5u));

// The About box over the help goes when the help goes; the next one is over the window.
TEST_F(ModalStormTest, AboutFollowsTheWindowItIsOver) {
  HelpDialog* help = Aids().ShowHelp();
  QDialog* about = Aids().ShowAbout();
  ASSERT_NE(about, nullptr);
  EXPECT_EQ(about->parentWidget(), help) << "over the help while the help is on screen";
  help->showMinimized();
  Settle();
  EXPECT_TRUE(Aids().About() == nullptr || !Aids().About()->isVisible());
  EXPECT_TRUE(TakesAClick());
  QDialog* again = Aids().ShowAbout();
  EXPECT_EQ(again->parentWidget(), &form) << "over the window when the help is minimised";
  EXPECT_EQ(Aids().ShowAbout(), again) << "asked again: the same box, raised";
  EscapeToTheActiveWindow();
  Settle();
  EXPECT_TRUE(TakesAClick());
}

}  // namespace
}  // namespace velmora
