// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "sim/Circuits.h"
#include "sim/Types.h"
#include "text/Language.h"

namespace velmora {

// One export, as the command line asks for it; every value already checked.
struct ExportRequest {
  enum class Command { Table, Worlds, Picture, Handout, Stages } command = Command::Table;
  enum class Circuit { Cz, Cx } circuit = Circuit::Cz;
  Integer marked = 0;
  enum class Picture { Strip, Marked, View } picture = Picture::Strip;
  Integer view = 0;
  enum class Format { Svg, Png } format = Format::Svg;
  // The stage ledger's form: CSV for programs, a table for people.
  enum class Listing { Csv, Text } listing = Listing::Csv;
  double scale = 1;
  std::string output;  // path or "-" for stdout
  // The handout's paper and language; the locale's when not given.
  enum class Paper { Locale, A4, Letter } paper = Paper::Locale;
  std::optional<Language> language;
  bool label = false;  // a caption line under the picture
  bool trim = false;   // the picture's drawn part only
  // Every view of the run, each to output with {view} replaced by its number.
  bool allViews = false;
  // The handout's strips: the views, ascending (empty: every view), how many to a page, and
  // whether it is a worksheet followed by its answer key.
  std::vector<Integer> views;
  int stripsPerPage = 2;
  bool worksheet = false;
};

// The facts of the circuit an export asks for.
constexpr const CircuitFacts& CircuitOf(ExportRequest::Circuit circuit) {
  return circuit == ExportRequest::Circuit::Cz ? kCzCircuit : kCxCircuit;
}

}  // namespace velmora
