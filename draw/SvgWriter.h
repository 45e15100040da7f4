// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <string>

#include "draw/Surface.h"

namespace velmora {

// A surface that writes SVG: the view box in twips, the size in logical pixels (15 twips each),
// one element per drawing operation in drawing order. Strokes are one logical pixel wide and
// scale with the picture, centred on the operation's coordinates: the window puts a stroke on the
// pixel its point falls in, which lies there on average. A clear paints the whole picture in its
// background colour.
class SvgWriter : public Surface {
 public:
  // Appends the opening of the document to out; Finish appends its end.
  SvgWriter(std::string& out, int widthTwips, int heightTwips, Colour background);

  void Cls() override;
  void Segment(double x1, double y1, double x2, double y2, Colour colour) override;
  void OutlineBox(double x1, double y1, double x2, double y2, Colour colour) override;
  void FilledBox(double x1, double y1, double x2, double y2, Colour colour) override;
  void Circle(double x, double y, double radius, Colour colour) override;
  void SetFillStyle(int fillStyle) override { fillStyle_ = fillStyle; }

  // A line of text in the default sans-serif family, its baseline starting at (x, y); utf8 is
  // escaped for XML.
  void Text(double x, double y, double fontSize, const std::string& utf8);

  void Finish();

 private:
  void Box(double x1, double y1, double x2, double y2, const std::string& fill, Colour colour);

  std::string& out_;
  int width_;
  int height_;
  Colour background_;
  int fillStyle_ = kFillTransparent;
};

// Text with &, <, > and " escaped, for an element's content or an attribute.
std::string XmlEscaped(const std::string& text);

// "#rrggbb".
std::string SvgColour(Colour colour);

// The shortest decimal that reads back as the same double.
std::string SvgNumber(double value);

}  // namespace velmora
