// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "export/ExportRequest.h"

namespace velmora {

// The exporter's words for its commands, circuits, pictures and formats: what its command line
// reads and what the window's suggested file names say.
template <typename Value>
struct Choice {
  // Views a string literal, so names handed out by NameOf stay valid for the whole run.
  std::string_view name;
  Value value;
};

// A command missing here still compiles, but Choose can never yield it and NameOf gives an empty
// name for it; the same holds for the tables below.
inline constexpr Choice<ExportRequest::Command> kCommands[] = {
    {"table", ExportRequest::Command::Table},
    {"worlds", ExportRequest::Command::Worlds},
    {"picture", ExportRequest::Command::Picture},
    {"handout", ExportRequest::Command::Handout},
    {"stages", ExportRequest::Command::Stages}};
inline constexpr Choice<ExportRequest::Circuit> kCircuits[] = {{"cz", ExportRequest::Circuit::Cz},
                                                               {"cx", ExportRequest::Circuit::Cx}};
inline constexpr Choice<ExportRequest::Picture> kPictures[] = {
    {"strip", ExportRequest::Picture::Strip},
    {"marked", ExportRequest::Picture::Marked},
    {"view", ExportRequest::Picture::View}};
inline constexpr Choice<ExportRequest::Format> kFormats[] = {{"svg", ExportRequest::Format::Svg},
                                                             {"png", ExportRequest::Format::Png}};
inline constexpr Choice<ExportRequest::Listing> kListings[] = {
    {"csv", ExportRequest::Listing::Csv}, {"text", ExportRequest::Listing::Text}};
// Paper::Locale has no row: no word selects it, so it stands only for a paper that was not given,
// and NameOf returns an empty view for it.
inline constexpr Choice<ExportRequest::Paper> kPapers[] = {
    {"a4", ExportRequest::Paper::A4}, {"letter", ExportRequest::Paper::Letter}};
inline constexpr Choice<Language> kLanguages[] = {{"ja", Language::Japanese},
                                                  {"en", Language::English}};

// Looks a word up by exact, case-sensitive comparison: in kCircuits "cx" gives Circuit::Cx, while
// "CX" or an empty word gives nullopt. N is deduced from the table, so a new row needs no count
// changed.
template <typename Value, std::size_t N>
constexpr std::optional<Value> Choose(const Choice<Value> (&choices)[N], std::string_view name) {
  for (const auto& choice : choices) {
    if (choice.name == name) return choice.value;
  }
  return std::nullopt;
}

// The reverse of Choose, by a scan for the value. Should two rows share a value, the first one's
// name wins, so a synonym belongs after the preferred word.
template <typename Value, std::size_t N>
constexpr std::string_view NameOf(const Choice<Value> (&choices)[N], Value value) {
  for (const auto& choice : choices) {
    if (choice.value == value) return choice.name;
  }
  return {};
}

// The command line's word for a circuit ("cz", "cx") and a picture kind ("strip", ...).
constexpr std::string_view ArgumentName(ExportRequest::Circuit circuit) {
  return NameOf(kCircuits, circuit);
}
constexpr std::string_view ArgumentName(ExportRequest::Picture picture) {
  return NameOf(kPictures, picture);
}

}  // namespace velmora
