// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <string>
#include <vector>

namespace velmora::testing {

struct Outcome {
  int status = -1;  // exit status, or -1 when the program did not exit normally
  std::string out;
  std::string err;
};

// Runs velmora-export with arguments and collects what it wrote. Each run has files of its
// own, so that test cases can run side by side.
Outcome RunExportProgram(std::vector<std::string> arguments);

std::string ReadFile(const std::string& path);

// A path in the test's temporary folder that no other run uses.
std::string UniqueTempPath(const std::string& stem);

}  // namespace velmora::testing
