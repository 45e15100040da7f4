// SPDX-License-Identifier: Apache-2.0
#include "tools/ExportArguments.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "export/ExportNames.h"
#include "export/Printable.h"
#include "export/ViewPattern.h"
#include "text/Phrase.h"

namespace velmora {

namespace {

using Command = ExportRequest::Command;

// Both bounds are allowed values. The words for --scale in kValues spell out the same two numbers,
// so change them together.
constexpr double kMinScale = 0.25;
constexpr double kMaxScale = 8;

// Options of each command, in the order a missing one is reported.
const std::vector<std::string_view> kTextOptions = {"--circuit", "--marked"};
// An option must be listed here to be accepted after picture. It is then also required, unless
// kOptional names it or the parser excuses it, as it does --view for the marked picture.
const std::vector<std::string_view> kPictureOptions = {
    "--circuit", "--marked", "--view", "--format", "--output", "--scale", "--language"};
const std::vector<std::string_view> kHandoutOptions = {
    "--circuit", "--marked", "--output", "--paper", "--language", "--views", "--strips-per-page"};
const std::vector<std::string_view> kStagesOptions = {"--circuit", "--marked", "--output",
                                                      "--format"};
// Options that may be left out.
const std::vector<std::string_view> kOptional = {"--scale", "--paper", "--language", "--views",
                                                 "--strips-per-page"};
// The stage ledger goes to standard output as CSV unless told otherwise.
const std::vector<std::string_view> kStagesOptional = {"--output", "--format"};

// Table and Worlds leave the switch for the shared return: they take just --circuit and --marked,
// which the other commands' lists hold too.
const std::vector<std::string_view>& OptionsOf(Command command) {
  switch (command) {
    case Command::Picture:
      return kPictureOptions;
    case Command::Handout:
      return kHandoutOptions;
    case Command::Stages:
      return kStagesOptions;
    case Command::Table:
    case Command::Worlds:
      break;
  }
  return kTextOptions;
}
// Options that take no value.
const std::vector<std::string_view> kPictureFlags = {"--label", "--trim"};
const std::vector<std::string_view> kHandoutFlags = {"--worksheet"};
const std::vector<std::string_view> kNoFlags = {};

// The whole text must be one number within low and high, both included. from_chars takes no
// leading blank or plus sign and reports overflow, and the comparison with the text's end refuses
// leftovers: "3x" stops at x and gives nothing, as does empty text. Leading zeros pass, so "07" is
// 7. The range a caller passes must fit Integer.
std::optional<Integer> WholeNumber(std::string_view text, int low, int high) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < low || value > high) {
    return std::nullopt;
  }
  return static_cast<Integer>(value);
}

std::optional<double> Scale(std::string_view text) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars also reads "inf" and "nan" as doubles. NaN would pass both range comparisons, since
  // each is false for it, so isfinite has to refuse it.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value) ||
      value < kMinScale || value > kMaxScale) {
    return std::nullopt;
  }
  return value;
}

// Echoed on a terminal: control bytes shown, never sent.
std::string Quoted(std::string_view text) {
  return "'" + Printable(text) + "'";
}

// -h, --help and --version answer wherever an option may stand.
std::optional<ParsedArguments> Answer(std::string_view argument) {
  if (argument == "-h" || argument == "--help") return ShowUsage{};
  if (argument == "--version") return ShowVersion{};
  return std::nullopt;
}

// "0-3,8": views and ranges of views, each within the circuit's; ascending, each once.
std::optional<std::vector<Integer>> ViewList(std::string_view text,
                                             ExportRequest::Circuit circuit) {
  const int last = CircuitOf(circuit).views - 1;
  // One mark for each view puts the list in order and merges overlaps: "2,0-1,1" marks 0, 1 and 2
  // and returns them ascending, once each.
  std::vector<bool> chosen(static_cast<std::size_t>(last) + 1);
  for (std::size_t start = 0;;) {
    // With no comma left, find returns npos, which min turns into the text's end; the loop stops
    // on that value. A trailing comma leads to one more, empty item, which WholeNumber refuses.
    const std::size_t comma = std::min(text.find(',', start), text.size());
    const std::string_view item = text.substr(start, comma - start);
    const std::size_t dash = item.find('-');
    // Without a dash, substr takes the whole item and high repeats low. In "0-3,8" the first item
    // gives 0 and 3, the second 8 and 8. "-3" and "3-" leave one side empty and are refused, and
    // so is a falling range such as "3-1".
    const auto low = WholeNumber(item.substr(0, dash), 0, last);
    const auto high =
        dash == std::string_view::npos ? low : WholeNumber(item.substr(dash + 1), 0, last);
    if (!low || !high || *high < *low) return std::nullopt;
    for (int view = *low; view <= *high; ++view) chosen[static_cast<std::size_t>(view)] = true;
    if (comma == text.size()) break;
    start = comma + 1;
  }
  std::vector<Integer> views;
  for (int view = 0; view <= last; ++view) {
    if (chosen[static_cast<std::size_t>(view)]) views.push_back(static_cast<Integer>(view));
  }
  return views;
}

// A problem in both languages, its markers %1..%9 filled with what was typed.
struct Wording {
  const char* english;
  const char* japanese;
};

constexpr Wording kNoCommand = {"no command given", "コマンドがありません"};
constexpr Wording kUnknownCommand = {"unknown command %1", "%1 というコマンドはありません"};
constexpr Wording kNoKind = {"picture needs a kind: strip, marked or view",
                             "picture には図の種類が要ります：strip、marked または view"};
constexpr Wording kUnknownKind = {"picture kind must be strip, marked or view, not %1",
                                  "図の種類は strip、marked または view です（%1 ではありません）"};
constexpr Wording kUnexpected = {"unexpected argument %1", "余分な引数 %1 があります"};
// The markers are numbered so that each language can place them in its own order: the Japanese
// names the command, %2, before the option, %1.
constexpr Wording kUnknownOption = {"unknown option %1 for %2",
                                    "%2 に %1 というオプションはありません"};
constexpr Wording kTwice = {"%1 given twice", "%1 が 2 回指定されています"};
constexpr Wording kNoValue = {"%1 needs a value", "%1 には値が要ります"};
constexpr Wording kNeeds = {"%1 needs %2", "%1 には %2 が要ります"};
constexpr Wording kLanguageWithoutLabel = {
    "--language names the caption line's language: give --label too",
    "--language は説明の行の言語を決めます：--label も指定してください"};
constexpr Wording kBadViews = {
    "--views must list views from 0 to %1 for %2, such as 0-3,8, not %3",
    "--views には %2 の表示の番号 0 から %1 を 0-3,8 のように並べます（%3 ではありません）"};
constexpr Wording kAllForMarked = {
    "--view all is for the strip and view pictures; the marked picture shows no view",
    "--view all は strip と view の図のためのものです。marked の図は表示を持ちません"};
constexpr Wording kBadView = {
    "--view must be a whole number from 0 to %1 for %2 or all, not %3",
    "--view は %2 では 0 から %1 までの整数か all です（%3 ではありません）"};
constexpr Wording kViewInMarkedOutput = {
    "--output names the marked picture, which shows no view: it cannot hold {view}",
    "--output は表示を持たない marked の図の名前なので、{view} を含められません"};
// The Japanese has no blank between %2 and the word after it. Values in kValues that end in Latin
// letters or a digit therefore carry their own trailing blank, while those ending in a Japanese
// character do not.
constexpr Wording kBadValue = {"%1 must be %2, not %3", "%1 は %2です（%3 ではありません）"};
constexpr Wording kNoOutput = {"--output must name a file, or - for standard output",
                               "--output にはファイル名か、標準出力なら - を指定してください"};

// What an option's value must be, in both languages.
struct Values {
  // The key BadValue searches by, which is not always an option as typed: "--format csv" stands
  // for the --format of stages, whose values differ from a picture's.
  std::string_view option;
  Wording values;
};
constexpr Values kValues[] = {
    {"--circuit", {"cz or cx", "cz か cx "}},
    {"--marked", {"a whole number from 0 to 7", "0 から 7 までの整数"}},
    {"--format csv", {"csv or text", "csv か text "}},
    {"--format", {"svg or png", "svg か png "}},
    {"--scale", {"a number from 0.25 to 8", "0.25 から 8 までの数"}},
    {"--paper", {"a4 or letter", "a4 か letter "}},
    {"--language", {"ja or en", "ja か en "}},
    {"--strips-per-page", {"2 or 4", "2 か 4 "}},
};

// The language of the problems of the parse under way.
Language messages = Language::English;

// The arguments are views, often of temporaries such as Quoted's result. Those live until the
// calling expression ends, and the filled text is returned as a string of its own, so nothing
// points back to them.
std::string Say(const Wording& wording, std::initializer_list<std::string_view> arguments = {}) {
  return Fill(messages == Language::Japanese ? wording.japanese : wording.english, arguments);
}

BadArguments Bad(std::string problem) {
  return {std::move(problem)};
}

// A value outside an option's values, named by the option (or its stages form, "--format csv").
std::string BadValue(std::string_view option, std::string_view key, std::string_view value) {
  for (const Values& entry : kValues) {
    if (entry.option == key) return Say(kBadValue, {option, Say(entry.values), Quoted(value)});
  }
  // A key with no row in kValues still yields a problem, with a question mark where the allowed
  // values would stand. A new option that reports through BadValue needs its row there.
  return Say(kBadValue, {option, "?", Quoted(value)});
}

// Checks one option's value and stores it; returns the problem, if any.
std::optional<std::string> Apply(ExportRequest& request, std::string_view option,
                                 std::string_view value) {
  // The option is the name shown to the reader, while key picks the row of allowed values. For
  // stages, --format svg is reported under --format but with the words "csv or text".
  const auto bad = [&](std::string_view key) { return BadValue(option, key, value); };
  if (option == "--circuit") {
    const auto circuit = Choose(kCircuits, value);
    if (!circuit) return bad(option);
    request.circuit = *circuit;
  } else if (option == "--marked") {
    const auto marked = WholeNumber(value, 0, 7);
    if (!marked) return bad(option);
    request.marked = *marked;
  } else if (option == "--format" && request.command == Command::Stages) {
    // This branch has to come before the plain --format one, which would otherwise take the option
    // for stages too. It relies on request.command being set before any option is applied.
    const auto listing = Choose(kListings, value);
    if (!listing) return bad("--format csv");
    request.listing = *listing;
  } else if (option == "--format") {
    const auto format = Choose(kFormats, value);
    if (!format) return bad(option);
    request.format = *format;
  } else if (option == "--scale") {
    const auto scale = Scale(value);
    if (!scale) return bad(option);
    request.scale = *scale;
  } else if (option == "--paper") {
    const auto paper = Choose(kPapers, value);
    if (!paper) return bad(option);
    request.paper = *paper;
  } else if (option == "--language") {
    const auto language = Choose(kLanguages, value);
    if (!language) return bad(option);
    request.language = *language;
  } else if (option == "--strips-per-page") {
    // Compared as text, not as a number: "02" is refused here, though --marked would read it as 2.
    if (value != "2" && value != "4") return bad(option);
    request.stripsPerPage = value == "2" ? 2 : 4;
  } else if (option == "--output") {
    if (value.empty()) return Say(kNoOutput);
    request.output = std::string(value);
  }
  // No problem: the value is stored. The caller keeps --view and --views to itself, as their range
  // needs the circuit.
  return std::nullopt;
}

}  // namespace

// Reads the command, a picture's kind, then the options from left to right, and returns at the
// first problem. Checks that involve several options wait until the loop is over, so the options
// may come in any order.
ParsedArguments ParseExportArguments(std::span<const std::string_view> arguments,
                                     Language language) {
  // Say reads this variable, so it must be set before the first problem is worded. It stays set
  // after the parse returns.
  messages = language;
  if (arguments.empty()) return Bad(Say(kNoCommand));
  if (auto answer = Answer(arguments[0])) return *answer;
  const auto command = Choose(kCommands, arguments[0]);
  if (!command) return Bad(Say(kUnknownCommand, {Quoted(arguments[0])}));

  ExportRequest request;
  request.command = *command;
  // Set before the options are read, so that a given --output replaces it.
  if (*command == Command::Stages) request.output = "-";
  std::size_t next = 1;
  if (*command == Command::Picture) {
    if (next == arguments.size()) return Bad(Say(kNoKind));
    if (auto answer = Answer(arguments[next])) return *answer;
    const auto picture = Choose(kPictures, arguments[next]);
    if (!picture) {
      return Bad(Say(kUnknownKind, {Quoted(arguments[next])}));
    }
    request.picture = *picture;
    ++next;
  }

  const auto& options = OptionsOf(*command);
  const auto& flags = *command == Command::Picture   ? kPictureFlags
                      : *command == Command::Handout ? kHandoutFlags
                                                     : kNoFlags;
  // Looking up an option not yet seen inserts false, so given[...] can be asked about any option.
  // The keys are views into the arguments, the option lists or literals, all of which outlive the
  // map.
  std::map<std::string_view, bool> given;
  // One variable serves both --view and --views, since no command's list holds the two together.
  std::string_view viewText;
  const std::string commandName(arguments[0]);
  for (; next < arguments.size(); ++next) {
    const std::string_view option = arguments[next];
    if (auto answer = Answer(option)) return *answer;
    if (!option.starts_with("--")) return Bad(Say(kUnexpected, {Quoted(option)}));
    const bool flag = std::find(flags.begin(), flags.end(), option) != flags.end();
    if (!flag && std::find(options.begin(), options.end(), option) == options.end()) {
      return Bad(Say(kUnknownOption, {Quoted(option), commandName}));
    }
    // A repeated option is an error, even with the same value; the later one does not win.
    if (given[option]) return Bad(Say(kTwice, {option}));
    given[option] = true;
    // The conditional picks one of three fields by reference and sets it. --worksheet is whatever
    // remains, so a new flag needs a branch of its own or it would set worksheet.
    if (flag) {
      (option == "--label"  ? request.label
       : option == "--trim" ? request.trim
                            : request.worksheet) = true;
      continue;
    }
    // A value that starts with two dashes is taken for the next option: "--output --trim" reports
    // a missing value instead of naming a file --trim. A lone "-" passes, which --output needs for
    // standard output.
    if (next + 1 == arguments.size() || arguments[next + 1].starts_with("--")) {
      return Bad(Say(kNoValue, {option}));
    }
    // Steps onto the value; the loop's own increment then moves past it.
    const std::string_view value = arguments[++next];
    if (option == "--view" || option == "--views") {
      viewText = value;  // its range depends on the circuit, which may come later
    } else if (auto problem = Apply(request, option, value)) {
      return Bad(*problem);
    }
  }
  // The marked-state arrows are one picture whatever the view.
  const bool viewless =
      *command == Command::Picture && request.picture == ExportRequest::Picture::Marked;
  // The first missing option in list order is the one reported. Running this before the checks
  // below lets them count on --circuit, and for a picture on --output, having been given.
  for (std::string_view option : options) {
    const bool optional =
        std::find(kOptional.begin(), kOptional.end(), option) != kOptional.end() ||
        (*command == Command::Stages && std::find(kStagesOptional.begin(), kStagesOptional.end(),
                                                  option) != kStagesOptional.end()) ||
        (viewless && option == "--view");
    if (!given[option] && !optional) {
      return Bad(Say(kNeeds, {commandName, option}));
    }
  }
  // Asked after the loop because --label may follow --language. A handout's --language stands
  // without it.
  if (*command == Command::Picture && given["--language"] && !request.label) {
    return Bad(Say(kLanguageWithoutLabel));
  }
  if (*command == Command::Handout && given["--views"]) {
    const auto views = ViewList(viewText, request.circuit);
    if (!views) {
      const bool cz = request.circuit == ExportRequest::Circuit::Cz;
      return Bad(Say(kBadViews, {std::to_string(CircuitOf(request.circuit).views - 1),
                                 cz ? "cz" : "cx", Quoted(viewText)}));
    }
    request.views = *views;
  }
  if (*command == Command::Picture && viewText == "all") {
    if (viewless) {
      return Bad(Say(kAllForMarked));
    }
    // Checked now because the name is a pattern from which one file name for each view is made
    // later.
    if (auto problem = ViewPatternProblem(request.output, messages)) return Bad(*problem);
    request.allViews = true;
  } else if (*command == Command::Picture && !(viewless && !given["--view"])) {
    // A marked picture comes here too when --view was given, so its number must still be within
    // the circuit's range although the picture shows no view.
    const bool cz = request.circuit == ExportRequest::Circuit::Cz;
    const int lastView = CircuitOf(request.circuit).views - 1;
    const auto view = WholeNumber(viewText, 0, lastView);
    if (!view) {
      return Bad(Say(kBadView, {std::to_string(lastView), cz ? "cz" : "cx", Quoted(viewText)}));
    }
    request.view = *view;
    // One view's file may be named by the pattern of every view's.
    if (request.output.find(kViewField) != std::string::npos) {
      if (auto problem = ViewPatternProblem(request.output, messages)) return Bad(*problem);
      // The view has to be stored first, as its number goes into the name. From here on the output
      // is one file's name and no longer a pattern.
      request.output = OutputForView(request.output, static_cast<int>(request.view));
    }
  }
  // A marked picture without --view skipped the branch above, so no number has filled the field
  // and the name cannot be completed.
  if (viewless && request.output.find(kViewField) != std::string::npos) {
    return Bad(Say(kViewInMarkedOutput));
  }
  return request;
}

}  // namespace velmora
