// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QColor>
#include <QSize>
#include <QString>
#include <optional>
#include <ostream>
#include <string>

#include "draw/DisplayList.h"
#include "export/ExportRequest.h"
#include "text/Phrase.h"

namespace velmora {

// Draws the requested picture and writes it to the file request.output names, or to out when
// that is "-". Problems go to err, in words. Returns the exit status.
int WritePicture(const ExportRequest& request, std::ostream& out, std::ostream& err,
                 const Translator& words = Untranslated);

// The caption line of the requested picture: empty without --label.
QString PictureCaption(const ExportRequest& request);

// What the picture box of that kind shows after a run, drawn as the window draws it.
DisplayList DrawPicture(const ExportRequest& request);

// The SVG and PNG files of a picture box of that kind showing list: the one writer of each
// format, for velmora-export and the window alike. The PNG has scale device pixels per logical
// pixel; no value when the image cannot be made. A label adds its caption line under the
// picture (which needs a GUI application, for the font). Trimmed, the picture is only its
// drawn part: the box's empty right and bottom left out.
std::string PictureSvg(ExportRequest::Picture picture, const DisplayList& list,
                       const QString& label = QString(), bool trim = false);
std::optional<std::string> PicturePng(ExportRequest::Picture picture, const DisplayList& list,
                                      double scale, const QString& label = QString(),
                                      bool trim = false);

// The inside of a picture box of that kind, in logical pixels, and the background it shows.
QSize PictureInside(ExportRequest::Picture picture);
QColor PictureBackground(ExportRequest::Picture picture);
// The part of the inside that list draws on: from the top-left corner as far right and down as
// the drawing reaches, with the margin it keeps on the left and at the top there too.
QSize DrawnInside(ExportRequest::Picture picture, const DisplayList& list);

}  // namespace velmora
