// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "export/ExportRequest.h"

namespace velmora {

struct ShowUsage {};
struct ShowVersion {};

// One line naming what is wrong with the command line.
struct BadArguments {
  std::string problem;
};

using ParsedArguments = std::variant<ExportRequest, ShowUsage, ShowVersion, BadArguments>;

// The arguments after the program name.
ParsedArguments ParseExportArguments(std::span<const std::string_view> arguments);

}  // namespace velmora
