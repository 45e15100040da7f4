// SPDX-License-Identifier: Apache-2.0
// The window at every zoom step: its geometry, its text, what a zoom change keeps, the fit to a
// small screen and presentation mode.
#include <gtest/gtest.h>

#include <QMenu>
#include <QScreen>
#include <QTest>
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
  return static_cast<int>(std::nearbyint(twips * zoom / 1500.0));
}

class ZoomWindowTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { testing::EnsureApp(); }
  void SetUp() override { ASSERT_TRUE(testing::ShowActive(form)); }

  // A key press as the window system delivers it, shortcuts first.
  void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus != nullptr ? focus : &form, static_cast<Qt::Key>(key), modifiers);
  }
  QWidget* Widget(const ControlLayout& entry) {
    return form.findChild<QWidget*>(QString::fromLatin1(entry.name), Qt::FindDirectChildrenOnly);
  }

  Window form;
};

TEST_F(ZoomWindowTest, EveryControlIsAtItsTwipsAtEveryStep) {
  for (const int zoom : kZoomSteps) {
    SCOPED_TRACE(std::to_string(zoom) + " %");
    form.SetZoom(zoom);
    ASSERT_EQ(form.Zoom(), zoom);
    EXPECT_EQ(form.size(), QSize(Pixels(kClientWidth, zoom), Pixels(kClientHeight, zoom)));
    EXPECT_EQ(form.minimumSize(), form.maximumSize()) << "a fixed size at every step";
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
      EXPECT_EQ(box->DrawingSize(), QSize(entry.width / 15 - 2, entry.height / 15 - 2));
      const QSize picture = DeviceSize(box->DrawingSize(), zoom / 100.0);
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

TEST_F(ZoomWindowTest, AStartOnASmallScreenFitsAndSaysSo) {
  WindowZoom& zoom = form.ZoomCommands();
  zoom.FitOnStart(QRect(0, 0, 1920, 1040));
  EXPECT_EQ(form.Zoom(), 100) << "a start never zooms in";
  EXPECT_FALSE(zoom.MenuTip().contains(QStringLiteral("Started")));

  zoom.FitOnStart(QRect(0, 0, 1024, 740));
  EXPECT_EQ(form.Zoom(), 75);
  EXPECT_TRUE(form.frameGeometry().width() <= 1024);
  const QString tip = zoom.MenuTip();
  EXPECT_TRUE(tip.contains(QStringLiteral("Started at 75 %"))) << qPrintable(tip);
  EXPECT_TRUE(tip.contains(QStringLiteral("1024 \u00d7 740"))) << qPrintable(tip);
  std::unique_ptr<QMenu> menu(form.Reading().CreateBackgroundMenu(&form));
  const QMenu* zoomMenu = menu->findChild<QMenu*>(QStringLiteral("ZoomMenu"));
  ASSERT_NE(zoomMenu, nullptr);
  EXPECT_EQ(zoomMenu->menuAction()->toolTip(), tip);
  const QAction* note = zoomMenu->findChild<QAction*>(QStringLiteral("FitNote"));
  ASSERT_NE(note, nullptr) << "the open submenu says it too";
  EXPECT_TRUE(tip.endsWith(note->text()));
  EXPECT_TRUE(zoomMenu->findChild<QAction*>(QStringLiteral("Zoom75"))->isChecked());

  form.SetZoom(100);
  zoom.FitOnStart(QRect(0, 0, 320, 240));
  EXPECT_EQ(form.Zoom(), 75) << "never below the smallest step";
}

TEST_F(ZoomWindowTest, PresentationCentresTheLargestFittingStepAndRestoresTheZoom) {
  form.SetZoom(150);
  form.Command2->click();
  const QRect screen = form.screen()->geometry();
  const int fitting =
      LargestFittingZoom(kClientWidth, kClientHeight, 0, 0, screen.width(), screen.height());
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
  form.resize(2000, 1000);
  const QPoint margin((2000 - Pixels(kClientWidth, 125)) / 2,
                      (1000 - Pixels(kClientHeight, 125)) / 2);
  for (const ControlLayout& entry : kControls) {
    EXPECT_EQ(Widget(entry)->pos(),
              margin + QPoint(Pixels(entry.left, 125), Pixels(entry.top, 125)))
        << entry.name;
  }
  form.SetCentred(false);
  EXPECT_EQ(form.size(), QSize(Pixels(kClientWidth, 125), Pixels(kClientHeight, 125)));
  EXPECT_EQ(form.Text5->pos(), QPoint(Pixels(120, 125), Pixels(120, 125)));
}

}  // namespace
}  // namespace velmora
