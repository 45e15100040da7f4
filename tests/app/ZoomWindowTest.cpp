// SPDX-License-Identifier: Apache-2.0
// The window at every zoom step: its geometry, its text, what a zoom change keeps, the fit to a
// small screen and presentation mode.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QScreen>
#include <QTest>
#include <QToolTip>
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "QtApp.h"
#include "TextFit.h"
#include "app/WindowZoom.h"
#include "app/reading/ReadingAids.h"
#include "app/shell/Window.h"
#include "form/Controls.h"
#include "form/Zoom.h"
#include "render/QPainterSurface.h"

namespace velmora {
namespace {

// Twips at a zoom to the nearest pixel, an exact half to the even one, as the layout rounds.
int Pixels(int twips, int zoom) {
  // 1500 is 15 twips a pixel times 100 percent. 270 twips at 125 % are 22.5 and give 22, while 615
  // at 150 % are 61.5 and give 62. The rounding to even relies on the default floating-point mode.
  return static_cast<int>(std::nearbyint(twips * zoom / 1500.0));
}

class ZoomWindowTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { testing::EnsureApp(); }
  void SetUp() override { ASSERT_TRUE(testing::ShowActive(form)); }

  // A key press as the window system delivers it, shortcuts first.
  void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // With nothing focused the key goes to the form itself.
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus != nullptr ? focus : &form, static_cast<Qt::Key>(key), modifiers);
  }
  QWidget* Widget(const ControlLayout& entry) {
    return form.findChild<QWidget*>(QString::fromLatin1(entry.name), Qt::FindDirectChildrenOnly);
  }

  Window form;
};

TEST_F(ZoomWindowTest, EveryControlIsAtItsTwipsAtEveryStep) {
  // One form goes through all the steps, so each layout is also reached from the step before it
  // and rounding errors that pile up would show.
  for (const int zoom : kZoomSteps) {
    SCOPED_TRACE(std::to_string(zoom) + " %");
    form.SetZoom(zoom);
    ASSERT_EQ(form.Zoom(), zoom);
    EXPECT_EQ(form.size(), QSize(Pixels(kClientWidth, zoom), Pixels(kClientHeight, zoom)));
    EXPECT_EQ(form.minimumSize(), form.maximumSize()) << "a fixed size at every step";
    // Integer division cuts the fraction off: 8 pixels at 75 %, 13 at 125 %.
    EXPECT_EQ(form.font().pixelSize(), 11 * zoom / 100);
    for (const ControlLayout& entry : kControls) {
      SCOPED_TRACE(entry.name);
      QWidget* widget = Widget(entry);
      ASSERT_NE(widget, nullptr);
      const QRect expected(Pixels(entry.left, zoom), Pixels(entry.top, zoom),
                           Pixels(entry.width, zoom), Pixels(entry.height, zoom));
      auto* box = qobject_cast<PictureBox*>(widget);
      if (box == nullptr) {
        EXPECT_EQ(widget->geometry(), expected);
        continue;
      }
      // A picture box keeps its corner and holds its whole picture, a pixel larger at most.
      EXPECT_EQ(widget->pos(), expected.topLeft());
      EXPECT_GE(widget->width(), expected.width());
      EXPECT_LE(widget->width(), expected.width() + 1);
      EXPECT_GE(widget->height(), expected.height());
      EXPECT_LE(widget->height(), expected.height() + 1);
      // The drawing size is in unzoomed pixels, two less than the box each way, and must not
      // change with the zoom: 495 x 1095 twips give 31 x 71.
      EXPECT_EQ(box->DrawingSize(), QSize(entry.width / 15 - 2, entry.height / 15 - 2));
      const QSize picture = DeviceSize(box->DrawingSize(), zoom / 100.0);
      // The scaled picture has to fit inside the frame, or its last row or column would be cut
      // off.
      EXPECT_GE(box->contentsRect().width(), picture.width());
      EXPECT_GE(box->contentsRect().height(), picture.height());
    }
  }
}

TEST_F(ZoomWindowTest, KeysStepTheZoomAndStopAtTheEnds) {
  const struct {
    int key;
    Qt::KeyboardModifiers modifiers;
    int from, to;
  } kCases[] = {
      {Qt::Key_Plus, Qt::ControlModifier, 100, 125},
      {Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier, 125, 150},
      {Qt::Key_Equal, Qt::ControlModifier, 150, 200},
      {Qt::Key_Plus, Qt::ControlModifier, 300, 300},
      {Qt::Key_Minus, Qt::ControlModifier, 300, 250},
      {Qt::Key_Minus, Qt::ControlModifier, 100, 75},
      {Qt::Key_Minus, Qt::ControlModifier, 75, 75},
      {Qt::Key_0, Qt::ControlModifier, 250, 100},
      {Qt::Key_Plus, Qt::NoModifier, 100, 100},
  };
  // Each case sets its own starting zoom, so the rows do not depend on each other. The 300 and 75
  // rows stay where they are at the ends, and the last row shows that plus without Ctrl does
  // nothing.
  for (const auto& c : kCases) {
    SCOPED_TRACE(QKeySequence(c.key | c.modifiers).toString().toStdString() + " from " +
                 std::to_string(c.from));
    form.SetZoom(c.from);
    Key(c.key, c.modifiers);
    EXPECT_EQ(form.Zoom(), c.to);
    EXPECT_EQ(form.width(), Pixels(kClientWidth, c.to));
  }
}

TEST_F(ZoomWindowTest, AZoomChangeKeepsTheRunTheViewTheLanguageAndTheFocus) {
  form.Reading().Translation().Apply({Language::English, Language::English});
  form.Command1->click();
  form.Command2->click();
  for (int i = 0; i < 5; ++i) form.Command15->click();
  form.Command15->setFocus();
  const std::string table = form.Text5->Text();
  const std::vector<DrawOp> strip = form.Picture2->Display().Ops();
  const std::vector<DrawOp> view = form.Picture4->Display().Ops();
  const QString caption = form.Command15->text();
  for (const int key : {Qt::Key_Plus, Qt::Key_Minus, Qt::Key_Minus, Qt::Key_0}) {
    Key(key, Qt::ControlModifier);
    EXPECT_EQ(form.Text5->Text(), table);
    EXPECT_EQ(form.Picture2->Display().Ops(), strip);
    EXPECT_EQ(form.Picture4->Display().Ops(), view);
    EXPECT_EQ(form.cxViewIndex, 5);
    EXPECT_TRUE(form.Command15->isEnabled());
    EXPECT_FALSE(form.Command2->isEnabled());
    EXPECT_EQ(form.Command15->text(), caption);
    EXPECT_EQ(QApplication::focusWidget(), form.Command15);
  }
  EXPECT_EQ(form.Zoom(), 100);
}

TEST_F(ZoomWindowTest, CaptionsAndTablesFitAtEveryStepInBothLanguages) {
  for (const Language language : {Language::Japanese, Language::English}) {
    form.Reading().Translation().Apply({language, language});
    for (const int zoom : kZoomSteps) {
      SCOPED_TRACE(std::string(language == Language::English ? "English" : "Japanese") + ", " +
                   std::to_string(zoom) + " %");
      form.SetZoom(zoom);
      for (QPushButton* button : {form.Command1, form.Command16, form.Command2, form.Command15}) {
        SCOPED_TRACE(button->objectName().toStdString());
        const QSize needs = testing::CaptionNeeds(*button);
        EXPECT_LE(needs.width(), button->width());
        EXPECT_LE(needs.height(), button->height());
      }
      // The widest table, CX, and the realigned CZ one: four lines each, none wrapped.
      for (int circuit = 0; circuit < 2; ++circuit) {
        form.Command1->click();
        form.Command2->click();
        QCoreApplication::processEvents();
        EXPECT_EQ(testing::LaidOutLines(*form.Text5), 4) << "circuit " << int{form.circuitKind};
      }
    }
  }
}

// The area free on common screens, a panel's height taken off: where 100 % fits the window
// opens at it with no note; where it does not, at the largest whole percent that fits, and
// the menu says why; below the smallest step a note over the window says it once too.
TEST_F(ZoomWindowTest, AStartOnASmallScreenFitsAndSaysSo) {
  const struct {
    int width, height;
    int zoom;
  } kScreens[] = {
      {1920, 1040, 100}, {1600, 870, 100}, {1440, 870, 100}, {1366, 740, 100}, {1306, 632, 100},
      {1305, 632, 99},   {1280, 770, 98},  {1024, 740, 78},  {800, 570, 60},   {640, 452, 48},
  };
  for (const auto& s : kScreens) {
    SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
    Window started;
    WindowZoom& zoom = started.ZoomCommands();
    zoom.FitOnStart(QRect(0, 0, s.width, s.height));
    zoom.SayFitOnStart();
    EXPECT_EQ(started.Zoom(), s.zoom);
    EXPECT_LE(started.width() + 16, s.width);
    EXPECT_LE(started.height() + 48, s.height);
    const QString tip = zoom.MenuTip();
    std::unique_ptr<QMenu> menu(started.Reading().CreateBackgroundMenu(&started));
    const QMenu* zoomMenu = menu->findChild<QMenu*>(QStringLiteral("ZoomMenu"));
    ASSERT_NE(zoomMenu, nullptr);
    EXPECT_EQ(zoomMenu->menuAction()->toolTip(), tip);
    const QAction* note = zoomMenu->findChild<QAction*>(QStringLiteral("FitNote"));
    const QAction* checked = zoomMenu->findChild<QAction*>(QStringLiteral("Zoom%1").arg(s.zoom));
    ASSERT_NE(checked, nullptr) << "the zoom it has is in the menu";
    EXPECT_TRUE(checked->isChecked());
    if (s.zoom == 100) {
      EXPECT_FALSE(tip.contains(QStringLiteral("Started"))) << qPrintable(tip);
      EXPECT_EQ(note, nullptr);
      EXPECT_TRUE(zoom.LastNote().isEmpty());
      continue;
    }
    const QString says = QStringLiteral(
                             "Started at %1 %: 100 % does not fit the %2 \u00d7 %3 "
                             "pixels free on this screen.")
                             .arg(s.zoom)
                             .arg(s.width)
                             .arg(s.height);
    EXPECT_TRUE(tip.endsWith(says)) << qPrintable(tip);
    ASSERT_NE(note, nullptr) << "the open submenu says it too";
    EXPECT_EQ(note->text(), says);
    EXPECT_EQ(zoom.LastNote(), s.zoom < 75 ? says : QString()) << "said over the window";
  }
}

// Zoom in and Zoom out at both ends of the zoom and between: on where they would change it.
TEST_F(ZoomWindowTest, TheMenuZoomsInAndOutOnlyWhereThereIsAStep) {
  const struct {
    int zoom;
    bool in, out;
  } kCases[] = {
      {300, false, true}, {250, true, true}, {100, true, true},
      {75, true, false},  {60, true, false}, {148, true, true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::to_string(c.zoom) + " %");
    form.SetZoom(c.zoom);
    ASSERT_EQ(form.Zoom(), c.zoom);
    std::unique_ptr<QMenu> menu(form.ZoomCommands().CreateMenu(nullptr));
    QAction* in = menu->findChild<QAction*>(QStringLiteral("ZoomIn"));
    QAction* out = menu->findChild<QAction*>(QStringLiteral("ZoomOut"));
    ASSERT_TRUE(in != nullptr && out != nullptr);
    EXPECT_EQ(in->isEnabled(), c.in);
    EXPECT_EQ(out->isEnabled(), c.out);
    // An item that is on does something.
    for (QAction* item : {in, out}) {
      if (!item->isEnabled()) continue;
      form.SetZoom(c.zoom);
      item->trigger();
      EXPECT_NE(form.Zoom(), c.zoom) << item->objectName().toStdString();
    }
  }
}

// A step larger than the screen is marked, the screen's size in its tooltip; chosen, it says
// so over the window.
TEST_F(ZoomWindowTest, AStepLargerThanTheScreenIsMarkedAndSaid) {
  const QSize free = form.screen()->availableGeometry().size();
  const QString size = QStringLiteral("%1 \u00d7 %2").arg(free.width()).arg(free.height());
  form.SetZoom(kSmallestZoom);
  std::unique_ptr<QMenu> menu(form.ZoomCommands().CreateMenu(nullptr));
  int marked = 0;
  for (const int percent : kZoomSteps) {
    SCOPED_TRACE(std::to_string(percent) + " %");
    const QAction* step = menu->findChild<QAction*>(QStringLiteral("Zoom%1").arg(percent));
    ASSERT_NE(step, nullptr);
    const bool fits = Pixels(kClientWidth, percent) + 16 <= free.width() &&
                      Pixels(kClientHeight, percent) + 48 <= free.height();
    EXPECT_EQ(step->text().contains(QStringLiteral("larger than the screen")), !fits);
    EXPECT_EQ(step->toolTip().contains(size), !fits) << qPrintable(step->toolTip());
    if (fits) continue;
    ++marked;
    form.ZoomCommands().SetZoom(kSmallestZoom);
    const_cast<QAction*>(step)->trigger();
    EXPECT_EQ(form.Zoom(), percent);
    EXPECT_EQ(form.ZoomCommands().LastNote(), step->toolTip());
  }
  EXPECT_GT(marked, 0) << "the test screen holds every step: nothing was tried";
  const QString said = form.ZoomCommands().LastNote();
  form.ZoomCommands().SetZoom(kSmallestZoom);
  EXPECT_EQ(form.ZoomCommands().LastNote(), said) << "a zoom that fits says nothing";
}

// The note over the window, where the tooltip shows it, or nothing.
const QWidget* ShownNote() {
  if (!QToolTip::isVisible()) return nullptr;
  for (const QWidget* top : QApplication::topLevelWidgets()) {
    if (top->objectName() == QStringLiteral("qtooltip_label") && top->isVisible()) return top;
  }
  return nullptr;
}

// A note that a step is too large lies inside the window and goes when a zoom that fits is
// chosen (Ctrl+- back, or the menu), in the window and in presentation mode: it never speaks of
// a zoom that is gone.
TEST_F(ZoomWindowTest, TheTooLargeNoteStaysInsideAndGoesWithItsZoom) {
  const QSize free = form.screen()->availableGeometry().size();
  int tooLarge = 0;
  for (const int percent : kZoomSteps) {
    if (Pixels(kClientWidth, percent) + 16 > free.width()) {
      tooLarge = percent;
      break;
    }
  }
  ASSERT_NE(tooLarge, 0) << "the test screen holds every step";
  for (const bool presenting : {false, true}) {
    SCOPED_TRACE(presenting ? "presenting" : "in the window");
    form.ZoomCommands().SetZoom(kSmallestZoom);
    form.ZoomCommands().SetPresenting(presenting);
    const int fits = form.Zoom();
    ASSERT_LT(fits, tooLarge);
    form.ZoomCommands().SetZoom(tooLarge);
    const QWidget* note = ShownNote();
    ASSERT_NE(note, nullptr) << "said";
    const QRect window(form.mapToGlobal(QPoint(0, 0)), form.size());
    EXPECT_TRUE(window.contains(note->geometry()))
        << "note " << note->geometry().x() << "," << note->geometry().y() << " " << note->width()
        << "x" << note->height() << " in " << window.width() << "x" << window.height();
    form.ZoomCommands().SetZoom(fits);
    // The tooltip takes a moment to go, where its style fades it.
    EXPECT_TRUE(QTest::qWaitFor([] { return ShownNote() == nullptr; }, 2000))
        << "gone at " << form.Zoom() << " %";
    form.ZoomCommands().SetPresenting(false);
  }
}

TEST_F(ZoomWindowTest, PresentationCentresTheLargestFittingStepAndRestoresTheZoom) {
  form.SetZoom(150);
  form.Command2->click();
  const QRect screen = form.screen()->geometry();
  const int fitting =
      ZoomFit{kClientWidth, kClientHeight, 0, 0, screen.width(), screen.height()}.Largest(300);
  Key(Qt::Key_F11);
  ASSERT_TRUE(form.ZoomCommands().Presenting());
  EXPECT_EQ(form.Zoom(), fitting);
  EXPECT_EQ(form.size(), screen.size());
  // The offscreen screen is smaller than the smallest step: the controls' corner stays on it.
  const QPoint margin(std::max(0, (screen.width() - Pixels(kClientWidth, fitting)) / 2),
                      std::max(0, (screen.height() - Pixels(kClientHeight, fitting)) / 2));
  for (const ControlLayout& entry : kControls) {
    EXPECT_EQ(Widget(entry)->pos(),
              margin + QPoint(Pixels(entry.left, fitting), Pixels(entry.top, fitting)))
        << entry.name;
  }
  EXPECT_FALSE(form.Picture2->Display().IsBlank()) << "the run stays on display";

  Key(Qt::Key_Escape);
  EXPECT_FALSE(form.ZoomCommands().Presenting());
  EXPECT_EQ(form.Zoom(), 150);
  EXPECT_EQ(form.size(), QSize(Pixels(kClientWidth, 150), Pixels(kClientHeight, 150)));
  EXPECT_EQ(form.Picture2->pos(), QPoint(Pixels(120, 150), Pixels(1440, 150)));

  Key(Qt::Key_F11);
  EXPECT_TRUE(form.ZoomCommands().Presenting());
  Key(Qt::Key_F11);
  EXPECT_FALSE(form.ZoomCommands().Presenting());
  EXPECT_EQ(form.Zoom(), 150);
  form.SetZoom(100);
  Key(Qt::Key_Escape);
  EXPECT_EQ(form.Zoom(), 100) << "Escape outside presentation mode changes nothing";

  // The menu's item does what F11 does, and shows the mode it is in.
  for (const bool on : {true, false}) {
    std::unique_ptr<QMenu> menu(form.ZoomCommands().CreateMenu(nullptr));
    QAction* present = menu->findChild<QAction*>(QStringLiteral("PresentationMode"));
    ASSERT_NE(present, nullptr);
    EXPECT_EQ(present->isChecked(), !on);
    present->trigger();
    EXPECT_EQ(form.ZoomCommands().Presenting(), on);
    EXPECT_EQ(form.Zoom(), on ? fitting : 100);
  }
}

TEST_F(ZoomWindowTest, CentredControlsSitInTheMiddleOfAnyWindowSize) {
  form.SetZoom(125);
  form.SetCentred(true);
  // The size takes effect only because centring is on; otherwise the form keeps a fixed size.
  form.resize(2000, 1000);
  // At 125 % the client area is 1612 x 730, 1612.5 having gone to the even number, which leaves a
  // margin of 194 and 135. Text5 is thus expected at 204, 145.
  const QPoint margin((2000 - Pixels(kClientWidth, 125)) / 2,
                      (1000 - Pixels(kClientHeight, 125)) / 2);
  for (const ControlLayout& entry : kControls) {
    EXPECT_EQ(Widget(entry)->pos(),
              margin + QPoint(Pixels(entry.left, 125), Pixels(entry.top, 125)))
        << entry.name;
  }
  // Turning centring off must both shrink the form to its layout size and take the margin away, so
  // Text5 is back at 10, 10.
  form.SetCentred(false);
  EXPECT_EQ(form.size(), QSize(Pixels(kClientWidth, 125), Pixels(kClientHeight, 125)));
  EXPECT_EQ(form.Text5->pos(), QPoint(Pixels(120, 125), Pixels(120, 125)));
}

}  // namespace
}  // namespace velmora
