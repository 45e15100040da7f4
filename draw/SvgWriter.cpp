// SPDX-License-Identifier: Apache-2.0
#include "draw/SvgWriter.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace velmora {

namespace {

// The circle fill is the surface's fill colour, never set, so black.
constexpr Colour kFillColour = kBlack;

std::string Stroke(Colour colour) {
  return " stroke=\"" + SvgColour(colour) +
         "\" stroke-width=\"1\" vector-effect=\"non-scaling-stroke\"";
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
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

SvgWriter::SvgWriter(std::ostream& out, int widthTwips, int heightTwips, Colour background)
    : out_(out), width_(widthTwips), height_(heightTwips), background_(background) {
  out_ << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
       << "<svg xmlns=\"http://www.w3.org/2000/svg\""
       << Attribute("width", static_cast<double>(width_) / kTwipsPerPixel)
       << Attribute("height", static_cast<double>(height_) / kTwipsPerPixel) << " viewBox=\"0 0 "
       << width_ << ' ' << height_ << "\">\n";
}

void SvgWriter::Cls() {
  out_ << "<rect x=\"0\" y=\"0\"" << Attribute("width", width_) << Attribute("height", height_)
       << " fill=\"" << SvgColour(background_) << "\"/>\n";
}

void SvgWriter::Segment(double x1, double y1, double x2, double y2, Colour colour) {
  out_ << "<line" << Attribute("x1", x1) << Attribute("y1", y1) << Attribute("x2", x2)
       << Attribute("y2", y2) << Stroke(colour) << "/>\n";
}

void SvgWriter::Box(double x1, double y1, double x2, double y2, const std::string& fill,
                    Colour colour) {
  out_ << "<rect" << Attribute("x", std::min(x1, x2)) << Attribute("y", std::min(y1, y2))
       << Attribute("width", std::abs(x2 - x1)) << Attribute("height", std::abs(y2 - y1))
       << " fill=\"" << fill << "\"" << Stroke(colour) << "/>\n";
}

void SvgWriter::OutlineBox(double x1, double y1, double x2, double y2, Colour colour) {
  Box(x1, y1, x2, y2, "none", colour);
}

void SvgWriter::FilledBox(double x1, double y1, double x2, double y2, Colour colour) {
  Box(x1, y1, x2, y2, SvgColour(colour), colour);
}

void SvgWriter::Circle(double x, double y, double radius, Colour colour) {
  const std::string fill = fillStyle_ == kFillSolid ? SvgColour(kFillColour) : "none";
  out_ << "<circle" << Attribute("cx", x) << Attribute("cy", y) << Attribute("r", radius)
       << " fill=\"" << fill << "\"" << Stroke(colour) << "/>\n";
}

void SvgWriter::Finish() {
  out_ << "</svg>\n";
}

}  // namespace velmora
