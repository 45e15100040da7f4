// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <ostream>
#include <string>

namespace velmora {

// Exit statuses of velmora-export.
inline constexpr int kExportDone = 0;
inline constexpr int kExportNotWritten = 1;
inline constexpr int kExportBadArguments = 2;

// Writes bytes as they are to the file output names, or to out when it is "-"; a failure is
// reported on err. Returns the exit status.
int WriteOutput(const std::string& bytes, const std::string& output, std::ostream& out,
                std::ostream& err);

}  // namespace velmora
