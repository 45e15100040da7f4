// SPDX-License-Identifier: Apache-2.0
// The option list of a --help text, as a reader scans it: each option, two spaces at least, then
// its description, every description starting in one column.
#pragma once

#include <set>
#include <sstream>
#include <string>
#include <string_view>

namespace velmora::testing {

// What is wrong with the lines after heading (up to a blank line); empty when nothing is.
inline std::string HelpColumnProblem(const std::string& help, std::string_view heading) {
  std::istringstream lines(help);
  std::string line;
  while (std::getline(lines, line) && line != heading) {
  }
  if (!lines) return "no line " + std::string(heading);
  std::set<std::size_t> columns;
  std::size_t options = 0;
  while (std::getline(lines, line) && !line.empty()) {
    const std::size_t text = line.find_first_not_of(' ');
    if (text == 2) {
      ++options;
      const std::size_t gap = line.find("  ", 2);
      if (gap == std::string::npos) return "no two spaces after the option: " + line;
      columns.insert(line.find_first_not_of(' ', gap));
    } else {
      columns.insert(text);  // a description going on
    }
  }
  if (options == 0) return "no options under " + std::string(heading);
  if (columns.size() != 1) return "descriptions in " + std::to_string(columns.size()) + " columns";
  return {};
}

}  // namespace velmora::testing
