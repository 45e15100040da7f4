// SPDX-License-Identifier: Apache-2.0
#include "export/ViewPattern.h"

#include "export/Printable.h"

namespace velmora {

namespace {

// Checks and fills file name patterns for pictures of every view. ViewPatternProblem returns the
// message for the first test that fails, and its last test runs OutputForView, so both agree on
// what a field is.
std::string Quoted(std::string_view text) {
  return "'" + Printable(text) + "'";
}

}  // namespace

std::optional<std::string> ViewPatternProblem(std::string_view pattern, Language language) {
  const bool japanese = language == Language::Japanese;
  if (pattern == "-") {
    return std::string(japanese ? "--view all は表示ごとにファイルを書きます。--output には "
                                  "'strip-{view}.svg' のように {view} を含むファイル名を指定して"
                                  "ください（標準出力の - は使えません）"
                                : "--view all writes a file for each view: --output must be a "
                                  "file name with {view}, such as 'strip-{view}.svg', not - for "
                                  "standard output");
  }
  if (pattern.find(kViewField) == std::string_view::npos) {
    return (japanese ? "--view all は表示ごとにファイルを書きます。--output には表示の番号が入る"
                       "ところに 'strip-{view}.svg' のように {view} を含めてください（"
                     : "--view all writes a file for each view: --output must hold {view} "
                       "where the view's number goes, such as 'strip-{view}.svg', not ") +
           Quoted(pattern) + (japanese ? " ではありません）" : "");
  }
  // A mistyped field would otherwise name a file with it.
  const std::string rest = OutputForView(pattern, 0);
  // Braces that survive the replacement belong to something else: 'a-{view}-{x}.svg' becomes
  // 'a-0-{x}.svg' and is refused.
  if (rest.find_first_of("{}") != std::string::npos) {
    return japanese ? "--output に波かっこを書けるのは {view} としてだけです（" + Quoted(pattern) +
                          " ではありません）"
                    : "--output may hold braces only as {view}, not as in " + Quoted(pattern);
  }
  return std::nullopt;
}

// Copies the text before each field, then the number: 'a{view}b{view}.svg' with 12 gives
// 'a12b12.svg'. The search goes on behind the field in the pattern, so inserted digits are not
// searched.
std::string OutputForView(std::string_view pattern, int view) {
  std::string name;
  const std::string number = std::to_string(view);
  for (std::size_t at = 0;;) {
    const std::size_t field = pattern.find(kViewField, at);
    // Without a further field, field is npos and substr cuts the count at the pattern's end, so
    // the tail is appended before the return.
    name += pattern.substr(at, field - at);
    if (field == std::string_view::npos) return name;
    name += number;
    at = field + kViewField.size();
  }
}

}  // namespace velmora
