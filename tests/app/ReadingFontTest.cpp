// SPDX-License-Identifier: Apache-2.0
// What the window shows besides its controls, in a face and at a size to read: the help never
// below the desktop's font, and Latin text proportional in Japanese whatever the desktop's face.
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QImage>
#include <QMenu>
#include <QScrollBar>
#include <QTextBrowser>

#include <string>

#include "QtApp.h"
#include "app/reading/HelpDialog.h"
#include "app/reading/ReadingFont.h"

namespace velmora {
namespace {

class ReadingFontTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { testing::EnsureApp(); }
  void TearDown() override { QApplication::setFont(desktop_); }
  QFont desktop_ = QApplication::font();
};

TEST_F(ReadingFontTest, TheHelpsTextIsNeverBelowTheDesktopsFont) {
  const double desktop = QApplication::font().pointSizeF();
  ASSERT_GT(desktop, 0);
  for (double zoom : {0.48, 0.75, 1.0, 1.5, 3.0}) {
    SCOPED_TRACE(zoom);
    HelpDialog help(nullptr, zoom);
    const auto* page = help.findChild<QTextBrowser*>();
    ASSERT_NE(page, nullptr);
    EXPECT_GE(page->font().pointSizeF(), desktop);
    EXPECT_DOUBLE_EQ(page->font().pointSizeF(), desktop * std::max(1.0, zoom));
    EXPECT_DOUBLE_EQ(help.WindowZoom(), zoom) << "the pictures still follow the zoom";
  }
}

// The help opens wide enough for its keys, its example table and its pictures at the desktop's
// font, large or small, at any zoom: its text wraps and nothing scrolls sideways.
TEST_F(ReadingFontTest, TheHelpNeedsNoSidewaysScrolling) {
  for (const double points : {9.0, 14.0, 20.0}) {
    QFont font = desktop_;
    font.setPointSizeF(points);
    QApplication::setFont(font);
    for (const double zoom : {0.48, 1.0, 1.5}) {
      SCOPED_TRACE(std::to_string(points) + " pt at " + std::to_string(zoom));
      HelpDialog help(nullptr, zoom);
      help.show();
      QApplication::processEvents();
      const auto* page = help.findChild<QTextBrowser*>();
      ASSERT_NE(page, nullptr);
      EXPECT_EQ(page->horizontalScrollBar()->maximum(), 0)
          << "the page is " << page->document()->size().width() << " wide in a "
          << page->viewport()->width() << " pixel view";
    }
  }
}

// The ink width of each item's text in a grab of a menu drawn in the application's font.
std::vector<int> InkWidths(const QStringList& items) {
  QMenu menu;
  for (const QString& item : items) menu.addAction(item);
  menu.adjustSize();
  const QImage image = menu.grab().toImage();
  const double ratio = image.devicePixelRatio();
  std::vector<int> widths;
  for (QAction* action : menu.actions()) {
    const QRect rect = menu.actionGeometry(action);
    int left = image.width(), right = -1;
    for (int y = static_cast<int>(rect.top() * ratio); y < rect.bottom() * ratio; ++y) {
      for (int x = 0; x < image.width(); ++x) {
        if (qGray(image.pixel(x, y)) < 128) {
          left = std::min(left, x);
          right = std::max(right, x);
        }
      }
    }
    widths.push_back(right - left + 1);
  }
  return widths;
}

// VL Gothic, a Japanese desktop's sans-serif under fontconfig, draws Latin letters monospaced:
// ten i as wide as ten W. In Japanese the menus' Latin text is DejaVu Sans's, proportional.
TEST_F(ReadingFontTest, InJapaneseAMenusLatinTextIsProportionalOverVlGothic) {
  if (!QFontDatabase::hasFamily(QStringLiteral("VL Gothic"))) {
    GTEST_SKIP() << "fonts-vlgothic is not installed";
  }
  QFont vlGothic(QStringLiteral("VL Gothic"));
  vlGothic.setPointSizeF(QApplication::font().pointSizeF());
  const QStringList items = {QStringLiteral("iiiiiiiiii"), QStringLiteral("WWWWWWWWWW")};

  QApplication::setFont(vlGothic);
  const std::vector<int> monospaced = InkWidths(items);
  ASSERT_EQ(monospaced.size(), 2u);
  EXPECT_GT(monospaced[0] * 10, monospaced[1] * 7) << "VL Gothic's i are nearly as wide as W";

  QApplication::setFont(ReadingFont(vlGothic, true));
  const std::vector<int> proportional = InkWidths(items);
  ASSERT_EQ(proportional.size(), 2u);
  EXPECT_LT(proportional[0] * 3, proportional[1]) << "ten i far narrower than ten W";
  // Japanese still in a Japanese face after the Latin one.
  EXPECT_TRUE(QApplication::font().families().contains(QStringLiteral("VL Gothic")));
  EXPECT_EQ(QApplication::font().families().front(), QStringLiteral("DejaVu Sans"));
  EXPECT_EQ(ReadingFont(vlGothic, false), vlGothic) << "in English the desktop's face";
}

}  // namespace
}  // namespace velmora
