// SPDX-License-Identifier: Apache-2.0
#include "draw/SvgWriter.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "draw/ShortestDecimal.h"

namespace velmora {

namespace {

// The window puts a stroke on the pixel its point falls in, the pixel after an edge for a point
// on it. A stroke centred on such a point covers two half pixels, and a crisp renderer takes the
// one before; the view box starts this far up and left of the origin, so that it takes the
// window's. Far less than any step between the drawing's coordinates.
constexpr double kEdgeNudge = 0.1;

// The circle fill is the surface's fill colour, never set, so black.
constexpr Colour kFillColour = kBlack;

// One logical pixel, as the window strokes it. Axis-parallel strokes and box edges sit on the
// pixel grid there, so renderers are asked for crisp edges on them; slanted strokes and circles
// stay antialiased.
std::string Stroke(Colour colour, bool crisp) {
  return " stroke=\"" + SvgColour(colour) + "\" stroke-width=\"" + std::to_string(kTwipsPerPixel) +
         "\"" + (crisp ? " shape-rendering=\"crispEdges\"" : "");
}

std::string Attribute(const char* name, double value) {
  return std::string(" ") + name + "=\"" + SvgNumber(value) + "\"";
}

}  // namespace

std::string SvgColour(Colour colour) {
  constexpr char kDigits[] = "0123456789abcdef";
  std::string text = "#";
  for (int channel : {RedOf(colour), GreenOf(colour), BlueOf(colour)}) {
    text += kDigits[channel >> 4];
    text += kDigits[channel & 0xF];
  }
  return text;
}

std::string SvgNumber(double value) {
#if defined(__cpp_lib_to_chars)
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
#else
  return ShortestDecimal(value);
#endif
}

SvgWriter::SvgWriter(std::string& out, int widthTwips, int heightTwips, Colour background)
    : out_(out), width_(widthTwips), height_(heightTwips), background_(background) {
  out_ += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\"";
  out_ += Attribute("width", static_cast<double>(width_) / kTwipsPerPixel);
  out_ += Attribute("height", static_cast<double>(height_) / kTwipsPerPixel);
  out_ += " viewBox=\"" + SvgNumber(-kEdgeNudge) + ' ' + SvgNumber(-kEdgeNudge) + ' ' +
          std::to_string(width_) + ' ' + std::to_string(height_) + "\">\n";
}

void SvgWriter::Cls() {
  out_ += "<rect" + Attribute("x", -kEdgeNudge) + Attribute("y", -kEdgeNudge) +
          Attribute("width", width_) + Attribute("height", height_) + " fill=\"" +
          SvgColour(background_) + "\"/>\n";
}

void SvgWriter::Segment(double x1, double y1, double x2, double y2, Colour colour) {
  out_ += "<line" + Attribute("x1", x1) + Attribute("y1", y1) + Attribute("x2", x2) +
          Attribute("y2", y2);
  // An axis-parallel stroke covers the pixels of both its ends in the window, square caps here;
  // a slanted one runs between them.
  if (x1 == x2 || y1 == y2) {
    out_ += Stroke(colour, true) + " stroke-linecap=\"square\"/>\n";
  } else {
    out_ += Stroke(colour, false) + "/>\n";
  }
}

void SvgWriter::Box(double x1, double y1, double x2, double y2, const std::string& fill,
                    Colour colour) {
  out_ += "<rect" + Attribute("x", std::min(x1, x2)) + Attribute("y", std::min(y1, y2)) +
          Attribute("width", std::abs(x2 - x1)) + Attribute("height", std::abs(y2 - y1)) +
          " fill=\"" + fill + "\"" + Stroke(colour, true) + "/>\n";
}

void SvgWriter::OutlineBox(double x1, double y1, double x2, double y2, Colour colour) {
  Box(x1, y1, x2, y2, "none", colour);
}

void SvgWriter::FilledBox(double x1, double y1, double x2, double y2, Colour colour) {
  Box(x1, y1, x2, y2, SvgColour(colour), colour);
}

void SvgWriter::Circle(double x, double y, double radius, Colour colour) {
  const std::string fill = fillStyle_ == kFillSolid ? SvgColour(kFillColour) : "none";
  out_ += "<circle" + Attribute("cx", x) + Attribute("cy", y) + Attribute("r", radius) +
          " fill=\"" + fill + "\"" + Stroke(colour, false) + "/>\n";
}

std::string XmlEscaped(const std::string& text) {
  std::string escaped;
  for (char c : text) {
    switch (c) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case '"':
        escaped += "&quot;";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

void SvgWriter::Text(double x, double y, double fontSize, const std::string& utf8) {
  out_ += "<text" + Attribute("x", x) + Attribute("y", y) + " font-family=\"sans-serif\"" +
          Attribute("font-size", fontSize) + " fill=\"" + SvgColour(kBlack) + "\">" +
          XmlEscaped(utf8) + "</text>\n";
}

void SvgWriter::Finish() {
  out_ += "</svg>\n";
}

}  // namespace velmora
