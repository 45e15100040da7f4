// SPDX-License-Identifier: Apache-2.0
// Preloaded into velmora-export: VELMORA_FAIL names steps, separated by commas, that fail or
// are interrupted, so that a save can be seen to fail at each:
//   sync       every flush to disk fails with EIO
//   rename     every rename fails with EIO
//   fallocate  the file system cannot reserve space (EOPNOTSUPP)
//   write      a positional write fails with EIO, once, after 4096 bytes written in place
//   kill       SIGTERM is sent to the process as a file is flushed to disk
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {

bool Failing(const char* step) {
  const char* fail = std::getenv("VELMORA_FAIL");
  if (fail == nullptr) return false;
  const std::size_t length = std::strlen(step);
  for (const char* at = fail; (at = std::strstr(at, step)) != nullptr; at += length) {
    const bool starts = at == fail || at[-1] == ',';
    const bool ends = at[length] == '\0' || at[length] == ',';
    if (starts && ends) return true;
  }
  return false;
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
  if (Failing("kill")) kill(getpid(), SIGTERM);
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

int fallocate(int descriptor, int mode, off_t offset, off_t length) {
  if (Failing("fallocate")) {
    errno = EOPNOTSUPP;
    return -1;
  }
  return Next<int (*)(int, int, off_t, off_t)>("fallocate")(descriptor, mode, offset, length);
}

int fallocate64(int descriptor, int mode, off_t offset, off_t length) {
  return fallocate(descriptor, mode, offset, length);
}

ssize_t pwrite(int descriptor, const void* bytes, size_t count, off_t offset) {
  static size_t written = 0;
  static bool failed = false;  // once: the old bytes can then be put back
  constexpr size_t kBeforeFailing = 4096;
  if (Failing("write") && !failed) {
    if (written >= kBeforeFailing) {
      failed = true;
      return Refuse();
    }
    if (count > kBeforeFailing - written) count = kBeforeFailing - written;
  }
  const ssize_t done = Next<ssize_t (*)(int, const void*, size_t, off_t)>("pwrite")(
      descriptor, bytes, count, offset);
  if (done > 0) written += static_cast<size_t>(done);
  return done;
}

ssize_t pwrite64(int descriptor, const void* bytes, size_t count, off_t offset) {
  return pwrite(descriptor, bytes, count, offset);
}
}
