// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <ostream>
#include <string>

#include "text/Phrase.h"

namespace velmora {

// Exit statuses of velmora-export.
inline constexpr int kExportDone = 0;
inline constexpr int kExportNotWritten = 1;
inline constexpr int kExportBadArguments = 2;

// One line on err, "velmora-export: " and the text.
void SayProblem(std::ostream& err, const std::string& text);

// Writes bytes as they are to the file output names, or to out when it is "-"; a failure is
// reported on err, in words. Returns the exit status.
int WriteOutput(const std::string& bytes, const std::string& output, std::ostream& out,
                std::ostream& err, const Translator& words = Untranslated);

}  // namespace velmora
