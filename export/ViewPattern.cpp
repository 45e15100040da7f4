// SPDX-License-Identifier: Apache-2.0
#include "export/ViewPattern.h"

#include "export/Printable.h"

namespace velmora {

namespace {

std::string Quoted(std::string_view text) {
  return "'" + Printable(text) + "'";
}

}  // namespace

std::optional<std::string> ViewPatternProblem(std::string_view pattern) {
  if (pattern == "-") {
    return std::string(
        "--view all writes a file for each view: --output must be a file name "
        "with {view}, such as 'strip-{view}.svg', not - for standard output");
  }
  if (pattern.find(kViewField) == std::string_view::npos) {
    return "--view all writes a file for each view: --output must hold {view} where the view's "
           "number goes, such as 'strip-{view}.svg', not " +
           Quoted(pattern);
  }
  // A mistyped field would otherwise name a file with it.
  const std::string rest = OutputForView(pattern, 0);
  if (rest.find_first_of("{}") != std::string::npos) {
    return "--output may hold braces only as {view}, not as in " + Quoted(pattern);
  }
  return std::nullopt;
}

std::string OutputForView(std::string_view pattern, int view) {
  std::string name;
  const std::string number = std::to_string(view);
  for (std::size_t at = 0;;) {
    const std::size_t field = pattern.find(kViewField, at);
    name += pattern.substr(at, field - at);
    if (field == std::string_view::npos) return name;
    name += number;
    at = field + kViewField.size();
  }
}

std::string WrittenViews(int written, int views) {
  if (written <= 0) return {};
  const auto range = [](int first, int last) {
    return first == last ? "view " + std::to_string(first)
                         : "views " + std::to_string(first) + " to " + std::to_string(last);
  };
  return range(0, written - 1) + (written == 1 ? " was" : " were") + " written; " +
         range(written, views - 1) + (written == views - 1 ? " was" : " were") + " not";
}

}  // namespace velmora
