// SPDX-License-Identifier: Apache-2.0
#include "tools/RuntimeFolder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace velmora {

namespace {

// What Qt accepts without a word: a folder of the user's own that only the user may enter.
bool IsOwnRuntimeFolder(const char* path) {
  struct stat info {};
  return path != nullptr && *path == '/' && ::stat(path, &info) == 0 && S_ISDIR(info.st_mode) &&
         info.st_uid == ::geteuid() && (info.st_mode & 0777) == 0700;
}

}  // namespace

RuntimeFolder::RuntimeFolder() {
  if (IsOwnRuntimeFolder(std::getenv("XDG_RUNTIME_DIR"))) return;
  const char* temp = std::getenv("TMPDIR");
  std::string pattern = (temp != nullptr && *temp == '/' ? std::string(temp) : "/tmp");
  pattern += "/velmora-export-runtime-XXXXXX";
  // mkdtemp makes it with mode 0700.
  if (::mkdtemp(pattern.data()) == nullptr) return;
  made_ = pattern;
  ::setenv("XDG_RUNTIME_DIR", made_.c_str(), 1);
}

RuntimeFolder::~RuntimeFolder() {
  if (made_.empty()) return;
  std::error_code ignored;
  std::filesystem::remove_all(made_, ignored);
}

}  // namespace velmora
