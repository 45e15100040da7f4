// SPDX-License-Identifier: Apache-2.0
// A picture box keeps its replay for the device pixel ratio it was made at. Whatever is drawn
// after a paint, and a move to a screen of another ratio, shows in the next paint: every paint
// equals the display list replayed at the box's ratio.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QStyleFactory>
#include <QTemporaryFile>
#include <QWindow>
#include <cmath>
#include <functional>
#include <string>

#include "app/PictureBox.h"
#include "pictures/BoxImages.h"
#include "render/QPainterSurface.h"

namespace velmora {
namespace {

// Two offscreen screens side by side: the first at ratio 1, the second at ratio 2.
QApplication& AppWithTwoScreens() {
  if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance())) return *app;
  // A file of this process's own, which no case of another process running beside it (nor
  // another checkout's suite) truncates while the platform reads it; removed at exit.
  static QTemporaryFile file(
      QDir::temp().filePath(QStringLiteral("velmora-two-screens-XXXXXX.json")));
  if (!file.open()) ADD_FAILURE() << "cannot write " << file.fileTemplate().toStdString();
  const QString config = file.fileName();
  file.write(R"({"screens": [
    {"name": "one", "x": 0, "y": 0, "width": 1600, "height": 1200, "dpr": 1},
    {"name": "two", "x": 1600, "y": 0, "width": 1600, "height": 1200, "dpr": 2}]})");
  file.flush();
  qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
  static int argc = 1;
  static char name[] = "velmora_screens_tests";
  static char* argv[] = {name, nullptr};
  auto* app = new QApplication(argc, argv);  // kept to the end, as Qt's devices need it
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  return *app;
}

class PictureBoxCacheTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { AppWithTwoScreens(); }

  void SetUp() override {
    ASSERT_EQ(QGuiApplication::screens().size(), 2);
    box.setGeometry(40, 40, 120, 90);
    box.Cls();
    box.Segment(150, 150, 1500, 900, kBlack);
    box.OutlineBox(300, 300, 1200, 1050, kBlue);
    box.show();
    QCoreApplication::processEvents();
  }

  void MoveToScreen(int index) {
    QScreen* screen = QGuiApplication::screens().at(index);
    box.windowHandle()->setScreen(screen);
    box.move(screen->geometry().topLeft() + QPoint(40, 40));
    QCoreApplication::processEvents();
    ASSERT_EQ(box.devicePixelRatioF(), screen->devicePixelRatio());
  }

  QImage Painted() { return testing::Painted(box); }
  QImage Replayed() { return testing::Replayed(box); }

  PictureBox box{Qt::white, nullptr};
};

TEST_F(PictureBoxCacheTest, WhatIsDrawnAfterAPaintShowsInTheNext) {
  const struct {
    const char* change;
    std::function<void(PictureBox&)> draw;
  } changes[] = {
      {"a clear", [](PictureBox& b) { b.Cls(); }},
      {"a clear and a new stroke",
       [](PictureBox& b) {
         b.Cls();
         b.Segment(600, 150, 600, 1200, kBlue);
       }},
      {"a new stroke", [](PictureBox& b) { b.Segment(1500, 150, 150, 1200, kBlue); }},
      {"a new box", [](PictureBox& b) { b.FilledBox(450, 450, 900, 750, kLightGrey); }},
      {"a filled circle",
       [](PictureBox& b) {
         b.SetFillStyle(kFillSolid);
         b.Circle(900, 600, 150, kBlack);
       }},
  };
  for (int screen : {0, 1}) {
    MoveToScreen(screen);
    for (const auto& change : changes) {
      SCOPED_TRACE(std::string(change.change) + " on screen " + std::to_string(screen));
      box.Cls();
      box.Segment(150, 150, 1500, 900, kBlack);
      const QImage before = Painted();
      ASSERT_EQ(before, Replayed());
      EXPECT_EQ(Painted(), before) << "a paint with nothing drawn since";
      change.draw(box);
      const QImage after = Painted();
      EXPECT_NE(after, before);
      EXPECT_EQ(after, Replayed());
    }
  }
}

// An uncovered part is painted from the kept picture alone: each part shows what a whole
// paint shows there, at either ratio.
TEST_F(PictureBoxCacheTest, APaintOfAPartShowsThatPartOfTheWhole) {
  const QRect parts[] = {{1, 1, 59, 44}, {61, 46, 58, 43}, {0, 0, 120, 1}, {37, 13, 9, 50}};
  for (int screen : {0, 1}) {
    MoveToScreen(screen);
    const double ratio = box.devicePixelRatioF();
    const QImage whole = box.grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (const QRect& part : parts) {
      SCOPED_TRACE(std::to_string(part.x()) + "," + std::to_string(part.y()) + " on screen " +
                   std::to_string(screen));
      const QImage painted = box.grab(part).toImage().convertToFormat(QImage::Format_RGB32);
      const QRect device(part.topLeft() * ratio, part.size() * ratio);
      EXPECT_EQ(painted, whole.copy(device));
    }
  }
}

TEST_F(PictureBoxCacheTest, AMoveToAScreenOfAnotherRatioPaintsAtThatRatio) {
  MoveToScreen(0);
  const QImage atOne = Painted();
  ASSERT_EQ(atOne, Replayed());
  MoveToScreen(1);
  const QImage atTwo = Painted();
  EXPECT_EQ(atTwo.size(), atOne.size() * 2);
  EXPECT_EQ(atTwo, Replayed());
  MoveToScreen(0);
  EXPECT_EQ(Painted(), atOne);
}

// A zoom change makes the picture anew at zoom x ratio, on either screen, and back.
TEST_F(PictureBoxCacheTest, AZoomChangePaintsAtZoomTimesTheRatio) {
  const QSize picture = box.DrawingSize();
  for (int screen : {0, 1}) {
    MoveToScreen(screen);
    SCOPED_TRACE("screen " + std::to_string(screen));
    const QImage atHundred = Painted();
    ASSERT_EQ(atHundred, Replayed());
    box.resize(picture * 2 + QSize(2, 2));
    box.SetZoom(2, picture);
    QCoreApplication::processEvents();
    const QImage zoomed = Painted();
    EXPECT_EQ(zoomed.size(), atHundred.size() * 2);
    EXPECT_EQ(zoomed, Replayed());
    box.resize(picture + QSize(2, 2));
    box.SetZoom(1, picture);
    QCoreApplication::processEvents();
    EXPECT_EQ(Painted(), atHundred);
  }
}

}  // namespace
}  // namespace velmora
