// SPDX-License-Identifier: Apache-2.0
// The window's text keeps to its fixed layout whatever font size the desktop sets: captions fit
// their buttons, every table line fits Text5 on one line, and no line is out of reach.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QScrollBar>
#include <QStyle>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <memory>
#include <string>

#include "QtApp.h"
#include "TextFit.h"
#include "app/shell/Window.h"

namespace velmora {
namespace {

using testing::CaptionNeeds;
using testing::LaidOutLines;

// Whether the last line can be brought fully into view: at the scroll bar's end it lies inside
// the viewport. The first line is in view at the scroll bar's start.
bool LastLineReachable(MultiLineTextBox& box) {
  QScrollBar* bar = box.verticalScrollBar();
  bar->setValue(bar->maximum());
  QTextCursor end(box.document());
  end.movePosition(QTextCursor::End);
  const QRect last = box.cursorRect(end);
  const bool inView = last.top() >= 0 && last.bottom() < box.viewport()->height();
  bar->setValue(0);
  return inView;
}

// The desktop's font size, set on the application before the window is made.
class LayoutFontTest : public ::testing::TestWithParam<int> {
 protected:
  static void SetUpTestSuite() { testing::EnsureApp(); }

  void SetUp() override {
    saved_ = QApplication::font();
    QFont desktop = saved_;
    desktop.setPointSize(GetParam());
    QApplication::setFont(desktop);
    form_ = std::make_unique<Window>();
    form_->show();  // a hidden box is not laid out at its size
  }
  void TearDown() override {
    form_.reset();
    QApplication::setFont(saved_);
  }

  Form1& form() { return *form_; }

 private:
  QFont saved_;
  std::unique_ptr<Window> form_;
};

TEST_P(LayoutFontTest, EveryCaptionFitsItsButton) {
  for (QPushButton* button :
       {form().Command1, form().Command16, form().Command2, form().Command15}) {
    SCOPED_TRACE(button->objectName().toStdString());
    const QSize needs = CaptionNeeds(*button);
    EXPECT_LE(needs.width(), button->width());
    EXPECT_LE(needs.height(), button->height());
  }
}

TEST_P(LayoutFontTest, EveryTableLaysOutInFourLinesAllInView) {
  for (Byte circuit = 0; circuit < 2; ++circuit) {
    for (Integer marked = 0; marked < 8; ++marked) {
      SCOPED_TRACE("circuit " + std::to_string(circuit) + ", markedState " +
                   std::to_string(marked));
      if (marked == 0 && circuit == 1) form().Command1->click();
      if (marked > 0) form().Command16->click();
      ASSERT_EQ(form().circuitKind, circuit);
      ASSERT_EQ(form().markedState, marked);
      form().Command2->click();
      MultiLineTextBox& box = *form().Text5;
      ASSERT_FALSE(box.Text().empty());
      EXPECT_EQ(LaidOutLines(box), 4);
      EXPECT_FALSE(box.verticalScrollBar()->isVisible()) << "no scroll bar when all lines fit";
      EXPECT_TRUE(LastLineReachable(box));
    }
  }
}

// Where a font makes the table need more lines than the box shows, a scroll bar brings the rest
// into reach.
TEST_P(LayoutFontTest, ATableThatNeedsMoreLinesGetsAScrollBar) {
  MultiLineTextBox& box = *form().Text5;
  QFont wide = box.font();
  wide.setPixelSize(2 * wide.pixelSize());
  box.setFont(wide);
  form().Command1->click();
  form().Command2->click();
  QCoreApplication::processEvents();
  EXPECT_GT(LaidOutLines(box), 4);
  EXPECT_TRUE(box.verticalScrollBar()->isVisible());
  EXPECT_TRUE(LastLineReachable(box));

  form().Command16->click();  // an empty box needs no scroll bar
  QCoreApplication::processEvents();
  EXPECT_FALSE(box.verticalScrollBar()->isVisible());
}

INSTANTIATE_TEST_SUITE_P(DesktopPoints, LayoutFontTest, ::testing::Values(9, 11, 14),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return std::to_string(info.param) + "pt";
                         });

}  // namespace
}  // namespace velmora
