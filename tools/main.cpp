// SPDX-License-Identifier: Apache-2.0
#include <iostream>
#include <string_view>
#include <vector>

#include "tools/Export.h"

// Passes the arguments after the program name to RunExport and returns its exit status.
int main(int argc, char** argv) {
  const std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
  return velmora::RunExport(arguments, std::cout, std::cerr);
}
