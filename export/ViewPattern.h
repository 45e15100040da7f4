// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "text/Language.h"

namespace velmora {

// Where each view's number goes in the file name pattern of a picture of every view.
inline constexpr std::string_view kViewField = "{view}";

// Why an --output pattern cannot name one file for each view (standard output, no {view},
// another word in braces), in the language of the messages, or nothing when it can.
std::optional<std::string> ViewPatternProblem(std::string_view pattern,
                                              Language language = Language::English);

// The pattern with each {view} replaced by the view's number, 0 to 15.
std::string OutputForView(std::string_view pattern, int view);

}  // namespace velmora
