// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "tools/ExportRequest.h"

namespace velmora {

struct ShowUsage {};

// One line naming what is wrong with the command line.
struct BadArguments {
  std::string problem;
};

using ParsedArguments = std::variant<ExportRequest, ShowUsage, BadArguments>;

// The arguments after the program name.
ParsedArguments ParseExportArguments(std::span<const std::string_view> arguments);

std::string_view ExportUsage();

}  // namespace velmora
