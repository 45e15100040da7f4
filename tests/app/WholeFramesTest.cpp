// SPDX-License-Identifier: Apache-2.0
// The frames of the table, the two text boxes and the picture boxes, looked at in the pixels of
// a grab of the window: at QT_SCALE_FACTOR 1, 1.25, 1.5, 1.75 and 2, at the zoom steps, in the
// window and centred on a full screen as presentation mode shows it, every side of every frame
// is there along its whole length, and the window's background lies just outside it.
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <string>
#include <vector>

#include "AtEachRatio.h"
#include "QtApp.h"
#include "app/shell/Window.h"
#include "form/Zoom.h"

namespace velmora {
namespace {

using WholeFramesTest = testing::AtEachRatio;

// A device pixel's distance from the background, the largest of its channels'.
int Difference(QRgb pixel, QRgb background) {
  return std::max({std::abs(qRed(pixel) - qRed(background)),
                   std::abs(qGreen(pixel) - qGreen(background)),
                   std::abs(qBlue(pixel) - qBlue(background))});
}

// What is wrong with a control's frame in the grab, or "": along each side, within the control's
// outer device pixel row or column (or the one inside it, where a half pixel rounds in), a pixel
// that is not the background at every point; the row or column just outside, background at
// every point.
std::string FrameProblem(const QImage& window, const QWidget* control, double ratio,
                         QRgb background) {
  const QRect logical(control->mapTo(control->window(), QPoint(0, 0)), control->size());
  const int left = static_cast<int>(std::lround(logical.left() * ratio));
  const int top = static_cast<int>(std::lround(logical.top() * ratio));
  const int right = static_cast<int>(std::lround((logical.right() + 1) * ratio)) - 1;
  const int bottom = static_cast<int>(std::lround((logical.bottom() + 1) * ratio)) - 1;
  const auto inked = [&](int x, int y) { return Difference(window.pixel(x, y), background) > 8; };
  const struct {
    const char* side;
    bool across;  // a row
    int edge, inward, outside;
  } sides[] = {{"top", true, top, top + 1, top - 1},
               {"bottom", true, bottom, bottom - 1, bottom + 1},
               {"left", false, left, left + 1, left - 1},
               {"right", false, right, right - 1, right + 1}};
  for (const auto& side : sides) {
    // Along the side, clear of the corners, which styles round.
    const int from = (side.across ? left : top) + 3;
    const int to = (side.across ? right : bottom) - 3;
    for (int at = from; at <= to; ++at) {
      const auto point = [&](int across) {
        return side.across ? QPoint(at, across) : QPoint(across, at);
      };
      const QPoint edge = point(side.edge), inward = point(side.inward);
      if (!inked(edge.x(), edge.y()) && !inked(inward.x(), inward.y())) {
        return std::string(side.side) + " side missing at " + std::to_string(at);
      }
      const QPoint outside = point(side.outside);
      if (window.rect().contains(outside) && inked(outside.x(), outside.y())) {
        return std::string(side.side) + " side: a line outside the frame at " + std::to_string(at);
      }
    }
  }
  return {};
}

TEST_F(WholeFramesTest, EverySideOfEveryFrameAtEveryScaleAndZoom) {
  const double ratio = Ratio({"1", "1.25", "1.5", "1.75", "2"});
  if (ratio == 0) return;
  for (const int zoom : kZoomSteps) {
    for (const bool centred : {false, true}) {
      SCOPED_TRACE(std::to_string(zoom) + " %" + (centred ? ", centred" : ""));
      Window form;
      form.SetZoom(zoom);
      if (centred) {
        form.SetCentred(true);
        // A screen an odd number of pixels larger, as a projector's can be.
        form.resize(form.size() + QSize(101, 57));
      }
      form.show();
      form.Command2->click();
      ASSERT_DOUBLE_EQ(form.devicePixelRatioF(), ratio);
      const QImage window = form.grab().toImage().convertToFormat(QImage::Format_RGB32);
      const QRgb background = form.palette().color(QPalette::Window).rgb();
      for (const QWidget* control :
           {static_cast<QWidget*>(form.Text5), static_cast<QWidget*>(form.Text1),
            static_cast<QWidget*>(form.Text6), static_cast<QWidget*>(form.Picture1),
            static_cast<QWidget*>(form.Picture2), static_cast<QWidget*>(form.Picture4)}) {
        if (!control->isVisible()) continue;  // Text1 is on the window only as a variable
        EXPECT_EQ(FrameProblem(window, control, ratio, background), "")
            << control->objectName().toStdString();
      }
    }
  }
}

}  // namespace
}  // namespace velmora
