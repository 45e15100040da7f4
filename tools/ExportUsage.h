// SPDX-License-Identifier: Apache-2.0
// velmora-export's usage as one table, from which both --help and the manual page are written.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "text/Language.h"

namespace velmora {

// One form of the command line, after the program's name; a long one goes on over more lines,
// continued breaking at each line feed.
struct UsageForm {
  std::string_view line;
  std::string_view continued;
};

// A command or an option, and what it does; in Japanese too, for the Japanese manual page.
struct UsageTerm {
  std::string_view term;  // "--marked N", "-h, --help", "table"
  std::string_view meaning;
  std::string_view japanese;
};

std::span<const UsageForm> ExportUsageForms();
std::span<const UsageTerm> ExportCommands();
std::span<const UsageTerm> ExportOptions();

// The text of --help, written from the table, in English or in Japanese.
std::string_view ExportUsage(Language language = Language::English);

// The text of --version.
std::string ExportVersion();

}  // namespace velmora
