// SPDX-License-Identifier: Apache-2.0
// raster/'s rules on small pictures: a stroke one logical pixel wide in whole device pixels at
// every ratio, nothing outside the picture, and the page's byte order the same ink.
#include <gtest/gtest.h>

#include <vector>

#include "draw/DisplayList.h"
#include "draw/MarkedState.h"
#include "raster/RasterSurface.h"

namespace velmora {
namespace {

constexpr Colour kRed = Rgb(200, 10, 0);

// How many pixels of a column are the colour.
int Inked(const RasterPicture& picture, int x, Pixel colour) {
  int inked = 0;
  for (int y = 0; y < picture.height; ++y)
    inked += picture.pixels[static_cast<std::size_t>(y) * picture.width + x] == colour;
  return inked;
}

TEST(RasterSurfaceTest, AWireIsTheRoundedRatioThickAlongItsLength) {
  // Wires at twips that fall at every fraction of a device pixel at 1.5: none thins to one.
  struct Case {
    double ratio;
    int thickness;
  } const cases[] = {{1, 1}, {1.25, 1}, {1.5, 2}, {1.75, 2}, {2, 2}, {2.5, 3}, {3, 3}};
  for (const Case& c : cases) {
    for (int y = 15; y <= 45; y += 5) {
      RecordingSurface list;
      list.Cls();
      list.Segment(0, y, 900, y, kRed);
      const RasterPicture picture =
          DrawPixels(list.Ops(), kWhite, 60, 8, c.ratio, PixelOrder::Argb);
      const Pixel red = RasterSurface::PixelOf(kRed, PixelOrder::Argb);
      for (int x = 0; x < picture.width; ++x) {
        ASSERT_EQ(Inked(picture, x, red), c.thickness)
            << "ratio " << c.ratio << " y " << y << " column " << x;
      }
    }
  }
}

// How many strokes a row of blue ink on white shows: the peaks of its ink's cover, a dip of
// more than 0.6 between two counting them apart (a light line between two copies shows as two).
int Strokes(const RasterPicture& picture, int y) {
  int strokes = 0;
  bool rising = true;
  double high = 0, low = 0;
  for (int x = 0; x < picture.width; ++x) {
    const Pixel pixel = picture.pixels[static_cast<std::size_t>(y) * picture.width + x];
    const double cover = (255.0 - ((pixel >> 16) & 0xff)) / 255;  // red goes as blue comes
    if (rising && cover > high) {
      high = cover;
    } else if (rising && cover < high - 0.6) {
      ++strokes;
      rising = false;
      low = cover;
    } else if (!rising && cover < low) {
      low = cover;
    } else if (!rising && cover > low + 0.6) {
      rising = true;
      high = cover;
    }
  }
  return strokes + (rising && high > 0.6);
}

TEST(RasterSurfaceTest, TheMarkedStatesDoubledArrowIsOneBoldArrowAtEveryRatio) {
  // The copy 17 twips over touches its arrow at ratio 1; at 99 % (F11 on a 1280 x 800 laptop),
  // 148 % (on a 1920 x 1080 projector), 145 % or 245 % it would fall apart: the shaft in two
  // hairlines, each barb striped. Every row of the arrow shows at most three strokes: the barbs
  // and the shaft.
  for (int percent = 50; percent <= 300; ++percent) {
    const double ratio = percent / 100.0;
    for (Integer marked = 0; marked < 8; ++marked) {
      RecordingSurface list;
      DrawMarkedState(list, marked);
      const RasterPicture picture = DrawPixels(list.Ops(), kWhite, 33, 72, ratio, PixelOrder::Argb);
      const double top = (marked & 1) == 0 ? 100 : 600;  // the doubled arrow's, in twips
      const bool down = ((marked >> ((marked & 1) == 0 ? 2 : 1)) & 1) != 0;
      const double barbsEnd = down ? top + 180 : top + 120;
      for (int y = static_cast<int>(top / 15 * ratio);
           y < static_cast<int>((top + 300) / 15 * ratio); ++y) {
        // The barbs' flat ends stand apart by the copy's shift, as at ratio 1.
        const double twips = (y + 0.5) / ratio * 15;
        if (twips > barbsEnd - 25 && twips < barbsEnd + 25) continue;
        ASSERT_LE(Strokes(picture, y), 3)
            << "ratio " << ratio << " marked state " << marked << " row " << y;
      }
    }
  }
}

TEST(RasterSurfaceTest, NothingIsDrawnOutsideThePicture) {
  RecordingSurface list;
  list.Cls();
  list.Segment(-300, -300, 3000, 2000, kRed);  // slanted, far past every edge
  list.FilledBox(100, 100, 3000, 3000, kBlue);
  list.Circle(150, 150, 600, kBlack);
  const int width = 20, height = 10;
  std::vector<Pixel> pixels(40 * 30, 0x12345678u);
  const PixelImage image{pixels.data(), 40, 30, 40};
  for (double ratio : {1.0, 1.5}) {
    RasterSurface surface(image, kWhite, width, height, ratio, PixelOrder::Argb);
    Replay(list.Ops(), surface);
    const int right = ratio == 1 ? 20 : 30, bottom = ratio == 1 ? 10 : 15;
    for (int y = 0; y < 30; ++y) {
      for (int x = 0; x < 40; ++x) {
        if (x >= right || y >= bottom)
          ASSERT_EQ(pixels[y * 40 + x], 0x12345678u) << x << "," << y;
        else
          ASSERT_NE(pixels[y * 40 + x], 0x12345678u) << x << "," << y;
      }
    }
  }
}

TEST(RasterSurfaceTest, TheCanvasOrderIsTheSameInkWithRedAndBlueSwapped) {
  RecordingSurface list;
  list.Cls();
  list.Segment(20, 30, 600, 400, kRed);  // antialiased edges mix every channel
  list.SetFillStyle(kFillSolid);
  list.Circle(300, 200, 90, kBlue);
  list.OutlineBox(15, 15, 700, 500, Rgb(1, 128, 254));
  for (double ratio : {1.0, 1.25, 1.5, 2.0}) {
    const RasterPicture argb = DrawPixels(list.Ops(), kLightGrey, 50, 40, ratio, PixelOrder::Argb);
    const RasterPicture rgba = DrawPixels(list.Ops(), kLightGrey, 50, 40, ratio, PixelOrder::Rgba);
    ASSERT_EQ(argb.pixels.size(), rgba.pixels.size());
    for (std::size_t i = 0; i < argb.pixels.size(); ++i) {
      const Pixel p = argb.pixels[i];
      const Pixel swapped = (p & 0xff00ff00u) | (p >> 16 & 0xffu) | (p & 0xffu) << 16;
      ASSERT_EQ(rgba.pixels[i], swapped) << "pixel " << i << " at " << ratio;
    }
  }
}

}  // namespace
}  // namespace velmora
