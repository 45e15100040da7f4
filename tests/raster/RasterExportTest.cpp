// SPDX-License-Identifier: Apache-2.0
// raster/'s pixels, drawn from the window's display lists as the page draws them, against the
// PNGs that velmora-export writes for the same run at the same ratio: the page's pictures are
// the window's pixels.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "draw/PictureBoxes.h"
#include "form/Controls.h"
#include "form/FormState.h"
#include "raster/RasterSurface.h"
#include "sim/Circuits.h"

namespace velmora {
namespace {

// Ties the two sides of the comparison together: the exporter is asked for a picture by name,
// while the window's display list is found by control and sized and coloured by box.
struct Picture {
  const char* name;  // velmora-export's
  Control control;
  const PictureBoxLayout* box;
};
// The order matters: the test takes its number of views from the first entry and treats the second
// as the one without views.
constexpr Picture kPictures[] = {{"strip", Control::Picture2, &kStripBox},
                                 {"marked", Control::Picture1, &kMarkedBox},
                                 {"view", Control::Picture4, &kViewBox}};

// The window's state after a run, stepped with its own commands.
FormState AfterRun(bool cx, int marked) {
  FormState form;
  form.Form_Load();
  if (cx) form.Click(Control::Command1);
  // One click for each step, so this relies on Form_Load leaving the marked state at 0.
  for (int i = 0; i < marked; ++i) form.Click(Control::Command16);
  form.Click(Control::Command2);
  return form;
}

RasterPicture Draw(const FormState& form, const Picture& picture, double ratio) {
  // Twips become logical pixels, less the frame on both sides: a box 9135 twips wide gives 9135 /
  // 15 - 2 = 607. The ratio is passed on separately.
  const int width = picture.box->widthTwips / kTwipsPerPixel - 2 * kPictureFramePixels;
  const int height = picture.box->heightTwips / kTwipsPerPixel - 2 * kPictureFramePixels;
  return DrawPixels(form.PictureOf(picture.control)->Ops(), BackgroundOf(*picture.box), width,
                    height, ratio, PixelOrder::Argb);
}

// Every view's PNG of a picture, as velmora-export writes them into a folder.
std::vector<QImage> Exported(const Picture& picture, bool cx, int marked, double ratio,
                             const QString& folder) {
  // Only %1 is filled in here; {view} stays in the pattern for the exporter to replace with each
  // view's number.
  const QString pattern = QDir(folder).filePath(QString("%1-{view}.png").arg(picture.name));
  const bool views = picture.control != Control::Picture1;
  QProcess exporter;
  exporter.start(VELMORA_EXPORT_PROGRAM,
                 {"picture", picture.name, "--circuit", cx ? "cx" : "cz", "--marked",
                  QString::number(marked), "--view", views ? "all" : "0", "--format", "png",
                  "--scale", QString::number(ratio), "--output", pattern});
  // These checks do not stop the test. If a PNG is missing, its image loads as null and Differing
  // reports -1 for it.
  EXPECT_TRUE(exporter.waitForFinished(60000));
  EXPECT_EQ(exporter.exitCode(), 0) << exporter.readAllStandardError().toStdString();
  std::vector<QImage> images;
  for (int view = 0; view < (views ? CircuitOf(cx ? 1 : 0).views : 1); ++view) {
    // QString::replace changes the string in place, so each view starts from a fresh copy of the
    // pattern.
    QString file = pattern;
    images.push_back(QImage(file.replace("{view}", QString::number(view))));
  }
  return images;
}

// The pixels that differ, or -1 when the sizes do.
long Differing(const RasterPicture& drawn, const QImage& exported) {
  // RGB32 holds each pixel in 32 bits, which is what lets a scan line be read as QRgb below.
  const QImage image = exported.convertToFormat(QImage::Format_RGB32);
  if (image.width() != drawn.width || image.height() != drawn.height) return -1;
  long differing = 0;
  for (int y = 0; y < drawn.height; ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < drawn.width; ++x) {
      // Only the exported pixel has its top byte forced to opaque, so a drawn pixel must carry
      // alpha 0xff itself to match.
      if ((row[x] | 0xff000000u) != drawn.pixels[static_cast<std::size_t>(y) * drawn.width + x])
        ++differing;
    }
  }
  return differing;
}

class RasterExportTest : public ::testing::TestWithParam<double> {};

TEST_P(RasterExportTest, EveryRunsPicturesAreTheExportersPixels) {
  const double ratio = GetParam();
  long stripPixels = 0, stripDiffering = 0;
  for (const bool cx : {false, true}) {
    for (int marked = 0; marked < 8; ++marked) {
      // A new folder for each run, since the file names repeat and an old PNG could otherwise
      // stand in for one that was not written.
      QTemporaryDir folder;
      ASSERT_TRUE(folder.isValid());
      FormState form = AfterRun(cx, marked);
      std::vector<std::vector<QImage>> exported;
      for (const Picture& picture : kPictures) {
        exported.push_back(Exported(picture, cx, marked, ratio, folder.path()));
      }
      for (std::size_t view = 0; view < exported[0].size(); ++view) {
        for (std::size_t p = 0; p < std::size(kPictures); ++p) {
          // Its list holds a single image, so a later view would index past the end.
          if (p == 1 && view > 0) continue;  // the marked state has no views
          const RasterPicture drawn = Draw(form, kPictures[p], ratio);
          const long differing = Differing(drawn, exported[p][view]);
          EXPECT_EQ(differing, 0) << kPictures[p].name << (cx ? " cx" : " cz") << " marked "
                                  << marked << " view " << view << " at " << ratio;
          if (p == 0) {
            stripPixels += static_cast<long>(drawn.pixels.size());
            stripDiffering += differing;
          }
        }
        // Steps the window to the next view only after this view's pictures are compared, keeping
        // it level with the index into the exported images.
        form.Click(Control::Command15);
      }
    }
  }
  RecordProperty("stripPixelsDiffering", std::to_string(stripDiffering));
  // Fails if the loops compared no strip pixels at all.
  EXPECT_GT(stripPixels, 0);
}

INSTANTIATE_TEST_SUITE_P(Ratios, RasterExportTest, ::testing::Values(1.0, 1.25, 1.5, 2.0),
                         [](const auto& info) {
                           // Test names may not contain a dot, so 1.25 becomes Ratio125.
                           return "Ratio" + std::to_string(static_cast<int>(info.param * 100));
                         });

}  // namespace
}  // namespace velmora
