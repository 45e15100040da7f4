// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <string>

namespace velmora {

// The folder Qt keeps its runtime files in. Where XDG_RUNTIME_DIR names none of the user's own
// (from cron, sudo or ssh), a private one is made for this run and removed with this object, so
// that Qt neither warns nor leaves a folder behind.
class RuntimeFolder {
 public:
  RuntimeFolder();
  ~RuntimeFolder();
  RuntimeFolder(const RuntimeFolder&) = delete;
  RuntimeFolder& operator=(const RuntimeFolder&) = delete;

 private:
  std::string made_;  // the folder made for this run, if any
};

}  // namespace velmora
