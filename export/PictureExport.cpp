// SPDX-License-Identifier: Apache-2.0
#include "export/PictureExport.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "draw/DisplayList.h"
#include "draw/MarkedState.h"
#include "draw/PictureBoxes.h"
#include "draw/SvgWriter.h"
#include "draw/ViewArrows.h"
#include "draw/WorldStrip.h"
#include "export/Caption.h"
#include "export/HandoutText.h"
#include "export/Output.h"
#include "export/ViewPattern.h"
#include "render/PictureImage.h"
#include "render/QPainterSurface.h"
#include "sim/CxCircuit.h"
#include "sim/CzCircuit.h"
#include "text/TerminalMessages.h"

namespace velmora {

namespace {

// Draws a picture of a run and turns it into the bytes of an SVG or PNG file. DrawPicture records
// the drawing in a display list; PictureSvg replays that list as vectors and PicturePng paints it
// into an image, both from the same inside size, with the caption, if there is one, added last.
// WritePicture drives this for one view or for all of them and passes the bytes to WriteOutput.
// Sizes here are in pixels while the list's coordinates are in twips, so kTwipsPerPixel converts
// between them.
const PictureBoxLayout& BoxOf(ExportRequest::Picture picture) {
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
  // Each circuit has a view argument of its own: the requested view goes into that of the chosen
  // circuit, the other stays 0, and the other circuit's world codes are left empty.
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

std::string PictureSvg(ExportRequest::Picture picture, const DisplayList& list,
                       const QString& label, bool trim) {
  const PictureBoxLayout box = BoxOf(picture);
  // The inside of the box, as the PNG.
  const QSize inside = trim ? DrawnInside(picture, list) : PictureInside(picture);
  const std::optional<CaptionLayout> caption =
      label.isEmpty() ? std::nullopt : std::optional(LayOutCaption(inside, label));
  const QSize canvas = caption ? caption->canvas : inside;
  std::string text;
  SvgWriter svg(text, canvas.width() * kTwipsPerPixel, canvas.height() * kTwipsPerPixel,
                BackgroundOf(box));
  Replay(list.Ops(), svg);
  if (caption) WriteCaption(svg, *caption, label);
  svg.Finish();
  return text;
}

// The box's size counts its frame, so the frame's width comes off twice in each direction, once
// per side.
QSize PictureInside(ExportRequest::Picture picture) {
  const PictureBoxLayout box = BoxOf(picture);
  return {box.widthTwips / kTwipsPerPixel - 2 * kPictureFramePixels,
          box.heightTwips / kTwipsPerPixel - 2 * kPictureFramePixels};
}

// Measures the extent of the strokes but returns only a size: the drawing is not shifted, so
// trimming cuts at the right and at the bottom and leaves the left and top margins as drawn.
QSize DrawnInside(ExportRequest::Picture picture, const DisplayList& list) {
  const QSize inside = PictureInside(picture);
  // The extremes start reversed, left and top at the far edges and right and bottom at 0, so that
  // a stroke inside the box replaces them.
  double left = inside.width() * kTwipsPerPixel, top = inside.height() * kTwipsPerPixel;
  double right = 0, bottom = 0;
  for (const DrawOp& op : list.Ops()) {
    if (op.kind == DrawOp::Kind::Clear || op.kind == DrawOp::Kind::FillStyle) continue;
    // A circle's (x2) is its radius.
    const bool circle = op.kind == DrawOp::Kind::Circle;
    const double x1 = circle ? op.x1 - op.x2 : std::min(op.x1, op.x2);
    const double x2 = circle ? op.x1 + op.x2 : std::max(op.x1, op.x2);
    const double y1 = circle ? op.y1 - op.x2 : std::min(op.y1, op.y2);
    const double y2 = circle ? op.y1 + op.x2 : std::max(op.y1, op.y2);
    left = std::min(left, x1);
    top = std::min(top, y1);
    right = std::max(right, x2);
    bottom = std::max(bottom, y2);
  }
  // With nothing drawn to the right of and below the origin there is no extent to trim to, so the
  // full size is kept.
  if (right <= 0 || bottom <= 0) return inside;
  // The pixel of the last stroke, and the margin the drawing keeps on the left and at the top
  // again on the right and at the bottom.
  const auto pixel = [](double twips) {
    return static_cast<int>(std::floor(std::max(0.0, twips) / kTwipsPerPixel));
  };
  // If a pixel were 15 twips, a drawing from 120 to 1490 across would run from pixel 8 to pixel 99
  // and give 99 + 1 + 8 = 108 pixels. The minimum keeps trimming from making the picture larger
  // than the box's inside.
  return {std::min(inside.width(), pixel(right) + 1 + pixel(left)),
          std::min(inside.height(), pixel(bottom) + 1 + pixel(top))};
}

QColor PictureBackground(ExportRequest::Picture picture) {
  return ToQColor(BackgroundOf(BoxOf(picture)));
}

// The inside of the box, at scale device pixels per logical pixel, as the window paints it.
std::optional<std::string> PicturePng(ExportRequest::Picture picture, const DisplayList& list,
                                      double scale, const QString& label, bool trim) {
  const QSize inside = trim ? DrawnInside(picture, list) : PictureInside(picture);
  const QColor background = PictureBackground(picture);
  QImage image = RenderPicture(list.Ops(), background, inside, scale);
  if (image.isNull()) return std::nullopt;
  if (!label.isEmpty()) {
    const CaptionLayout caption = LayOutCaption(inside, label);
    QImage canvas(DeviceSize(caption.canvas, scale), QImage::Format_RGB32);
    if (canvas.isNull()) return std::nullopt;
    // A new QImage holds undefined pixels, so the background is filled in before the picture and
    // shows wherever the picture does not reach.
    canvas.fill(background);
    {
      // The inner block ends this painter before DrawCaption gets the same image, since Qt allows
      // one active painter per image.
      QPainter painter(&canvas);
      painter.drawImage(0, 0, image);
    }
    DrawCaption(canvas, caption, label, scale);
    image = std::move(canvas);
  }
  // An inch is 96 logical pixels and 0.0254 metres: scale 1 gives 3780 and scale 2 gives 7559, so
  // a finer picture keeps its printed size.
  const int dotsPerMetre = static_cast<int>(std::lround(96 * scale / 0.0254));
  image.setDotsPerMeterX(dotsPerMetre);
  image.setDotsPerMeterY(dotsPerMetre);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, "PNG")) return std::nullopt;
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// An empty result means no caption, which is how PictureSvg and PicturePng read it. The marked
// state's picture belongs to no single view, so its label names only the run.
QString PictureCaption(const ExportRequest& request) {
  QString label;
  if (request.label) {
    // The language asked for, else the desktop's, as the handout's.
    const Language language = HandoutLanguageOf(request);
    label = request.picture == ExportRequest::Picture::Marked
                ? RunLabel(request.circuit, request.marked, language)
                : ViewLabel(request.circuit, request.marked, request.view, language);
  }
  return label;
}

namespace {

// The requested picture's file, or nothing when the image cannot be made.
std::optional<std::string> PictureBytes(const ExportRequest& request) {
  const DisplayList list = DrawPicture(request);
  const QString label = PictureCaption(request);
  if (request.format == ExportRequest::Format::Svg)
    return PictureSvg(request.picture, list, label, request.trim);
  // Only this branch can come back empty, which is why the messages in WritePicture speak of a
  // PNG.
  return PicturePng(request.picture, list, request.scale, label, request.trim);
}

}  // namespace

int WritePicture(const ExportRequest& request, std::ostream& out, std::ostream& err,
                 const Translator& words) {
  if (!request.allViews) {
    const auto bytes = PictureBytes(request);
    if (!bytes) {
      SayProblem(err, CannotMakePng(words));
      return kExportNotWritten;
    }
    return WriteOutput(*bytes, request.output, out, err, words);
  }
  // Every picture made before the first is written; each file is then replaced whole or not at
  // all, and the first that cannot be written ends the run.
  const int views = CircuitOf(request.circuit).views;
  std::vector<std::pair<std::string, std::string>> files;
  for (int view = 0; view < views; ++view) {
    ExportRequest one = request;
    one.allViews = false;
    one.view = static_cast<Integer>(view);
    const auto bytes = PictureBytes(one);
    if (!bytes) {
      SayProblem(err, CannotMakePngOfView(words, view));
      return kExportNotWritten;
    }
    files.emplace_back(OutputForView(request.output, view), *bytes);
  }
  for (std::size_t view = 0; view < files.size(); ++view) {
    const auto& [output, bytes] = files[view];
    if (const int status = WriteOutput(bytes, output, out, err, words); status != kExportDone) {
      // The index is also the number of files already written: a failure at index 3 of 4 leaves
      // the files of views 0 to 2 in place. The line about them is left out when its text is
      // empty.
      if (const auto written = WrittenViews(words, static_cast<int>(view), views); !written.empty())
        SayProblem(err, written);
      return status;
    }
  }
  return kExportDone;
}

}  // namespace velmora
