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

// How a run starts, when not as a plain child of the test.
struct Launch {
  std::string shell = {};           // shell commands run before the program, such as "ulimit -f 20"
  std::string standardOutput = {};  // a file standard output is opened on; collected when empty
};

// Runs velmora-export with arguments and collects what it wrote. Each run has files of its
// own, so that test cases can run side by side.
Outcome RunExportProgram(std::vector<std::string> arguments, const Launch& launch = {});

std::string ReadFile(const std::string& path);

// A path in the test's temporary folder that no other run uses.
std::string UniqueTempPath(const std::string& stem);

}  // namespace velmora::testing
