// SPDX-License-Identifier: Apache-2.0
// A handout over a file that cannot take it (a full disk, a file size limit, a write that fails
// part way) leaves the old bytes under every name of the file, or no file: never a part.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include "RunProgram.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace velmora {
namespace {

using testing::Outcome;
using testing::ReadFile;
using testing::RunExportProgram;

namespace fs = std::filesystem;

// A folder of the test's own; a 200 KB tmpfs when full is set, filled up once the old files
// are in it.
class Disk {
 public:
  explicit Disk(bool small) : path_(testing::UniqueTempPath("velmora-disk")) {
    fs::create_directories(path_);
    mounted_ = small && mount("none", path_.c_str(), "tmpfs", 0, "size=200k") == 0;
    if (small && !mounted_) reason_ = std::strerror(errno);
  }
  ~Disk() {
    if (mounted_) umount2(path_.c_str(), MNT_DETACH);
    fs::remove_all(path_);
  }
  Disk(const Disk&) = delete;
  Disk& operator=(const Disk&) = delete;

  bool Mounted() const { return mounted_; }
  const std::string& Reason() const { return reason_; }
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }

  // Takes every free block, leaving the disk full.
  void Fill() const {
    std::FILE* filler = std::fopen((*this / "filler").c_str(), "wb");
    ASSERT_NE(filler, nullptr);
    const std::string block(4096, 'f');
    while (std::fwrite(block.data(), 1, block.size(), filler) == block.size()) {
    }
    std::fclose(filler);
  }

  std::set<std::string> Names() const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(path_))
      names.insert(entry.path().filename().string());
    return names;
  }

 private:
  std::string path_;
  std::string reason_;
  bool mounted_ = false;
};

std::vector<std::string> Handout(const std::string& circuit, const std::string& output) {
  return {"handout", "--circuit", circuit, "--marked", "3", "--output", output};
}

// Which names the file has before the export: none (a new name), one, or two hard links.
enum class Names { New, One, Two };

struct Case {
  std::string name;
  bool full;                 // a 200 KB tmpfs, filled up
  std::string shell;         // run before the export
  std::string reason;        // as the export words it
  bool untouched;            // fails before the old file is written to
  std::vector<Names> names;  // the targets tried
};

std::string Preload(const std::string& steps) {
  return "export LD_PRELOAD=" VELMORA_FAILING_COMMIT " VELMORA_FAIL=" + steps +
         " ASAN_OPTIONS=$ASAN_OPTIONS:verify_asan_link_order=0";
}

TEST(InPlaceWriteTest, AWriteThatCannotFinishLeavesTheOldBytesOrNoFile) {
  const Case cases[] = {
      {"a full disk",
       true,
       "",
       "No space left on device",
       true,
       {Names::New, Names::One, Names::Two}},
      // The CZ handout is about 45 KB, the CX one over 100 KB; no trap: the limit's signal
      // would end the program part way.
      {"a file size limit",
       false,
       "ulimit -f 60",
       "File too large",
       true,
       {Names::New, Names::One, Names::Two}},
      // A file system that cannot reserve space: the old bytes are copied aside and put back.
      {"a full disk that cannot reserve",
       true,
       Preload("fallocate"),
       "No space left on device",
       false,
       {Names::Two}},
      {"an I/O error part way", false, Preload("write"), "Input/output error", false, {Names::Two}},
      {"an I/O error part way without reserving",
       false,
       Preload("fallocate,write"),
       "Input/output error",
       false,
       {Names::Two}},
  };
  const std::string czHandout = RunExportProgram(Handout("cz", "-")).out;
  ASSERT_TRUE(czHandout.starts_with("%PDF-") && czHandout.size() > 30000) << czHandout.size();
  for (const Case& c : cases) {
    for (const Names names : c.names) {
      SCOPED_TRACE(c.name + ", " + std::to_string(static_cast<int>(names)) + " names");
      const Disk disk(c.full);
      if (c.full && !disk.Mounted()) {
        GTEST_SKIP() << "a full disk needs a 200 KB tmpfs, and mounting one needs root: "
                     << disk.Reason();
      }
      const std::string path = disk / "old.pdf";
      std::set<std::string> expected;
      if (names != Names::New) {
        std::ofstream(path, std::ios::binary) << czHandout;
        expected.insert("old.pdf");
      }
      if (names == Names::Two) {
        ASSERT_EQ(::link(path.c_str(), (disk / "link.pdf").c_str()), 0);
        expected.insert("link.pdf");
      }
      if (c.full) {
        disk.Fill();
        expected.insert("filler");
      }
      // An old time, which any write to the file would change.
      const timespec old[2] = {{1000000000, 0}, {1000000000, 0}};
      if (names != Names::New) {
        ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), old, 0), 0);
      }

      const Outcome run = RunExportProgram(Handout("cx", path), {c.shell});
      EXPECT_EQ(run.status, 1);
      EXPECT_EQ(run.err, "velmora-export: cannot write " + path + ": " + c.reason + "\n");
      EXPECT_EQ(disk.Names(), expected) << "no temporary file, and no new file";
      for (const std::string name : {"old.pdf", "link.pdf"}) {
        if (expected.contains(name)) {
          EXPECT_EQ(ReadFile(disk / name), czHandout) << name;
        }
      }
      struct stat after {};
      if (c.untouched && names != Names::New && ::stat(path.c_str(), &after) == 0) {
        EXPECT_EQ(after.st_mtim.tv_sec, old[0].tv_sec) << "the old bytes were written over";
      }
    }
  }
}

// A kill while a file is being replaced waits until the file is whole: what is left is the new
// file alone, under its name, without the temporary copy it was made as.
TEST(InPlaceWriteTest, AKillWhileReplacingLeavesNoTemporaryFile) {
  for (const bool twoNames : {false, true}) {
    SCOPED_TRACE(twoNames ? "two names" : "one name");
    const Disk disk(false);
    const std::string path = disk / "h.pdf";
    std::ofstream(path, std::ios::binary) << "old";
    std::set<std::string> expected = {"h.pdf"};
    if (twoNames) {
      ASSERT_EQ(::link(path.c_str(), (disk / "link.pdf").c_str()), 0);
      expected.insert("link.pdf");
    }
    const Outcome run = RunExportProgram(Handout("cz", path), {Preload("kill")});
    EXPECT_EQ(run.status, -1) << "ended by the signal, once the file was whole";
    EXPECT_EQ(disk.Names(), expected);
    EXPECT_TRUE(ReadFile(path).starts_with("%PDF-"));
    EXPECT_TRUE(ReadFile(path).ends_with("%%EOF\n"));
  }
}

}  // namespace
}  // namespace velmora
