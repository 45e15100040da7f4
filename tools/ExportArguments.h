// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "export/ExportRequest.h"
#include "text/Language.h"

namespace velmora {

struct ShowUsage {};
struct ShowVersion {};

// One line naming what is wrong with the command line, in the language of the messages.
struct BadArguments {
  std::string problem;
};

using ParsedArguments = std::variant<ExportRequest, ShowUsage, ShowVersion, BadArguments>;

// The arguments after the program name; a problem is named in the given language.
ParsedArguments ParseExportArguments(std::span<const std::string_view> arguments,
                                     Language language = Language::English);

}  // namespace velmora
