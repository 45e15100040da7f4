// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <ostream>
#include <span>
#include <string_view>

namespace velmora {

// The whole program: the arguments after its name, standard output and standard error.
// Returns the exit status: 0 done, 1 the output could not be written, 2 bad arguments.
int RunExport(std::span<const std::string_view> arguments, std::ostream& out, std::ostream& err);

}  // namespace velmora
