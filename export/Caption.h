// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include "draw/SvgWriter.h"

namespace velmora {

// One caption line under a picture, in a band of its own: the picture stays at the top left as
// it is drawn, and the canvas widens when the line is wider than the picture, so that no word
// is cut. Needs a GUI application for the font.
struct CaptionLayout {
  QSize canvas;       // the picture and the band under it, in logical pixels
  int pictureHeight;  // where the band starts
};

CaptionLayout LayOutCaption(QSize picture, const QString& label);

// The caption on an image of the canvas at scale device pixels per logical pixel.
void DrawCaption(QImage& image, const CaptionLayout& layout, const QString& label, double scale);

// The characters of label that the caption's font cannot draw, each once; empty when it can
// draw them all.
QString CaptionCharactersWithoutFont(const QString& label);

// The caption as one text element.
void WriteCaption(SvgWriter& svg, const CaptionLayout& layout, const QString& label);

}  // namespace velmora
