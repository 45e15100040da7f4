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
#include "form/Controls.h"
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
// unlike the background and unlike the control's inside at every point; the row or column just
// outside, background at every point. A picture box's light sides (bottom and right) on a white
// inside can only show against the background.
std::string FrameProblem(const QImage& window, const QWidget* control, double ratio,
                         QRgb background, QRgb inside, bool lightIsInside) {
  const QRect logical(control->mapTo(control->window(), QPoint(0, 0)), control->size());
  const int left = static_cast<int>(std::lround(logical.left() * ratio));
  const int top = static_cast<int>(std::lround(logical.top() * ratio));
  const int right = static_cast<int>(std::lround((logical.right() + 1) * ratio)) - 1;
  const int bottom = static_cast<int>(std::lround((logical.bottom() + 1) * ratio)) - 1;
  const auto unlike = [&](QPoint at, QRgb colour) {
    return Difference(window.pixel(at), colour) > 8;
  };
  const struct {
    const char* side;
    bool across;  // a row
    bool light;
    int edge, inward, outside;
  } sides[] = {{"top", true, false, top, top + 1, top - 1},
               {"bottom", true, true, bottom, bottom - 1, bottom + 1},
               {"left", false, false, left, left + 1, left - 1},
               {"right", false, true, right, right - 1, right + 1}};
  for (const auto& side : sides) {
    const bool againstBackgroundOnly = side.light && lightIsInside;
    const auto framed = [&](QPoint at) {
      return unlike(at, background) && (againstBackgroundOnly || unlike(at, inside));
    };
    // Along the side, clear of the corners, which styles round.
    const int corner = static_cast<int>(std::ceil(3 * ratio)) + 1;
    const int from = (side.across ? left : top) + corner;
    const int to = (side.across ? right : bottom) - corner;
    for (int at = from; at <= to; ++at) {
      const auto point = [&](int across) {
        return side.across ? QPoint(at, across) : QPoint(across, at);
      };
      if (!framed(point(side.edge)) && !framed(point(side.inward))) {
        return std::string(side.side) + " side missing at " + std::to_string(at);
      }
      const QPoint outside = point(side.outside);
      if (window.rect().contains(outside) && unlike(outside, background)) {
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
      const QPalette& palette = form.palette();
      const QRgb background = palette.color(QPalette::Window).rgb();
      const QRgb base = palette.color(QPalette::Base).rgb();
      const QRgb light = palette.color(QPalette::Light).rgb();
      for (const Control id : {Control::Text5, Control::Text1, Control::Text6, Control::Picture1,
                               Control::Picture2, Control::Picture4}) {
        const QWidget* control = form.Widget(id);
        if (!control->isVisible()) continue;  // Text1 is on the window only as a variable
        const ControlLayout& entry = LayoutOf(id);
        const QRgb inside = entry.kind != ControlKind::PictureBox ? base
                            : entry.whiteBackground               ? qRgb(255, 255, 255)
                                                                  : background;
        EXPECT_EQ(FrameProblem(window, control, ratio, background, inside,
                               entry.kind == ControlKind::PictureBox && light == inside),
                  "")
            << entry.name;
      }
    }
  }
}

}  // namespace
}  // namespace velmora
