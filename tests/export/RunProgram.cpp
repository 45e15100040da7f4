// SPDX-License-Identifier: Apache-2.0
#include "RunProgram.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>

// posix_spawn takes the child's environment as an argument; passing this one lets the program
// inherit the test's. POSIX leaves the declaration to the user.
extern char** environ;

namespace velmora::testing {

// A file that cannot be opened reads as an empty string, just like an empty file.
std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

std::string UniqueTempPath(const std::string& stem) {
  // The process id alone comes round again (pid_max is 32768 here) while an earlier test's
  // folder of that name is still in /tmp: a path is taken only where nothing is.
  static std::atomic<int> counter{0};
  // One salt serves the whole process, while the atomic counter keeps calls from different threads
  // apart. The path is only chosen here; the caller creates what goes there.
  static const unsigned salt = std::random_device{}();
  for (;;) {
    std::string path = ::testing::TempDir() + stem + "-" + std::to_string(getpid()) + "-" +
                       std::to_string(salt) + "-" + std::to_string(counter++);
    if (access(path.c_str(), F_OK) != 0) return path;
  }
}

Outcome RunExportProgram(std::vector<std::string> arguments, const Launch& launch) {
  const bool collectOut = launch.standardOutput.empty();
  const std::string outPath =
      collectOut ? UniqueTempPath("velmora-export.out") : launch.standardOutput;
  const std::string errPath = UniqueTempPath("velmora-export.err");
  arguments.insert(arguments.begin(), VELMORA_EXPORT_PROGRAM);
  if (!launch.shell.empty()) {
    // The program's path becomes $0 and its arguments "$@", so none of them needs quoting. Because
    // of exec the program replaces the shell, and the status waited for is its own.
    arguments.insert(arguments.begin(), {"/bin/sh", "-c", launch.shell + "\nexec \"$0\" \"$@\""});
  }
  std::vector<char*> argv;
  // These pointers reach into the strings, so arguments must not change from here until the spawn.
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // A file named by the caller is opened without O_CREAT or O_TRUNC: it must already exist and is
  // not emptied first.
  posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(),
                                   O_WRONLY | (collectOut ? O_CREAT | O_TRUNC : 0), 0600);
  posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0600);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  Outcome outcome;
  if (spawned != 0) {
    ADD_FAILURE() << "cannot start " << argv[0];
    return outcome;
  }
  int status = 0;
  // Waiting first means both files are complete when read. Since the output goes to files and not
  // pipes, a long one cannot block the program.
  waitpid(pid, &status, 0);
  outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  if (collectOut) {
    outcome.out = ReadFile(outPath);
    std::remove(outPath.c_str());
  }
  outcome.err = ReadFile(errPath);
  std::remove(errPath.c_str());
  return outcome;
}

}  // namespace velmora::testing
