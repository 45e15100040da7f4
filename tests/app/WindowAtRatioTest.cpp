// SPDX-License-Identifier: Apache-2.0
// Each picture box as the window paints it equals velmora-export's PNG of the same picture at
// the same scale, pixel for pixel, at device pixel ratios 1, 1.25, 1.5, 2 and 3, and at ratios 1
// and 2 at every zoom step, where the scale is zoom x ratio. The ratio comes
// from QT_SCALE_FACTOR, as on a user's desktop; Qt reads it once, when the application starts, so
// each ratio is a run of this test program of its own.
#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "AtEachRatio.h"
#include "QtApp.h"
#include "app/shell/Window.h"
#include "export/PictureExport.h"
#include "form/Zoom.h"
#include "pictures/SameImage.h"
#include "pictures/StripStrokes.h"
#include "render/QPainterSurface.h"

namespace velmora {
namespace {

using Picture = ExportRequest::Picture;
using Circuit = ExportRequest::Circuit;

QImage Exported(Picture picture, Circuit circuit, Integer marked, Integer view, double scale) {
  ExportRequest request;
  request.command = ExportRequest::Command::Picture;
  request.picture = picture;
  request.circuit = circuit;
  request.marked = marked;
  request.view = view;
  request.format = ExportRequest::Format::Png;
  request.scale = scale;
  request.output = "-";
  std::ostringstream out, err;
  EXPECT_EQ(WritePicture(request, out, err), 0) << err.str();
  const std::string png = out.str();
  QImage image;
  EXPECT_TRUE(image.loadFromData(reinterpret_cast<const uchar*>(png.data()),
                                 static_cast<int>(png.size()), "PNG"));
  return image.convertToFormat(QImage::Format_RGB32);
}

// The picture of a box in a grab of the whole window: where the window puts it on the screen.
QImage Inside(const QImage& window, const PictureBox* box, double ratio) {
  const QPoint corner = box->mapTo(box->window(), box->contentsRect().topLeft());
  const QPoint origin = DeviceOrigin(QPointF(corner) * ratio);
  return window.copy(QRect(origin, DeviceSize(box->DrawingSize(), box->Zoom() * ratio)));
}

struct Shown {
  const char* what;
  Circuit circuit;
  Integer marked, view;
  std::function<void(Form1&)> clicks;
};

using WindowAtRatioTest = testing::AtEachRatio;

TEST_F(WindowAtRatioTest, PictureBoxesEqualTheExportAtEveryRatio) {
  const double ratio = Ratio({"1", "1.25", "1.5", "2", "3"});
  if (ratio == 0) return;
  const Shown cases[] = {
      {"a CZ run", Circuit::Cz, 0, 0, [](Form1& form) { form.Command2->click(); }},
      {"a CX run, marked state 3, view 5", Circuit::Cx, 3, 5,
       [](Form1& form) {
         form.Command1->click();
         for (int i = 0; i < 3; ++i) form.Command16->click();
         form.Command2->click();
         for (int i = 0; i < 5; ++i) form.Command15->click();
       }},
  };
  std::vector<int> zooms = {100};
  if (ratio == 1 || ratio == 2) zooms.assign(kZoomSteps.begin(), kZoomSteps.end());
  for (const int zoom : zooms) {
    for (const Shown& shown : cases) {
      SCOPED_TRACE(std::string(shown.what) + " at " + std::to_string(zoom) + " %");
      Window form;
      form.SetZoom(zoom);
      form.show();
      shown.clicks(form);
      const double scale = zoom / 100.0 * ratio;
      ASSERT_DOUBLE_EQ(form.devicePixelRatioF(), ratio);
      // grab() paints the window afresh, through each box's cache, as an expose of it would.
      const QImage window = form.grab().toImage().convertToFormat(QImage::Format_RGB32);
      const std::pair<PictureBox*, Picture> boxes[] = {{form.Picture1, Picture::Marked},
                                                       {form.Picture2, Picture::Strip},
                                                       {form.Picture4, Picture::View}};
      for (const auto& [box, picture] : boxes) {
        SCOPED_TRACE(box->objectName().toStdString());
        const QImage painted = Inside(window, box, ratio);
        const QImage exported = Exported(picture, shown.circuit, shown.marked, shown.view, scale);
        EXPECT_TRUE(testing::SameImage(painted, exported)) << "the export";
        if (picture == Picture::Strip && shown.circuit == Circuit::Cz) {
          testing::ExpectCzStripStrokes(painted, scale);
        }
      }
    }
  }
}

}  // namespace
}  // namespace velmora
