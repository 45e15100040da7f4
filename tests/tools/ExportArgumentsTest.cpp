// SPDX-License-Identifier: Apache-2.0
// The command line of velmora-export: what each form asks for, and how a bad one is named.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/ExportArguments.h"

namespace velmora {
namespace {

// A braced list at the call becomes the vector, so each test reads like a command line. The
// language is left at its default, which is why the problems expected below are in English.
ParsedArguments Parse(std::vector<std::string_view> arguments) {
  return ParseExportArguments(arguments);
}

// Unwraps a command line that must be accepted. The failures recorded here are not fatal: after a
// refused line the caller goes on with a default request, and its own field checks then run
// against that.
ExportRequest Request(std::vector<std::string_view> arguments) {
  const ParsedArguments parsed = Parse(arguments);
  // Puts the parser's own wording into the test log; the check on the next line would only say
  // that the alternative was a different one.
  if (const auto* bad = std::get_if<BadArguments>(&parsed)) ADD_FAILURE() << bad->problem;
  EXPECT_TRUE(std::holds_alternative<ExportRequest>(parsed));
  // std::get throws when the variant holds another alternative, so it is tried only after the same
  // test as above.
  return std::holds_alternative<ExportRequest>(parsed) ? std::get<ExportRequest>(parsed)
                                                       : ExportRequest{};
}

using C = ExportRequest::Command;
using Circuit = ExportRequest::Circuit;

// Between them the two requests use both ends of the range of --marked, 0 and 7, and both orders
// of the options.
TEST(ExportArgumentsTest, TextCommands) {
  const ExportRequest table = Request({"table", "--circuit", "cx", "--marked", "7"});
  EXPECT_EQ(table.command, C::Table);
  EXPECT_EQ(table.circuit, Circuit::Cx);
  EXPECT_EQ(table.marked, 7);
  const ExportRequest worlds = Request({"worlds", "--marked", "0", "--circuit", "cz"});
  EXPECT_EQ(worlds.command, C::Worlds);
  EXPECT_EQ(worlds.circuit, Circuit::Cz);
  EXPECT_EQ(worlds.marked, 0);
}

// This command's --format fills listing with csv or text, while the picture command's --format
// fills format with svg or png, so the two must be checked in separate fields.
TEST(ExportArgumentsTest, StagesCommand) {
  const ExportRequest csv = Request({"stages", "--circuit", "cx", "--marked", "0"});
  EXPECT_EQ(csv.command, C::Stages);
  EXPECT_EQ(csv.circuit, Circuit::Cx);
  // Neither --format nor --output was given: the listing falls back to CSV and the output to
  // \"-\", standard output. The picture and handout commands have no such fallback and refuse a
  // line without --output.
  EXPECT_EQ(csv.listing, ExportRequest::Listing::Csv);
  EXPECT_EQ(csv.output, "-");
  const ExportRequest text = Request(
      {"stages", "--format", "text", "--output", "s.txt", "--marked", "5", "--circuit", "cz"});
  EXPECT_EQ(text.listing, ExportRequest::Listing::Text);
  EXPECT_EQ(text.output, "s.txt");
  EXPECT_EQ(text.marked, 5);
}

// The three handout options are checked first by their defaults, then all together in one line.
TEST(ExportArgumentsTest, HandoutViewsStripsAndWorksheet) {
  const ExportRequest plain =
      Request({"handout", "--circuit", "cx", "--marked", "0", "--output", "-"});
  // An empty list stands for --views not given; the parser does not fill in the circuit's whole
  // range itself.
  EXPECT_TRUE(plain.views.empty());
  EXPECT_EQ(plain.stripsPerPage, 2);
  EXPECT_FALSE(plain.worksheet);
  // The circuit after the views still sets their range.
  const ExportRequest chosen =
      Request({"handout", "--views", "8,0-3,2", "--strips-per-page", "4", "--worksheet", "--marked",
               "0", "--output", "-", "--circuit", "cx"});
  // The list comes out sorted and without repeats: 8 is read first, 0-3 gives 0, 1, 2, 3 with both
  // ends included, and the second 2 adds nothing.
  EXPECT_EQ(chosen.views, (std::vector<Integer>{0, 1, 2, 3, 8}));
  EXPECT_EQ(chosen.stripsPerPage, 4);
  EXPECT_TRUE(chosen.worksheet);
  // A single number needs no range or comma, and 15 is the last view of cx.
  EXPECT_EQ(
      Request({"handout", "--circuit", "cx", "--marked", "0", "--output", "-", "--views", "15"})
          .views,
      (std::vector<Integer>{15}));
}

// The kind, such as strip, is the word right after picture and comes before the options. The three
// requests cover the three kinds.
TEST(ExportArgumentsTest, PictureCommand) {
  const ExportRequest strip =
      Request({"picture", "strip", "--circuit", "cx", "--marked", "5", "--view", "15", "--format",
               "png", "--scale", "2.5", "--output", "out.png"});
  EXPECT_EQ(strip.command, C::Picture);
  EXPECT_EQ(strip.picture, ExportRequest::Picture::Strip);
  EXPECT_EQ(strip.circuit, Circuit::Cx);
  EXPECT_EQ(strip.marked, 5);
  EXPECT_EQ(strip.view, 15);
  EXPECT_EQ(strip.format, ExportRequest::Format::Png);
  // 2.5 has an exact binary form, so comparing for equality is sound here; a value such as 0.1
  // would make the check depend on rounding.
  EXPECT_EQ(strip.scale, 2.5);
  EXPECT_EQ(strip.output, "out.png");
  EXPECT_FALSE(strip.label);
  // --label takes no value, wherever it stands.
  EXPECT_TRUE(Request({"picture", "strip", "--label", "--circuit", "cx", "--marked", "5", "--view",
                       "15", "--format", "png", "--output", "out.png"})
                  .label);

  // The same options as above in nearly the opposite order, with --scale left out to show its
  // default.
  const ExportRequest view = Request({"picture", "view", "--output", "-", "--format", "svg",
                                      "--view", "3", "--marked", "1", "--circuit", "cz"});
  EXPECT_EQ(view.picture, ExportRequest::Picture::View);
  EXPECT_EQ(view.view, 3);
  EXPECT_EQ(view.format, ExportRequest::Format::Svg);
  EXPECT_EQ(view.scale, 1) << "the default scale";
  EXPECT_EQ(view.output, "-");

  // 0.25 is the smallest scale accepted, the lower end of the range that the scale problems below
  // quote.
  EXPECT_EQ(Request({"picture", "marked", "--circuit", "cz", "--marked", "2", "--view", "0",
                     "--format", "svg", "--scale", "0.25", "--output", "m.svg"})
                .picture,
            ExportRequest::Picture::Marked);
}

// The optional --paper and --language are given here, then left out in the requests that follow.
TEST(ExportArgumentsTest, HandoutCommand) {
  const ExportRequest handout = Request({"handout", "--circuit", "cx", "--marked", "6", "--output",
                                         "run.pdf", "--paper", "letter", "--language", "ja"});
  EXPECT_EQ(handout.command, C::Handout);
  EXPECT_EQ(handout.circuit, Circuit::Cx);
  EXPECT_EQ(handout.marked, 6);
  EXPECT_EQ(handout.output, "run.pdf");
  EXPECT_EQ(handout.paper, ExportRequest::Paper::Letter);
  EXPECT_EQ(handout.language, Language::Japanese);

  const ExportRequest plain =
      Request({"handout", "--output", "-", "--marked", "0", "--circuit", "cz", "--paper", "a4"});
  EXPECT_EQ(plain.paper, ExportRequest::Paper::A4);
  // An empty optional keeps \"not given\" apart from a chosen English or Japanese, so the choice
  // is left to whoever uses the request.
  EXPECT_EQ(plain.language, std::nullopt) << "the desktop's, when not given";
  // Without --paper the request holds Locale, a third value apart from A4 and Letter, so a size
  // the user named can be told from one still to be picked.
  EXPECT_EQ(Request({"handout", "--output", "-", "--marked", "0", "--circuit", "cz"}).paper,
            ExportRequest::Paper::Locale);
}

// The word all sets a flag instead of a number in view.
TEST(ExportArgumentsTest, ViewAllTakesAPatternOfFileNames) {
  const ExportRequest all =
      Request({"picture", "view", "--circuit", "cx", "--marked", "1", "--view", "all", "--format",
               "svg", "--output", "v-{view}.svg"});
  EXPECT_TRUE(all.allViews);
  // The parser hands the pattern on with {view} still in it; putting the view numbers in is left
  // to a later step.
  EXPECT_EQ(all.output, "v-{view}.svg");
  EXPECT_FALSE(Request({"picture", "view", "--circuit", "cx", "--marked", "1", "--view", "3",
                        "--format", "svg", "--output", "v-{view}.svg"})
                   .allViews)
      << "one view: the name as it is";
}

// A request for help or the version wins over what is still missing: \"table --help\" has neither
// --circuit nor --marked and yet is no bad command line. It also wins where the kind of a picture
// is expected.
TEST(ExportArgumentsTest, HelpAndVersionWhereverAnOptionMayStand) {
  for (const std::string_view help : {"--help", "-h"}) {
    for (const auto& arguments : std::vector<std::vector<std::string_view>>{
             {help}, {"table", help}, {"picture", help}, {"worlds", "--circuit", "cz", help}}) {
      EXPECT_TRUE(std::holds_alternative<ShowUsage>(Parse(arguments))) << arguments.back();
    }
  }
  // The same places for --version. The message prints the number of arguments, 1, 2 or 3, which is
  // enough to tell the failing case.
  for (const auto& arguments : std::vector<std::vector<std::string_view>>{
           {"--version"}, {"picture", "--version"}, {"table", "--marked", "1", "--version"}}) {
    EXPECT_TRUE(std::holds_alternative<ShowVersion>(Parse(arguments))) << arguments.size();
  }
  // As a value, -h is a file name.
  EXPECT_EQ(Request({"picture", "marked", "--circuit", "cz", "--marked", "2", "--view", "0",
                     "--format", "svg", "--output", "-h"})
                .output,
            "-h");
}

// A command line and the full text of the problem it must give. The views point at string
// literals, so they stay valid for the whole test.
struct BadCase {
  std::vector<std::string_view> arguments;
  const char* problem;
};

// A picture command that lacks only --view. Its circuit is cz, so the views it accepts are 0 to 3.
const std::string_view kPicture[] = {"picture", "strip",    "--circuit", "cz",       "--marked",
                                     "0",       "--format", "svg",       "--output", "-"};

// Builds a line from the fixed words above plus the ones under test. With an empty list the result
// lacks just --view, which is itself one of the cases.
std::vector<std::string_view> Picture(std::vector<std::string_view> more) {
  // Copies the words first, so that no case sees what another one added.
  std::vector<std::string_view> arguments(std::begin(kPicture), std::end(kPicture));
  arguments.insert(arguments.end(), more.begin(), more.end());
  return arguments;
}

// The wording is part of what is tested: a change to a message in the parser needs the same change
// here.
TEST(ExportArgumentsTest, BadArgumentsAreNamed) {
  // Some rules show only by comparing cases. Names are matched by exact case, so CZ and A4 are
  // refused. After --circuit, the word --marked is not taken as its value, but -1 after --marked
  // is, and then fails the range. Numbers must be used up to their end (1x, 2x), and nan and inf
  // are no scales. A list may not hold an empty item (1,,2) or a falling range (3-1). A line with
  // one fault gets one problem, which quotes the offending word as typed.
  const BadCase kCases[] = {
      {{}, "no command given"},
      {{"tables"}, "unknown command 'tables'"},
      {{"table", "--circuit", "cy", "--marked", "0"}, "--circuit must be cz or cx, not 'cy'"},
      {{"table", "--circuit", "CZ", "--marked", "0"}, "--circuit must be cz or cx, not 'CZ'"},
      {{"table", "--circuit", "cz", "--marked", "8"},
       "--marked must be a whole number from 0 to 7, not '8'"},
      {{"table", "--circuit", "cz", "--marked", "-1"},
       "--marked must be a whole number from 0 to 7, not '-1'"},
      {{"table", "--circuit", "cz", "--marked", "1x"},
       "--marked must be a whole number from 0 to 7, not '1x'"},
      {{"table", "--circuit", "cz", "--marked", ""},
       "--marked must be a whole number from 0 to 7, not ''"},
      {{"table", "--circuit", "cz", "--marked"}, "--marked needs a value"},
      {{"table", "--circuit", "--marked", "1"}, "--circuit needs a value"},
      {{"table", "--circuit", "cz"}, "table needs --marked"},
      {{"worlds", "--marked", "3"}, "worlds needs --circuit"},
      {{"table", "--circuit", "cz", "--marked", "1", "--circuit", "cx"}, "--circuit given twice"},
      {{"table", "--circuit", "cz", "--marked", "1", "extra"}, "unexpected argument 'extra'"},
      {{"table", "cz", "--marked", "1"}, "unexpected argument 'cz'"},
      {{"table", "--circuit", "cz", "--marked", "1", "--view", "0"},
       "unknown option '--view' for table"},
      {{"worlds", "--circuit=cz", "--marked", "1"}, "unknown option '--circuit=cz' for worlds"},
      {{"picture"}, "picture needs a kind: strip, marked or view"},
      {{"picture", "panel"}, "picture kind must be strip, marked or view, not 'panel'"},
      {Picture({"--view", "1", "--label", "--label"}), "--label given twice"},
      {Picture({"--view", "1", "--language", "ja"}),
       "--language names the caption line's language: give --label too"},
      {{"picture", "marked", "--circuit", "cz", "--marked", "0", "--view", "all", "--format", "svg",
        "--output", "m-{view}.svg"},
       "--view all is for the strip and view pictures; the marked picture shows no view"},
      {{"table", "--circuit", "cz", "--marked", "1", "--label"},
       "unknown option '--label' for table"},
      {Picture({}), "picture needs --view"},
      {Picture({"--view", "4"}),
       "--view must be a whole number from 0 to 3 for cz or all, not '4'"},
      {Picture({"--view", "two"}),
       "--view must be a whole number from 0 to 3 for cz or all, not 'two'"},
      {Picture({"--view", "1", "--scale", "0"}),
       "--scale must be a number from 0.25 to 8, not '0'"},
      {Picture({"--view", "1", "--scale", "9"}),
       "--scale must be a number from 0.25 to 8, not '9'"},
      {Picture({"--view", "1", "--scale", "nan"}),
       "--scale must be a number from 0.25 to 8, not 'nan'"},
      {Picture({"--view", "1", "--scale", "inf"}),
       "--scale must be a number from 0.25 to 8, not 'inf'"},
      {Picture({"--view", "1", "--scale", "2x"}),
       "--scale must be a number from 0.25 to 8, not '2x'"},
      {{"picture", "view", "--circuit", "cz", "--marked", "0", "--view", "0", "--format", "svg"},
       "picture needs --output"},
      {{"handout", "--circuit", "cz", "--marked", "0"}, "handout needs --output"},
      {{"handout", "--circuit", "cz", "--marked", "0", "--output", "-", "--paper", "A4"},
       "--paper must be a4 or letter, not 'A4'"},
      {{"handout", "--circuit", "cz", "--marked", "0", "--output", "-", "--language", "de"},
       "--language must be ja or en, not 'de'"},
      {{"handout", "--circuit", "cz", "--marked", "0", "--output", "-", "--view", "0"},
       "unknown option '--view' for handout"},
      {{"table", "--circuit", "cz", "--marked", "0", "--paper", "a4"},
       "unknown option '--paper' for table"},
      {{"handout", "--circuit", "cz", "--marked", "0", "--output", "-", "--views", "0-4"},
       "--views must list views from 0 to 3 for cz, such as 0-3,8, not '0-4'"},
      {{"handout", "--circuit", "cx", "--marked", "0", "--output", "-", "--views", "3-1"},
       "--views must list views from 0 to 15 for cx, such as 0-3,8, not '3-1'"},
      {{"handout", "--circuit", "cx", "--marked", "0", "--output", "-", "--views", "1,,2"},
       "--views must list views from 0 to 15 for cx, such as 0-3,8, not '1,,2'"},
      {{"handout", "--circuit", "cx", "--marked", "0", "--output", "-", "--views", "-1"},
       "--views must list views from 0 to 15 for cx, such as 0-3,8, not '-1'"},
      {{"handout", "--circuit", "cx", "--marked", "0", "--output", "-", "--strips-per-page", "3"},
       "--strips-per-page must be 2 or 4, not '3'"},
      {{"table", "--circuit", "cz", "--marked", "0", "--worksheet"},
       "unknown option '--worksheet' for table"},
      {{"stages", "--circuit", "cz", "--marked", "0", "--format", "svg"},
       "--format must be csv or text, not 'svg'"},
      {{"stages", "--circuit", "cz"}, "stages needs --marked"},
      {{"stages", "--circuit", "cx", "--marked", "0", "--view", "1"},
       "unknown option '--view' for stages"},
      {{"picture", "view", "--circuit", "cz", "--marked", "0", "--view", "0", "--format", "csv",
        "--output", "-"},
       "--format must be svg or png, not 'csv'"},
      {{"picture", "view", "--circuit", "cz", "--marked", "0", "--view", "0", "--format", "jpg",
        "--output", "-"},
       "--format must be svg or png, not 'jpg'"},
      {{"picture", "view", "--circuit", "cz", "--marked", "0", "--view", "0", "--format", "svg",
        "--output", ""},
       "--output must name a file, or - for standard output"},
  };
  for (const BadCase& c : kCases) {
    const ParsedArguments parsed = Parse(c.arguments);
    // Must be fatal, because std::get on the next line would throw for any other alternative. The
    // problem text identifies the case, since the loop has no other label.
    ASSERT_TRUE(std::holds_alternative<BadArguments>(parsed)) << c.problem;
    // Only a wrong wording gets this far, so the check is not fatal and the remaining cases still
    // run.
    EXPECT_EQ(std::get<BadArguments>(parsed).problem, c.problem);
  }
}

// The view's range follows the circuit, whichever comes first on the command line.
TEST(ExportArgumentsTest, ViewRangeFollowsTheCircuit) {
  // View 12 lies inside the 0 to 15 of cx and outside the 0 to 3 of cz. With --view ahead of
  // --circuit, the parser cannot judge the number as it reads it; the range check has to wait
  // until the circuit is known.
  const ExportRequest cx = Request({"picture", "strip", "--view", "12", "--circuit", "cx",
                                    "--marked", "0", "--format", "svg", "--output", "-"});
  EXPECT_EQ(cx.view, 12);
  // The same line but for the circuit, so the refusal can only come from the narrower range.
  const ParsedArguments cz = Parse({"picture", "strip", "--view", "12", "--circuit", "cz",
                                    "--marked", "0", "--format", "svg", "--output", "-"});
  ASSERT_TRUE(std::holds_alternative<BadArguments>(cz));
  // 16 is the first number past the end for cx, and the problem has to quote the range of cx, not
  // that of cz.
  const ParsedArguments past = Parse({"picture", "strip", "--view", "16", "--circuit", "cx",
                                      "--marked", "0", "--format", "svg", "--output", "-"});
  ASSERT_TRUE(std::holds_alternative<BadArguments>(past));
  EXPECT_EQ(std::get<BadArguments>(past).problem,
            "--view must be a whole number from 0 to 15 for cx or all, not '16'");
}

}  // namespace
}  // namespace velmora
