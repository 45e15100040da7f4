// SPDX-License-Identifier: Apache-2.0
#include "export/PictureExport.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <cmath>
#include <sstream>
#include <string>

#include "draw/DisplayList.h"
#include "draw/MarkedState.h"
#include "draw/PictureBoxes.h"
#include "draw/SvgWriter.h"
#include "draw/ViewArrows.h"
#include "draw/WorldStrip.h"
#include "export/Output.h"
#include "render/PictureImage.h"
#include "render/QPainterSurface.h"
#include "sim/CxCircuit.h"
#include "sim/CzCircuit.h"

namespace velmora {

namespace {

constexpr int kFramePixels = 1;  // the picture box's frame, on each side

const PictureBoxSpec& BoxOf(ExportRequest::Picture picture) {
  switch (picture) {
    case ExportRequest::Picture::Strip:
      return kStripBox;
    case ExportRequest::Picture::Marked:
      return kMarkedBox;
    case ExportRequest::Picture::View:
      return kViewBox;
  }
  return kStripBox;
}

// The strip as the window shows it after a run stepped to the requested view.
void DrawStripAfterRun(DisplayList& canvas, const ExportRequest& request) {
  WorldStripState strip;
  if (request.circuit == ExportRequest::Circuit::Cz) {
    DrawWorldStrip(canvas, strip, 0, request.view, 0, CzWorldsFor(request.marked), CxWorldCodes{});
  } else {
    DrawWorldStrip(canvas, strip, 1, 0, request.view, CzWorldCodes{}, CxWorldsFor(request.marked));
  }
}

}  // namespace

DisplayList DrawPicture(const ExportRequest& request) {
  DisplayList canvas;
  switch (request.picture) {
    case ExportRequest::Picture::Strip:
      DrawStripAfterRun(canvas, request);
      break;
    case ExportRequest::Picture::Marked:
      DrawMarkedState(canvas, request.marked);
      break;
    case ExportRequest::Picture::View:
      if (request.circuit == ExportRequest::Circuit::Cz) {
        DrawCzCircuitView(canvas, request.view);
      } else {
        ShowCxCircuitView(canvas, request.view);
      }
      break;
  }
  return canvas;
}

std::string PictureSvg(ExportRequest::Picture picture, const DisplayList& list) {
  const PictureBoxSpec box = BoxOf(picture);
  constexpr int kFrameTwips = kFramePixels * kTwipsPerPixel;
  std::ostringstream text;
  // The inside of the box, as the PNG.
  SvgWriter svg(text, box.widthTwips - 2 * kFrameTwips, box.heightTwips - 2 * kFrameTwips,
                BackgroundOf(box));
  Replay(list.Ops(), svg);
  svg.Finish();
  return text.str();
}

QSize PictureInside(ExportRequest::Picture picture) {
  const PictureBoxSpec box = BoxOf(picture);
  return {box.widthTwips / kTwipsPerPixel - 2 * kFramePixels,
          box.heightTwips / kTwipsPerPixel - 2 * kFramePixels};
}

QColor PictureBackground(ExportRequest::Picture picture) {
  return ToQColor(BackgroundOf(BoxOf(picture)));
}

// The inside of the box, at scale device pixels per logical pixel, as the window paints it.
std::optional<std::string> PicturePng(ExportRequest::Picture picture, const DisplayList& list,
                                      double scale) {
  QImage image =
      RenderPicture(list.Ops(), PictureBackground(picture), PictureInside(picture), scale);
  if (image.isNull()) return std::nullopt;
  const int dotsPerMetre = static_cast<int>(std::lround(96 * scale / 0.0254));
  image.setDotsPerMeterX(dotsPerMetre);
  image.setDotsPerMeterY(dotsPerMetre);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, "PNG")) return std::nullopt;
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

int WritePicture(const ExportRequest& request, std::ostream& out, std::ostream& err) {
  const DisplayList list = DrawPicture(request);
  std::string bytes;
  if (request.format == ExportRequest::Format::Svg) {
    bytes = PictureSvg(request.picture, list);
  } else if (auto png = PicturePng(request.picture, list, request.scale)) {
    bytes = std::move(*png);
  } else {
    err << "velmora-export: cannot make the PNG image\n";
    return kExportNotWritten;
  }
  return WriteOutput(bytes, request.output, out, err);
}

}  // namespace velmora
