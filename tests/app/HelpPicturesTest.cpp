// SPDX-License-Identifier: Apache-2.0
// The help page's pictures are the panels, arrows and small pictures they name, drawn by the
// window's renderer at the picture's enlargement x the screen's ratio: at ratio 2 each is twice
// its ratio-1 size and pixel for pixel the renderer's. Qt reads the ratio (QT_SCALE_FACTOR) once,
// when the application starts, so each ratio is a run of this test program of its own. And F1
// puts the keyboard on the page, so that arrows and Page Down scroll it at once.
#include <gtest/gtest.h>

#include <QInputDevice>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>
#include <QUrl>
#include <functional>
#include <string>

#include "AtEachRatio.h"
#include "QtApp.h"
#include "app/reading/HelpDialog.h"
#include "app/reading/ReadingAids.h"
#include "app/shell/Window.h"
#include "draw/BranchGlyphs.h"
#include "draw/CxWorldPanel.h"
#include "draw/CzWorldPanel.h"
#include "draw/DisplayList.h"
#include "draw/MarkedState.h"
#include "draw/PathSigns.h"
#include "draw/ViewArrows.h"
#include "pictures/SameImage.h"
#include "render/PictureImage.h"
#include "sim/CxCircuit.h"
#include "sim/CzCircuit.h"

namespace velmora {
namespace {

const bool kInputDevicesOutliveTheApp = (QInputDevice::devices(), true);

// The help's examples: the run with marked state 0, panels at the top of a picture 6800 (CZ) or
// 8850 (CX) twips wide and 1360 high, enlarged 1.25 times; the four arrows twice; the marked
// state and the view 1.5 times, on the window's face colour.
WorldStripState PanelAtTop(Integer panelIndex) {
  WorldStripState strip;
  strip.panelLeft = 500;
  strip.panelScale = 6000;
  strip.panelTop = 350;
  strip.panelIndex = panelIndex;
  return strip;
}

struct HelpPicture {
  const char* name;
  std::function<void(Surface&)> draw;
  QSize twips;
  double enlargement;
  bool onFace;
};

std::vector<HelpPicture> Pictures() {
  static const CzWorldCodes cz = CzWorldsFor(0);
  static const CxWorldCodes cx = CxWorldsFor(0);
  return {
      {"cz-world",
       [](Surface& s) {
         WorldStripState strip = PanelAtTop(0);
         DrawCzWorldPanel(s, strip, 0, cz);
       },
       {6800, 1360},
       1.25,
       false},
      {"cz-world-3",
       [](Surface& s) {
         WorldStripState strip = PanelAtTop(3);
         DrawCzWorldPanel(s, strip, 0, cz);
       },
       {6800, 1360},
       1.25,
       false},
      {"cx-world",
       [](Surface& s) {
         WorldStripState strip = PanelAtTop(0);
         DrawCxWorldPanel(s, strip, cx);
       },
       {8850, 1360},
       1.25,
       false},
      {"arrows",
       [](Surface& s) {
         WorldStripState strip = PanelAtTop(0);
         strip.metrics = ComputePanelMetrics(strip.panelTop, strip.panelScale);
         strip.panelLeft = 300;
         for (Byte code = 1; code <= 4; ++code) {
           DrawQubitGlyphs(s, strip, code, 0, static_cast<Integer>((code - 1) * 600));
         }
       },
       {2400, 420},
       2,
       false},
      {"marked-state", [](Surface& s) { DrawMarkedState(s, 0); }, {495, 1095}, 1.5, true},
      {"view", [](Surface& s) { DrawCzCircuitView(s, 1); }, {735, 1215}, 1.5, true},
      // The CX run's paths after the controlled NOT: 00 and 10 sum to −4, 01 and 11 cancel.
      {"cancel-00", [](Surface& s) { DrawPathSigns(s, 2, 6); }, {2400, 300}, 1.5, false},
      {"cancel-01", [](Surface& s) { DrawPathSigns(s, 4, 4); }, {2400, 300}, 1.5, false},
      {"cancel-10", [](Surface& s) { DrawPathSigns(s, 2, 6); }, {2400, 300}, 1.5, false},
      {"cancel-11", [](Surface& s) { DrawPathSigns(s, 4, 4); }, {2400, 300}, 1.5, false},
  };
}

using HelpPicturesTest = testing::AtEachRatio;

TEST_F(HelpPicturesTest, EachPictureIsWhatItNamesAtTheScreensRatio) {
  const double ratio = Ratio({"1", "2"});
  if (ratio == 0) return;
  Window form;
  HelpDialog help(&form);
  help.show();
  ASSERT_DOUBLE_EQ(help.devicePixelRatioF(), ratio);
  const QColor face = help.palette().color(QPalette::Window);
  for (const HelpPicture& picture : Pictures()) {
    SCOPED_TRACE(picture.name);
    const QImage shown =
        help.Page()
            ->document()
            ->resource(QTextDocument::ImageResource,
                       QUrl(QStringLiteral("velmora:") + QLatin1String(picture.name)))
            .value<QImage>();
    ASSERT_FALSE(shown.isNull());
    RecordingSurface ops;
    picture.draw(ops);
    const QSize pixels(picture.twips.width() / kTwipsPerPixel,
                       picture.twips.height() / kTwipsPerPixel);
    const QColor background = picture.onFace ? face : QColor(Qt::white);
    const QImage atOne = RenderPicture(ops.Ops(), background, pixels, picture.enlargement);
    const QImage expected =
        RenderPicture(ops.Ops(), background, pixels, picture.enlargement * ratio);
    // The enlargements make fractional sizes, which each ratio rounds up on its own.
    EXPECT_NEAR(shown.width(), atOne.width() * ratio, 1) << "the ratio-1 width x the ratio";
    EXPECT_NEAR(shown.height(), atOne.height() * ratio, 1) << "the ratio-1 height x the ratio";
    EXPECT_DOUBLE_EQ(shown.devicePixelRatio(), ratio);
    EXPECT_TRUE(testing::SameImage(shown, expected)) << "the renderer's drawing of the panel";
  }
}

TEST(HelpPageTest, F1PutsTheKeyboardOnThePage) {
  testing::EnsureApp();
  Window form;
  ASSERT_TRUE(testing::ShowActive(form));
  form.Command1->setFocus(Qt::TabFocusReason);
  QTest::keyClick(form.windowHandle(), Qt::Key_F1);
  HelpDialog* help = form.Reading().Help();
  ASSERT_NE(help, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowActive(help));
  EXPECT_EQ(QApplication::focusWidget(), help->Page());
  // Page Down scrolls at once.
  QTest::keyClick(help->windowHandle(), Qt::Key_PageDown);
  EXPECT_GT(help->Page()->verticalScrollBar()->value(), 0);
}

}  // namespace
}  // namespace velmora
