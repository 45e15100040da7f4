// SPDX-License-Identifier: Apache-2.0
// velmora-export picture run as a process: the SVG read back element by element against the
// drawing the window makes, and the PNG's size and pixels.
#include <gtest/gtest.h>

#include "RunProgram.h"

#include <QImage>
#include <charconv>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "draw/DisplayList.h"
#include "draw/MarkedState.h"
#include "draw/SvgWriter.h"
#include "draw/ViewArrows.h"
#include "draw/WorldStrip.h"
#include "sim/CxCircuit.h"
#include "sim/CzCircuit.h"
#include "tools/ExportArguments.h"

namespace velmora {
namespace {

using testing::Outcome;
using testing::ReadFile;
using testing::RunExportProgram;

using Kind = DrawOp::Kind;

// Takes the arguments without the command's name, which has to come first, before the kind of
// picture.
Outcome RunPicture(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), "picture");
  return RunExportProgram(std::move(arguments));
}

// The drawing operations that leave a mark, as the window draws them.
std::vector<DrawOp> Expected(const std::string& picture, const std::string& circuit, int marked,
                             int view) {
  // Replays the drawing through the functions the window uses, so a change to the drawing changes
  // the expectation with it and only the export's translation is under test.
  DisplayList list;
  const bool cz = circuit == "cz";
  if (picture == "strip") {
    // Only the chosen circuit's codes are worked out; the other set stays at its default and is
    // passed along because DrawWorldStrip takes both.
    const CzWorldCodes czWorldCodes =
        cz ? CzWorldsFor(static_cast<Integer>(marked)) : CzWorldCodes{};
    const CxWorldCodes cxWorldCodes =
        cz ? CxWorldCodes{} : CxWorldsFor(static_cast<Integer>(marked));
    WorldStripState strip;
    // The view goes in the chosen circuit's place and the other place gets 0, so for CX view 15
    // the arguments are 1, 0, 15.
    DrawWorldStrip(list, strip, cz ? 0 : 1, static_cast<Integer>(cz ? view : 0),
                   static_cast<Integer>(cz ? 0 : view), czWorldCodes, cxWorldCodes);
  } else if (picture == "marked") {
    DrawMarkedState(list, static_cast<Integer>(marked));
  } else if (cz) {
    DrawCzCircuitView(list, static_cast<Integer>(view));
  } else {
    ShowCxCircuitView(list, static_cast<Integer>(view));
  }
  std::vector<DrawOp> marks;
  for (const DrawOp& op : list.Ops()) {
    // A fill style has no element of its own in the SVG. Left in the list, it would shift every
    // later index against the elements read back.
    if (op.kind != Kind::FillStyle) marks.push_back(op);
  }
  return marks;
}

// Reads a whole attribute as a double. Text left over after the number, as in "12px", is a
// failure.
double Number(const std::map<std::string, std::string>& attributes, const std::string& name) {
  const auto found = attributes.find(name);
  if (found == attributes.end()) {
    ADD_FAILURE() << "no " << name;
    // NaN equals nothing, itself included, so comparisons made with a missing number fail as well.
    return NAN;
  }
  double value = NAN;
  const std::string& text = found->second;
  // from_chars takes a decimal point whatever the locale, and shows where it stopped, which the
  // next check uses.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  EXPECT_TRUE(error == std::errc() && end == text.data() + text.size()) << text;
  return value;
}

Colour ColourOf(const std::string& text) {
  EXPECT_EQ(text.size(), 7u) << text;
  // Skips the # and splits the six hex digits: "#0000c8" is 200, so red and green are 0 and blue
  // is 200.
  const unsigned rgb = std::stoul(text.substr(1), nullptr, 16);
  return Rgb((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

// An SVG turned back into drawing operations, so that it can be compared field by field with the
// list the window draws from.
struct ReadSvg {
  std::map<std::string, std::string> root;  // the svg element's attributes
  std::vector<DrawOp> ops;                  // one per element after it, the clear first
  int pixelStrokes = 0;                     // elements stroked one logical pixel wide
};

// The attributes of one element's text, name="value" pairs.
std::map<std::string, std::string> Attributes(const std::string& text) {
  std::map<std::string, std::string> a;
  for (std::size_t at = text.find('='); at != std::string::npos; at = text.find('=', at + 1)) {
    // The name runs from the last space before the equals sign: in 'line x1="60"' the element's
    // own name is passed over and x1 is kept.
    const std::size_t nameStart = text.rfind(' ', at) + 1;
    const std::size_t valueEnd = text.find('"', at + 2);
    // Stops at the first thing that isn't a complete quoted value and keeps the pairs read so far.
    if (text[at + 1] != '"' || valueEnd == std::string::npos) break;
    a[text.substr(nameStart, at - nameStart)] = text.substr(at + 2, valueEnd - at - 2);
    // Goes on from the closing quote, so an equals sign inside a value isn't mistaken for the
    // start of another pair.
    at = valueEnd;
  }
  return a;
}

// Reads back the elements this program writes, one per line.
ReadSvg Parse(const std::string& svg) {
  ReadSvg result;
  for (std::size_t open = svg.find('<'); open != std::string::npos;
       open = svg.find('<', open + 1)) {
    // The first > ends the element, so this reader relies on no attribute value containing one.
    const std::size_t close = svg.find('>', open);
    if (close == std::string::npos) break;
    const std::string element = svg.substr(open + 1, close - open - 1);
    // Leaves out the XML declaration and closing tags, which draw nothing.
    if (element.empty() || element[0] == '?' || element[0] == '/') continue;
    const std::string name = element.substr(0, element.find_first_of(" /"));
    std::map<std::string, std::string> a = Attributes(element);
    if (name == "svg") {
      result.root = a;
      continue;
    }
    // A pixel is 15 twips. A stroke with a vector-effect isn't counted, even at that width.
    result.pixelStrokes += a["stroke-width"] == "15" && !a.contains("vector-effect");
    DrawOp op;
    if (name == "line") {
      op = DrawOp::MakeSegment(Number(a, "x1"), Number(a, "y1"), Number(a, "x2"), Number(a, "y2"),
                               ColourOf(a["stroke"]));
    } else if (name == "circle") {
      // The radius travels in the place of the second x and the second y stays 0, as the
      // comparison in the test expects of a circle.
      op = {Kind::Circle,
            Number(a, "cx"),
            Number(a, "cy"),
            Number(a, "r"),
            0,
            ColourOf(a["stroke"]),
            a["fill"] == "#000000" ? kFillSolid : kFillTransparent};
      // A fill other than these two would have been read as transparent just above, so it has to
      // be reported here.
      EXPECT_TRUE(a["fill"] == "#000000" || a["fill"] == "none") << a["fill"];
    } else if (name == "rect") {
      const double x = Number(a, "x"), y = Number(a, "y");
      const double right = x + Number(a, "width"), bottom = y + Number(a, "height");
      // A rect without a stroke is the clear. This must be asked before the stroke is read with
      // [], which would add the missing name to the map.
      if (!a.contains("stroke")) {
        op = {Kind::Clear, x, y, right, bottom, ColourOf(a["fill"]), kFillTransparent};
      } else if (a["fill"] == "none") {
        op = {Kind::OutlineBox, x, y, right, bottom, ColourOf(a["stroke"]), kFillTransparent};
      } else {
        EXPECT_EQ(a["fill"], a["stroke"]) << "a filled box is framed in its fill colour";
        op = {Kind::FilledBox, x, y, right, bottom, ColourOf(a["fill"]), kFillTransparent};
      }
    } else {
      // The element is reported and left out, so the count of operations won't agree either.
      ADD_FAILURE() << "unexpected element " << name;
      continue;
    }
    result.ops.push_back(op);
  }
  return result;
}

// One picture to export, with the size and background its SVG must have.
struct SvgCase {
  std::string picture, circuit;
  int marked, view;
  int width, height;  // twips: the inside of the box, as the PNG
  Colour background;
};

// Exports each picture, turns the elements back into operations and compares them one by one with
// the window's list, so the order counts as well as the content.
TEST(PictureExportTest, SvgHoldsOneElementPerOperationInDrawingOrder) {
  const Colour face = Rgb(239, 239, 239);
  const SvgCase cases[] = {
      {"strip", "cz", 0, 0, 9105, 6945, kWhite},  {"strip", "cz", 5, 2, 9105, 6945, kWhite},
      {"strip", "cx", 3, 15, 9105, 6945, kWhite}, {"marked", "cx", 6, 9, 465, 1065, face},
      {"view", "cx", 0, 9, 705, 1185, face},      {"view", "cz", 7, 3, 705, 1185, face},
  };
  for (const SvgCase& c : cases) {
    SCOPED_TRACE(c.picture + " " + c.circuit + " marked " + std::to_string(c.marked) + " view " +
                 std::to_string(c.view));
    const Outcome run =
        RunPicture({c.picture, "--circuit", c.circuit, "--marked", std::to_string(c.marked),
                    "--view", std::to_string(c.view), "--format", "svg", "--output", "-"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const ReadSvg svg = Parse(run.out);
    // The view box starts a tenth of a twip up and left, so that crisp renderers pick the
    // window's pixel for a stroke on a pixel edge.
    EXPECT_EQ(svg.root.at("viewBox"),
              "-0.1 -0.1 " + std::to_string(c.width) + " " + std::to_string(c.height));
    // 15 twips make a pixel: the strip's 9105 x 6945 becomes 607 x 463.
    EXPECT_EQ(svg.root.at("width"), std::to_string(c.width / 15));
    EXPECT_EQ(svg.root.at("height"), std::to_string(c.height / 15));

    const std::vector<DrawOp> expected = Expected(c.picture, c.circuit, c.marked, c.view);
    // Stops on a different count, since both lists are indexed together below.
    ASSERT_EQ(svg.ops.size(), expected.size());
    // The clear is a filled rect with no stroke, so it is the one operation not counted.
    EXPECT_EQ(svg.pixelStrokes, static_cast<int>(expected.size()) - 1) << "all but the clear";
    const DrawOp& clear = svg.ops.front();
    EXPECT_EQ(clear.kind, Kind::Clear);
    EXPECT_EQ(clear.colour, c.background);
    EXPECT_EQ(clear.x2 - clear.x1, c.width) << "the whole view box";
    EXPECT_EQ(clear.y2 - clear.y1, c.height);
    // Starts after the clear, which has been checked above against the view box and the
    // background.
    for (std::size_t i = 1; i < expected.size(); ++i) {
      const DrawOp& got = svg.ops[i];
      const DrawOp& want = expected[i];
      SCOPED_TRACE(i);
      EXPECT_EQ(got.kind, want.kind);
      EXPECT_EQ(got.colour, want.colour);
      // Exact equality holds only while the writer prints enough digits for each double to survive
      // the trip through text.
      EXPECT_EQ(got.x1, want.x1) << "read back as the same double";
      EXPECT_EQ(got.y1, want.y1);
      if (want.kind == Kind::Circle) {
        // For a circle this is the radius; its second y carries nothing and isn't compared.
        EXPECT_EQ(got.x2, want.x2);
        EXPECT_EQ(got.fillStyle, want.fillStyle);
      } else {
        // A rect's far corner is its corner plus its size, up to the last bits.
        EXPECT_NEAR(got.x2, want.x2, 1e-9);
        EXPECT_NEAR(got.y2, want.y2, 1e-9);
      }
    }
  }
}

// One export at a given scale, with the pixel size and resolution the PNG must report.
struct PngCase {
  std::string picture;
  std::string scale;
  int width, height;
  Colour background;
  int dotsPerMetre;  // 96 dots an inch at scale 1, so that the picture prints at its size
};

TEST(PictureExportTest, PngIsTheBoxInsideAtTheScale) {
  const Colour face = Rgb(239, 239, 239);
  // The scaled size is rounded to whole pixels: the view is 705 / 15 = 47 wide, which at 1.5 is
  // 70.5 and becomes 71. The resolution is rounded too: 96 / 0.0254 is about 3779.5 dots a metre,
  // hence 3780.
  const PngCase cases[] = {
      {"strip", "1", 607, 463, kWhite, 3780},
      {"strip", "2", 1214, 926, kWhite, 7559},
      {"marked", "1", 31, 71, face, 3780},
      {"view", "1.5", 71, 119, face, 5669},
  };
  for (const PngCase& c : cases) {
    SCOPED_TRACE(c.picture + " at " + c.scale);
    const std::string path = testing::UniqueTempPath("velmora-picture") + ".png";
    // Clears whatever may be at the path, so that the bytes read below can only come from this
    // run.
    std::remove(path.c_str());
    const Outcome run = RunPicture({c.picture, "--circuit", "cz", "--marked", "0", "--view", "0",
                                    "--format", "png", "--scale", c.scale, "--output", path});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "");
    // Decoded from the file's bytes with the format named, so a picture in another format under a
    // .png name fails to load.
    const std::string bytes = ReadFile(path);
    QImage image;
    ASSERT_TRUE(image.loadFromData(reinterpret_cast<const uchar*>(bytes.data()),
                                   static_cast<int>(bytes.size()), "PNG"));
    EXPECT_EQ(image.width(), c.width);
    EXPECT_EQ(image.height(), c.height);
    EXPECT_EQ(image.dotsPerMeterX(), c.dotsPerMetre);
    EXPECT_EQ(image.dotsPerMeterY(), c.dotsPerMetre);
    // One pixel in from the corner, where these pictures show nothing but background.
    const QRgb corner = image.pixel(1, 1);
    EXPECT_EQ(Rgb(qRed(corner), qGreen(corner), qBlue(corner)), c.background);
  }
}

TEST(PictureExportTest, PngOfTheStripShowsTheBlueArrowAndTheWires) {
  // The PNG comes through standard output here, so the captured text is binary and is handed over
  // with its length.
  const Outcome run = RunPicture({"strip", "--circuit", "cz", "--marked", "0", "--view", "0",
                                  "--format", "png", "--output", "-"});
  ASSERT_EQ(run.status, 0) << run.err;
  QImage image;
  ASSERT_TRUE(image.loadFromData(reinterpret_cast<const uchar*>(run.out.data()),
                                 static_cast<int>(run.out.size()), "PNG"));
  // Marked state 0: the first world's first qubit enters with the minus sign, shaft at 500 twips.
  EXPECT_EQ(image.pixel(500 / 15, 333 / 15), qRgb(0, 0, 200));
  // Two wires for each of the four worlds: the wires of a pair are 666 twips apart and the worlds
  // 1700. Integer division picks the pixel a twip falls in, so 1166 is row 77.
  for (int wire : {500, 1166, 2200, 2866, 3900, 4566, 5600, 6266}) {
    EXPECT_EQ(image.pixel(6200 / 15, wire / 15), qRgb(0, 0, 0)) << wire;
  }
}

TEST(PictureExportTest, BadPictureInputExitsTwo) {
  // Each entry has a single thing wrong: a view past either end, an unknown format, a scale of
  // zero or an unknown kind of picture.
  const std::vector<std::vector<std::string>> cases = {
      {"strip", "--circuit", "cx", "--marked", "0", "--view", "16", "--format", "svg", "--output",
       "-"},
      {"strip", "--circuit", "cz", "--marked", "0", "--view", "-1", "--format", "svg", "--output",
       "-"},
      {"marked", "--circuit", "cz", "--marked", "0", "--view", "0", "--format", "jpg", "--output",
       "-"},
      {"view", "--circuit", "cz", "--marked", "0", "--view", "0", "--format", "png", "--scale", "0",
       "--output", "-"},
      {"frame", "--circuit", "cz", "--marked", "0", "--view", "0", "--format", "svg", "--output",
       "-"},
  };
  for (const auto& arguments : cases) {
    const Outcome run = RunPicture(arguments);
    const std::string what = ::testing::PrintToString(arguments);
    EXPECT_EQ(run.status, 2) << what;
    // Output was asked for on standard output, so this shows that nothing was written before the
    // input was refused.
    EXPECT_EQ(run.out, "") << what;
    ASSERT_TRUE(run.err.starts_with("velmora-export: ")) << what << run.err;
    // All that follows the first line must be the hint, so the message itself is one line long.
    // With no line break at all, npos + 1 wraps to 0 and the whole text is compared, which fails.
    EXPECT_EQ(run.err.substr(run.err.find('\n') + 1),
              "Try 'velmora-export --help' for more information.\n")
        << what;
  }
}

}  // namespace
}  // namespace velmora
