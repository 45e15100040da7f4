// SPDX-License-Identifier: Apache-2.0
// Reads an SVG of SvgWriter back and requires it to be the drawing operations it was written
// from: a well-formed document of one element per operation, each number reading back as the
// very double that was drawn.
#pragma once

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "Require.h"
#include "draw/DisplayList.h"
#include "draw/SvgWriter.h"

namespace velmora::fuzz {

using Attributes = std::map<std::string, std::string, std::less<>>;

// One element, "<name a="v" .../>", as this writer spells it: one a line.
inline std::string ReadElement(std::string_view line, Attributes& attributes) {
  Require(line.starts_with("<") && line.ends_with("/>"), "an element is one line, closed");
  // Drops three characters, the "<" in front and the "/>" behind.
  line = line.substr(1, line.size() - 3);
  const std::size_t nameEnd = line.find(' ');
  const std::string name(line.substr(0, nameEnd));
  attributes.clear();
  // Each round starts on the blank before an attribute. Without a blank in the line, nameEnd is
  // npos: the whole line is the name and the loop does not run.
  for (std::size_t at = nameEnd; at != std::string_view::npos && at < line.size();) {
    Require(line[at] == ' ', "attributes one blank apart");
    const std::size_t equals = line.find("=\"", at);
    Require(equals != std::string_view::npos, "an attribute has a quoted value");
    const std::size_t close = line.find('"', equals + 2);
    Require(close != std::string_view::npos, "an attribute's value is closed");
    const std::string key(line.substr(at + 1, equals - at - 1));
    // emplace keeps the first value and reports false for a key already there, which is how a
    // repeated attribute is caught.
    Require(attributes.emplace(key, line.substr(equals + 2, close - equals - 2)).second,
            "no attribute twice");
    at = close + 1;
  }
  return name;
}

// Reads an attribute without regard to the locale. Callers compare the result with ==, so the text
// must give back the exact double and not just a close one.
inline double Number(const Attributes& attributes, std::string_view name) {
  const auto found = attributes.find(name);
  Require(found != attributes.end(), "every coordinate written");
  const std::string& text = found->second;
  double value = NAN;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops quietly at the first character it cannot use, so "15px" is caught by the end
  // test; it also accepts "inf" and "nan", which isfinite turns away.
  Require(error == std::errc() && end == text.data() + text.size() && std::isfinite(value),
          "numbers are finite decimals");
  return value;
}

// The reference points into the map and is good only until ReadElement clears it for the next
// element.
inline const std::string& Value(const Attributes& attributes, std::string_view name) {
  const auto found = attributes.find(name);
  Require(found != attributes.end(), "every attribute written");
  return found->second;
}

// Crisp where the window puts the stroke on the pixel grid: axis-parallel segments and boxes.
inline void RequireStroke(const Attributes& a, Colour colour, bool crisp) {
  Require(Value(a, "stroke") == SvgColour(colour), "the stroke in the drawn colour");
  // The width is in view box units, which are twips; 15 of them make one pixel at 100 %.
  Require(Value(a, "stroke-width") == "15" && !a.contains("vector-effect"),
          "strokes one logical pixel wide, scaling with the picture");
  // Presence must equal crisp, so a stray attribute fails just as a missing one does. Value is
  // reached only when crisp is true, since it requires the attribute to exist.
  Require(a.contains("shape-rendering") == crisp &&
              (!crisp || Value(a, "shape-rendering") == "crispEdges"),
          "crisp edges exactly where the window's strokes are on the pixel grid");
}

// The whole document against the operations replayed onto the writer.
inline void RequireSvgOf(const std::string& svg, const std::vector<DrawOp>& ops, int widthTwips,
                         int heightTwips, Colour background) {
  std::vector<std::string_view> lines;
  std::string_view rest = svg;
  // The loop below takes only text up to a line break; without this test an unfinished last line
  // would go unchecked.
  Require(rest.ends_with("\n"), "the document ends with a line break");
  for (std::size_t end; (end = rest.find('\n')) != std::string_view::npos;
       rest = rest.substr(end + 1)) {
    // The lines are views into svg, not copies.
    lines.push_back(rest.substr(0, end));
  }
  // Three lines are a document without elements. The test also guards the fixed indices and back()
  // below.
  Require(lines.size() >= 3, "a header, the svg element and its end");
  Require(lines[0] == "<?xml version=\"1.0\" encoding=\"UTF-8\"?>", "the XML declaration");
  Require(lines[1] == "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
                          SvgNumber(static_cast<double>(widthTwips) / kTwipsPerPixel) +
                          "\" height=\"" +
                          SvgNumber(static_cast<double>(heightTwips) / kTwipsPerPixel) +
                          "\" viewBox=\"-0.1 -0.1 " + std::to_string(widthTwips) + " " +
                          std::to_string(heightTwips) + "\">",
          "the size in pixels, the view box in twips");
  Require(lines.back() == "</svg>", "the document ends with the svg element's end");

  // The first element follows the XML declaration and the svg element.
  std::size_t line = 2;
  // The fill style carries over from one operation to the next; a circle before any FillStyle
  // operation must be unfilled.
  int fillStyle = kFillTransparent;
  Attributes a;
  for (const DrawOp& op : ops) {
    // A fill style writes no element of its own, so it must not use up a line; it shows only in
    // later circles.
    if (op.kind == DrawOp::Kind::FillStyle) {
      fillStyle = op.fillStyle;
      continue;
    }
    // The last line is kept for "</svg>", so a missing element is reported here and the end tag is
    // not read as one.
    Require(line + 1 < lines.size(), "one element per drawing operation");
    const std::string name = ReadElement(lines[line++], a);
    switch (op.kind) {
      case DrawOp::Kind::Clear:
        // The rect repeats the origin and size of the view box, so it covers exactly what is
        // visible.
        Require(name == "rect" && a.size() == 5 && Value(a, "x") == "-0.1" &&
                    Value(a, "y") == "-0.1" && Number(a, "width") == widthTwips &&
                    Number(a, "height") == heightTwips && Value(a, "fill") == SvgColour(background),
                "a clear paints the whole box in the background");
        break;
      case DrawOp::Kind::Segment: {
        // A segment whose ends coincide counts as straight too.
        const bool straight = op.x1 == op.x2 || op.y1 == op.y2;
        // Six attributes are the four coordinates, stroke and stroke-width; a straight segment
        // adds stroke-linecap and shape-rendering. The exact count rejects any attribute not
        // checked by name.
        Require(name == "line" && a.size() == (straight ? 8u : 6u) && Number(a, "x1") == op.x1 &&
                    Number(a, "y1") == op.y1 && Number(a, "x2") == op.x2 &&
                    Number(a, "y2") == op.y2,
                "a segment is a line between its ends");
        Require(
            straight == (a.contains("stroke-linecap") && Value(a, "stroke-linecap") == "square"),
            "an axis-parallel segment covers both its ends");
        RequireStroke(a, op.colour, straight);
        break;
      }
      case DrawOp::Kind::OutlineBox:
      case DrawOp::Kind::FilledBox: {
        const bool filled = op.kind == DrawOp::Kind::FilledBox;
        // The two corners may come in any order: x1 = 300 and x2 = 100 must be written as x = 100
        // and width = 200.
        Require(name == "rect" && a.size() == 8 && Number(a, "x") == std::min(op.x1, op.x2) &&
                    Number(a, "y") == std::min(op.y1, op.y2) &&
                    Number(a, "width") == std::abs(op.x2 - op.x1) &&
                    Number(a, "height") == std::abs(op.y2 - op.y1),
                "a box is a rect from its top left corner");
        Require(Value(a, "fill") == (filled ? SvgColour(op.colour) : "none"),
                "a filled box in its colour, an outline unfilled");
        RequireStroke(a, op.colour, true);
        break;
      }
      case DrawOp::Kind::Circle:
        // For a circle x2 holds the radius, not a second point.
        Require(name == "circle" && a.size() == 6 && Number(a, "cx") == op.x1 &&
                    Number(a, "cy") == op.y1 && Number(a, "r") == op.x2,
                "a circle round its centre");
        Require(Value(a, "fill") == (fillStyle == kFillSolid ? "#000000" : "none"),
                "filled black only while the fill style is solid");
        // A circle must not carry shape-rendering at all.
        RequireStroke(a, op.colour, false);
        break;
      case DrawOp::Kind::FillStyle:
        break;
    }
  }
  // Only the end tag may be left over: two drawn operations move line from 2 to 4, and the
  // document then has 5 lines.
  Require(line + 1 == lines.size(), "nothing but the operations' elements");
}

// The operations replayed onto an SvgWriter, read back.
inline void RequireSvgRoundTrip(const std::vector<DrawOp>& ops, int widthTwips, int heightTwips,
                                Colour background) {
  std::string text;
  SvgWriter svg(text, widthTwips, heightTwips, background);
  Replay(ops, svg);
  // The check wants "</svg>" as the last line, so the document has to be finished before it is
  // read.
  svg.Finish();
  RequireSvgOf(text, ops, widthTwips, heightTwips, background);
}

}  // namespace velmora::fuzz
