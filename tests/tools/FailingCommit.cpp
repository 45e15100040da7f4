// SPDX-License-Identifier: Apache-2.0
// Preloaded into velmora-export: VELMORA_FAIL=sync makes every flush to disk fail, and
// VELMORA_FAIL=rename every rename, both with EIO, so that a save's last step can be seen to fail.
#include <dlfcn.h>
#include <stdio.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {

bool Failing(const char* step) {
  const char* fail = std::getenv("VELMORA_FAIL");
  return fail != nullptr && std::strcmp(fail, step) == 0;
}

template <typename Function>
Function Next(const char* name) {
  return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

int Refuse() {
  errno = EIO;
  return -1;
}

}  // namespace

extern "C" {

int fsync(int descriptor) {
  if (Failing("sync")) return Refuse();
  return Next<int (*)(int)>("fsync")(descriptor);
}

int fdatasync(int descriptor) {
  if (Failing("sync")) return Refuse();
  return Next<int (*)(int)>("fdatasync")(descriptor);
}

int rename(const char* from, const char* to) {
  if (Failing("rename")) return Refuse();
  return Next<int (*)(const char*, const char*)>("rename")(from, to);
}

int renameat(int fromFolder, const char* from, int toFolder, const char* to) {
  if (Failing("rename")) return Refuse();
  return Next<int (*)(int, const char*, int, const char*)>("renameat")(fromFolder, from, toFolder,
                                                                       to);
}

int renameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned flags) {
  if (Failing("rename")) return Refuse();
  return Next<int (*)(int, const char*, int, const char*, unsigned)>("renameat2")(
      fromFolder, from, toFolder, to, flags);
}
}
