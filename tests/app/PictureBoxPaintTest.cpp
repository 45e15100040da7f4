// SPDX-License-Identifier: Apache-2.0
// A picture box paints its picture from its display list alone: every paint gives the same
// pixels, and they are the list replayed onto an image.
//
// None of these tests sees a repaint that never comes: grab() forces a paint, so a box that is
// cleared or drawn on without asking for an update still grabs right here. Only the end-to-end
// tests, which look at a real screen, catch a missing repaint after a clear.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QSignalSpy>

#include "QtApp.h"
#include "app/shell/Window.h"
#include "pictures/BoxImages.h"
#include "render/QPainterSurface.h"

namespace velmora {
namespace {

class PictureBoxPaintTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { testing::EnsureApp(); }

  static QImage Painted(PictureBox* box) { return testing::Painted(*box); }
  static QImage Replayed(const PictureBox* box) { return testing::Replayed(*box); }

  Window form;
};

TEST_F(PictureBoxPaintTest, EveryPaintIsTheDisplayListReplayed) {
  form.Command2->click();
  for (PictureBox* box : {form.Picture1, form.Picture2, form.Picture4}) {
    SCOPED_TRACE(box->objectName().toStdString());
    const QImage first = Painted(box);
    EXPECT_EQ(first, Replayed(box));
    EXPECT_EQ(Painted(box), first) << "a second paint draws the same";
  }
}

TEST_F(PictureBoxPaintTest, AViewStepRoundTripPaintsTheSameStrip) {
  form.Command2->click();
  const QImage before = Painted(form.Picture2);
  form.Command15->click();
  EXPECT_NE(Painted(form.Picture2), before);
  for (int step = 0; step < 3; ++step) form.Command15->click();
  EXPECT_EQ(Painted(form.Picture2), before);
}

// A run draws hundreds of operations on the strip; each asking for its own repaint costs as
// much as the paint.
TEST_F(PictureBoxPaintTest, OneBatchOfDrawingsAsksForOneRepaint) {
  ASSERT_TRUE(testing::ShowActive(form));
  QSignalSpy asked(form.Picture2, &PictureBox::RepaintAsked);
  form.Command2->click();
  ASSERT_GT(form.Picture2->Display().Ops().size(), 100u);
  EXPECT_EQ(asked.count(), 1) << "a run";
  QCoreApplication::processEvents();  // the paint
  asked.clear();
  form.Command15->click();
  EXPECT_EQ(asked.count(), 1) << "a view step after the paint";
  form.Command15->click();
  EXPECT_EQ(asked.count(), 1) << "a second step before the paint";
}

TEST_F(PictureBoxPaintTest, AClearedBoxPaintsOnlyItsBackground) {
  form.Command2->click();
  form.Command16->click();
  // The strip on white, the view on the window's face.
  for (PictureBox* box : {form.Picture2, form.Picture4}) {
    ASSERT_TRUE(box->Display().IsBlank());
    QImage blank(box->DrawingSize(), QImage::Format_RGB32);
    blank.fill(box->Background());
    EXPECT_EQ(Painted(box), blank) << box->objectName().toStdString();
  }
  EXPECT_EQ(form.Picture2->Background(), QColor(Qt::white));
}

}  // namespace
}  // namespace velmora
