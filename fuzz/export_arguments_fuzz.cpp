// SPDX-License-Identifier: Apache-2.0
// velmora-export's argument parser on any command line: the input's bytes split at zero bytes
// into arguments.
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "Require.h"
#include "tools/ExportArguments.h"

namespace velmora::fuzz {
namespace {

// Nothing a terminal would act on: no control bytes, no C1 controls, no broken UTF-8.
bool ShowsAsItIs(std::string_view text) {
  // Walks one UTF-8 sequence at a time. Any failed check ends it with false, and empty text
  // passes.
  for (std::size_t at = 0; at < text.size();) {
    const auto byte = static_cast<unsigned char>(text[at]);
    // Tab, CR and LF fall under 0x20 too, which is what keeps an accepted text on one line.
    if (byte < 0x20 || byte == 0x7F) return false;
    if (byte < 0x80) {
      ++at;
      continue;
    }
    const std::size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : 2;
    // Below 0xC2 are stray continuation bytes and the leads 0xC0 and 0xC1, which could only begin
    // overlong pairs. The length test must come before the loop that reads text[at + i].
    if (byte < 0xC2 || byte > 0xF4 || at + length > text.size()) return false;
    // The shift keeps just the lead's payload bits: 0x1F, 0x0F or 0x07 for 2, 3 or 4 bytes. C2 9B
    // gives 2, then 2 << 6 | 0x1B = 0x9B, a C1 control refused below.
    char32_t code = byte & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
      const auto next = static_cast<unsigned char>(text[at + i]);
      if ((next & 0xC0) != 0x80) return false;
      code = (code << 6) | (next & 0x3F);
    }
    // Two-byte forms need no test here, since the lead check has already ruled out their overlong
    // ones.
    const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
    if (overlong || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF) ||
        (code >= 0x80 && code <= 0x9F)) {
      return false;
    }
    at += length;
  }
  return true;
}

// to_chars writes the shortest text that reads back as the same double, whatever the locale, so
// Same can compare scales with ==. It adds no terminator, hence the end pointer; 32 bytes exceed
// the 24 characters a double can take.
std::string Number(double value) {
  char buffer[32];
  return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

// The command line that asks for request, in the order of the usage.
std::vector<std::string> Spelled(const ExportRequest& request) {
  using R = ExportRequest;
  // Both arrays are indexed by the enumerator's value, so their order has to follow the enums in
  // ExportRequest.
  static constexpr const char* kCommands[] = {"table", "worlds", "picture", "handout", "stages"};
  static constexpr const char* kPictures[] = {"strip", "marked", "view"};
  std::vector<std::string> line = {kCommands[static_cast<int>(request.command)]};
  if (request.command == R::Command::Picture)
    line.push_back(kPictures[static_cast<int>(request.picture)]);
  line.insert(line.end(), {"--circuit", request.circuit == R::Circuit::Cz ? "cz" : "cx", "--marked",
                           std::to_string(request.marked)});
  if (request.command == R::Command::Picture) {
    line.insert(line.end(), {"--view", std::to_string(request.view), "--format",
                             request.format == R::Format::Svg ? "svg" : "png", "--scale",
                             Number(request.scale), "--output", request.output});
    if (request.trim) line.push_back("--trim");
  }
  if (request.command == R::Command::Handout) {
    line.insert(line.end(), {"--output", request.output});
    // Locale has no spelling here: it is asked for by leaving --paper out, and the second parse
    // must arrive at it by itself.
    if (request.paper != R::Paper::Locale) {
      line.insert(line.end(), {"--paper", request.paper == R::Paper::A4 ? "a4" : "letter"});
    }
    if (request.language) {
      line.insert(line.end(),
                  {"--language", *request.language == Language::Japanese ? "ja" : "en"});
    }
    if (!request.views.empty()) {
      std::string views;
      // The comma goes before every view but the first: 3, 0, 5 becomes "3,0,5". Same compares the
      // lists in order.
      for (Integer view : request.views) views += (views.empty() ? "" : ",") + std::to_string(view);
      line.insert(line.end(), {"--views", views});
    }
    line.insert(line.end(), {"--strips-per-page", std::to_string(request.stripsPerPage)});
    if (request.worksheet) line.push_back("--worksheet");
  }
  if (request.command == R::Command::Stages) {
    line.insert(line.end(), {"--output", request.output, "--format",
                             request.listing == R::Listing::Csv ? "csv" : "text"});
  }
  return line;
}

// Compares only what Spelled writes for the command. A field added to one has to be added to the
// other, or the round trip fails or misses it.
bool Same(const ExportRequest& a, const ExportRequest& b) {
  const bool picture = a.command == ExportRequest::Command::Picture;
  const bool handout = a.command == ExportRequest::Command::Handout;
  const bool stages = a.command == ExportRequest::Command::Stages;
  return a.command == b.command && a.circuit == b.circuit && a.marked == b.marked &&
         (!picture || (a.picture == b.picture && a.view == b.view && a.format == b.format &&
                       a.scale == b.scale && a.output == b.output && a.trim == b.trim)) &&
         (!handout || (a.output == b.output && a.paper == b.paper && a.language == b.language &&
                       a.views == b.views && a.stripsPerPage == b.stripsPerPage &&
                       a.worksheet == b.worksheet)) &&
         (!stages || (a.output == b.output && a.listing == b.listing));
}

// The views borrow the strings' characters, so arguments must live through the parse. A temporary
// from Spelled does, until the end of its full expression.
ParsedArguments Parse(const std::vector<std::string>& arguments) {
  const std::vector<std::string_view> views(arguments.begin(), arguments.end());
  return ParseExportArguments(views);
}

// Matches a whole argument at any position, even one standing as another option's value.
bool Given(const std::vector<std::string>& arguments, std::string_view option) {
  for (const std::string& argument : arguments) {
    if (argument == option) return true;
  }
  return false;
}

}  // namespace
}  // namespace velmora::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace velmora;
  using fuzz::Require;
  std::vector<std::string> arguments;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  // Empty input means no arguments at all; the loop alone would make one empty argument of it.
  if (!bytes.empty()) {
    for (std::size_t start = 0;;) {
      const std::size_t end = bytes.find('\0', start);
      // At the last piece end is npos, and substr cuts the oversized count to what is left.
      // "a\0\0b" gives "a", "" and "b", and a trailing zero byte adds an empty argument.
      arguments.emplace_back(bytes.substr(start, end - start));
      if (end == std::string_view::npos) break;
      start = end + 1;
    }
  }
  const ParsedArguments parsed = fuzz::Parse(arguments);
  if (const auto* bad = std::get_if<BadArguments>(&parsed)) {
    Require(!bad->problem.empty(), "a refusal names its problem");
    Require(fuzz::ShowsAsItIs(bad->problem), "a problem is one line that shows as it is");
  } else if (std::holds_alternative<ShowUsage>(parsed)) {
    // Checked one way only: usage implies the option was present, but its presence beside other
    // arguments need not lead to usage.
    Require(fuzz::Given(arguments, "--help") || fuzz::Given(arguments, "-h"), "usage on --help");
  } else if (std::holds_alternative<ShowVersion>(parsed)) {
    Require(fuzz::Given(arguments, "--version"), "the version on --version");
  } else {
    const auto& request = std::get<ExportRequest>(parsed);
    Require(request.marked >= 0 && request.marked <= 7, "a marked state 0..7");
    if (request.command == ExportRequest::Command::Picture) {
      // The upper limit depends on the circuit, so it is looked up for the one parsed.
      const int views = CircuitOf(request.circuit).views;
      Require(request.view >= 0 && request.view < views, "a view of the circuit");
      Require(request.scale >= 0.25 && request.scale <= 8, "a scale 0.25..8");
      Require(!request.output.empty(), "an output named");
    }
    if (request.command == ExportRequest::Command::Handout ||
        request.command == ExportRequest::Command::Stages) {
      Require(!request.output.empty(), "an output named");
    }
    // Asked again in the usage's own order, the same request.
    const ParsedArguments again = fuzz::Parse(fuzz::Spelled(request));
    // The && keeps std::get from throwing when the second parse yields another alternative;
    // Require then reports it.
    Require(std::holds_alternative<ExportRequest>(again) &&
                fuzz::Same(std::get<ExportRequest>(again), request),
            "the request spelled out asks for the same");
  }
  return 0;
}
