// SPDX-License-Identifier: Apache-2.0
// Where velmora-export's output goes: a file is replaced whole or not at all, and a write that
// fails says why.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include "RunProgram.h"

#include <QByteArray>
#include <QString>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "export/AtomicFile.h"

namespace velmora {
namespace {

using testing::Launch;
using testing::Outcome;
using testing::ReadFile;
using testing::RunExportProgram;

namespace fs = std::filesystem;

// A fresh folder of the test's own, optionally a tmpfs of the given size.
class Folder {
 public:
  explicit Folder(const std::string& tmpfsSize = "") {
    path_ = testing::UniqueTempPath("velmora-output");
    fs::create_directories(path_);
    fs::permissions(path_, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                               fs::perms::others_read | fs::perms::others_exec);
    if (!tmpfsSize.empty()) {
      const std::string options = "size=" + tmpfsSize;
      mounted_ = mount("none", path_.c_str(), "tmpfs", 0, options.c_str()) == 0;
      // A full disk cannot be faked; the test says what it needs rather than pass untested.
      if (!mounted_) {
        ADD_FAILURE() << "cannot mount a " << tmpfsSize << " tmpfs on " << path_ << " ("
                      << std::strerror(errno) << "): this test needs root";
      }
    }
  }
  ~Folder() {
    if (mounted_) umount2(path_.c_str(), MNT_DETACH);
    fs::remove_all(path_);
  }
  Folder(const Folder&) = delete;
  Folder& operator=(const Folder&) = delete;

  std::string operator/(const std::string& name) const { return path_ + "/" + name; }
  const std::string& Path() const { return path_; }

  std::set<std::string> Names() const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(path_))
      names.insert(entry.path().filename().string());
    return names;
  }

 private:
  std::string path_;
  bool mounted_ = false;
};

std::vector<std::string> Picture(const std::string& picture, const std::string& circuit,
                                 const std::string& format, const std::string& scale,
                                 const std::string& output) {
  return {"picture", picture,    "--circuit", circuit,   "--marked", "3",        "--view",
          "1",       "--format", format,      "--scale", scale,      "--output", output};
}

void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

TEST(ExportOutputTest, ExportOverALongerFileLeavesExactlyTheNewBytes) {
  const Folder folder;
  const std::string path = folder / "view.svg";
  const Outcome expected = RunExportProgram(Picture("view", "cz", "svg", "1", "-"));
  ASSERT_EQ(expected.status, 0) << expected.err;
  WriteBytes(path, std::string(4 * expected.out.size(), 'x'));

  const Outcome run = RunExportProgram(Picture("view", "cz", "svg", "1", path));
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(ReadFile(path), expected.out);
  EXPECT_EQ(folder.Names(), std::set<std::string>{"view.svg"});
}

struct FailedWrite {
  std::string name;
  std::string tmpfsSize;  // the folder is a tmpfs this small, when given
  std::string shell;      // run before the export
  std::string reason;
};

TEST(ExportOutputTest, AFailedWriteLeavesTheOldFileAndNoTemporary) {
  const FailedWrite cases[] = {
      {"a full disk", "64k", "", "No space left on device"},
      {"a file size limit", "", "ulimit -f 20; trap '' XFSZ", "File too large"},
  };
  for (const FailedWrite& c : cases) {
    SCOPED_TRACE(c.name);
    const Folder folder(c.tmpfsSize);
    const std::string path = folder / "keep.png";
    // A good picture of about 10 KB, then one of well over 64 KB over it.
    ASSERT_EQ(RunExportProgram(Picture("strip", "cx", "png", "1", path)).status, 0);
    const std::string old = ReadFile(path);
    ASSERT_GT(old.size(), 8000u);

    const Outcome run = RunExportProgram(Picture("strip", "cx", "png", "8", path), {c.shell});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "velmora-export: cannot write " + path + ": " + c.reason + "\n");
    EXPECT_EQ(ReadFile(path), old) << "the old picture, whole";
    EXPECT_EQ(folder.Names(), std::set<std::string>{"keep.png"}) << "no temporary file left";
  }
}

TEST(ExportOutputTest, WriteErrorsSayWhy) {
  const Folder folder;
  const std::string locked = folder / "locked";
  fs::create_directory(locked);
  fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                              fs::perms::others_exec);
  // Root may write anywhere: the locked folder is tried as nobody.
  const std::string asNobody =
      geteuid() == 0 ? "exec setpriv --reuid=65534 --regid=65534 --clear-groups \"$0\" \"$@\"" : "";
  // A link that leads round to itself.
  const std::string loop = folder / "lp1";
  fs::create_symlink("lp2", loop);
  fs::create_symlink("lp1", folder / "lp2");
  // A file anyone may write, in a folder where only its owner may replace it.
  const std::string sticky = folder / "sticky";
  fs::create_directory(sticky);
  fs::permissions(sticky, fs::perms::all | fs::perms::sticky_bit);
  WriteBytes(sticky + "/view.svg", "old");
  fs::permissions(sticky + "/view.svg", fs::perms::all);
  const struct {
    std::string output, shell, reason;
  } cases[] = {
      {folder / "missing/view.svg", "", "No such file or directory"},
      {folder.Path(), "", "Is a directory"},
      {locked + "/view.svg", asNobody, "Permission denied to make files in the folder " + locked},
      {loop, "", "Too many levels of symbolic links"},
      {"/dev/stdin", "exec </dev/null",
       "Bad file descriptor: standard input is open for reading only"},
      {sticky + "/view.svg", asNobody,
       "Operation not permitted to replace another user's file in the sticky folder " + sticky},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.output);
    if (c.shell == asNobody && asNobody.empty() && c.output.starts_with(sticky)) {
      GTEST_LOG_(INFO) << "a sticky folder tried only as root";
      continue;
    }
    const Outcome run = RunExportProgram(Picture("view", "cz", "svg", "1", c.output), {c.shell});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "velmora-export: cannot write " + c.output + ": " + c.reason + "\n");
  }
  EXPECT_EQ(folder.Names(), (std::set<std::string>{"locked", "lp1", "lp2", "sticky"}));
  EXPECT_TRUE(fs::is_symlink(loop));
  EXPECT_EQ(ReadFile(sticky + "/view.svg"), "old");
}

// A writable file in a folder that refuses new files: the folder, where the new copy would be
// made, is the cause.
TEST(ExportOutputTest, AFolderThatRefusesTheNewCopyIsNamed) {
  const Folder folder;
  const std::string locked = folder / "locked";
  fs::create_directory(locked);
  const std::string path = locked + "/view.svg";
  WriteBytes(path, "old");
  fs::permissions(path, fs::perms::all);
  fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                              fs::perms::others_exec);
  const std::string asNobody =
      geteuid() == 0 ? "exec setpriv --reuid=65534 --regid=65534 --clear-groups \"$0\" \"$@\"" : "";
  const Outcome run = RunExportProgram(Picture("view", "cz", "svg", "1", path), {asNobody});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "velmora-export: cannot write " + path +
                         ": Permission denied to make files in the folder " + locked + "\n");
  EXPECT_EQ(ReadFile(path), "old");
}

// The save's last steps, the flush to disk and the rename, made to fail: the reason is given,
// and the old file stays whole.
TEST(ExportOutputTest, AFailedCommitSaysWhyAndKeepsTheOldFile) {
  for (const std::string step : {"sync", "rename"}) {
    SCOPED_TRACE(step);
    const Folder folder;
    const std::string path = folder / "view.svg";
    WriteBytes(path, "old");
    const std::string preload =
        "export LD_PRELOAD=" VELMORA_FAILING_COMMIT " VELMORA_FAIL=" + step +
        " ASAN_OPTIONS=$ASAN_OPTIONS:verify_asan_link_order=0";
    const Outcome run = RunExportProgram(Picture("view", "cz", "svg", "1", path), {preload});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err.substr(0, run.err.find('\n') + 1),
              "velmora-export: cannot write " + path + ": Input/output error\n")
        << run.err;
    EXPECT_EQ(ReadFile(path), "old");
    EXPECT_EQ(folder.Names(), std::set<std::string>{"view.svg"});
  }
}

// /dev/stdout and its like name the descriptor a shell opened: the picture goes through it, at
// the end of a file opened for appending, and the file itself is not replaced.
TEST(ExportOutputTest, ANameOfAnOpenDescriptorIsWrittenThroughIt) {
  const std::string svg = RunExportProgram(Picture("view", "cz", "svg", "1", "-")).out;
  ASSERT_FALSE(svg.empty());
  const struct {
    std::string output, shell;
  } cases[] = {
      {"/dev/stdout", "exec >>\"$LOG\""},
      {"/proc/self/fd/1", "exec >>\"$LOG\""},
      {"/dev/fd/7", "exec 7>>\"$LOG\""},
      {"/dev//fd/../fd/7", "exec 7>>\"$LOG\""},
      {"$LINK", "ln -s /dev/fd/7 \"$LINK\"; exec 7>>\"$LOG\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.output);
    const Folder folder;
    const std::string log = folder / "log.txt";
    WriteBytes(log, "before\n");
    const struct stat old = [&] {
      struct stat info {};
      stat(log.c_str(), &info);
      return info;
    }();
    std::string output = c.output == "$LINK" ? folder / "link.svg" : c.output;
    const std::string shell = "LOG='" + log + "' LINK='" + (folder / "link.svg") + "'; " + c.shell;
    const Outcome run = RunExportProgram(Picture("view", "cz", "svg", "1", output),
                                         {.shell = shell, .standardOutput = "/dev/null"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(ReadFile(log), "before\n" + svg);
    struct stat now {};
    stat(log.c_str(), &now);
    EXPECT_EQ(now.st_ino, old.st_ino) << "the same file, not a new one renamed over it";
  }
  {
    // The program's own pid spelled out: the shell that opened the descriptor runs it by exec.
    SCOPED_TRACE("/proc/PID/fd/7");
    const Folder folder;
    const std::string log = folder / "log.txt";
    WriteBytes(log, "before\n");
    std::vector<std::string> arguments = Picture("view", "cz", "svg", "1", "-");
    arguments.resize(arguments.size() - 2);  // --output is added by the shell
    const Outcome run = RunExportProgram(
        arguments, {.shell = "exec 7>>'" + log + "'; set -- \"$@\" --output /proc/$$/fd/7",
                    .standardOutput = "/dev/null"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(ReadFile(log), "before\n" + svg);
  }
  const Outcome closed = RunExportProgram(Picture("view", "cz", "svg", "1", "/dev/fd/9"));
  EXPECT_EQ(closed.status, 1);
  EXPECT_EQ(closed.err, "velmora-export: cannot write /dev/fd/9: Bad file descriptor\n");
}

// A name that UTF-8 cannot hold would come out as another name: nothing is written.
TEST(ExportOutputTest, ANameThatIsNotUtf8IsRefused) {
  const Folder folder;
  const std::string bad = folder / "a\xff.svg";
  const std::string replaced = folder / "a\xef\xbf\xbd.svg";
  WriteBytes(replaced, "keep");
  const Outcome run = RunExportProgram(Picture("view", "cz", "svg", "1", bad));
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "velmora-export: cannot write " + folder.Path() +
                         "/a\\xff.svg: the name is not valid UTF-8, and a file of another name "
                         "is not written\n");
  EXPECT_EQ(ReadFile(replaced), "keep");
  EXPECT_EQ(folder.Names(), std::set<std::string>{"a\xef\xbf\xbd.svg"});
  // The same character typed as UTF-8 is a name like any other.
  EXPECT_EQ(RunExportProgram(Picture("view", "cz", "svg", "1", replaced)).status, 0);
  EXPECT_NE(ReadFile(replaced), "keep");
}

// A replaced file keeps what its owner gave it: mode (set-ID bits included), owner and group; a
// file with a second hard link is written in place, so that both names show the new picture,
// and a longer old file leaves no tail.
TEST(ExportOutputTest, AReplacedFileKeepsItsModeOwnerAndLinks) {
  const Folder folder;
  const std::string svg = RunExportProgram(Picture("view", "cz", "svg", "1", "-")).out;
  const bool root = geteuid() == 0;
  for (const mode_t mode : {0640, 02775, 04755}) {
    SCOPED_TRACE(mode);
    const std::string path = folder / "view.svg";
    WriteBytes(path, "old");
    if (root) {
      ASSERT_EQ(chown(path.c_str(), 1234, 5678), 0);
    }
    ASSERT_EQ(chmod(path.c_str(), mode), 0);
    struct stat before {};
    stat(path.c_str(), &before);

    ASSERT_EQ(RunExportProgram(Picture("view", "cz", "svg", "1", path)).status, 0);
    struct stat after {};
    stat(path.c_str(), &after);
    EXPECT_EQ(ReadFile(path), svg);
    EXPECT_EQ(after.st_mode & 07777, mode);
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(after.st_gid, before.st_gid);
    fs::remove(path);
  }
  if (!root) GTEST_LOG_(INFO) << "owner and group tried only as root";

  const std::string link = folder / "linked.svg";
  WriteBytes(link, std::string(4 * svg.size(), 'x'));
  ASSERT_EQ(::link(link.c_str(), (folder / "second.svg").c_str()), 0);
  ASSERT_EQ(RunExportProgram(Picture("view", "cz", "svg", "1", link)).status, 0);
  EXPECT_EQ(ReadFile(link), svg);
  EXPECT_EQ(ReadFile(folder / "second.svg"), svg);
  EXPECT_EQ(folder.Names(), (std::set<std::string>{"linked.svg", "second.svg"}));
}

TEST(ExportOutputTest, AFailedHandoutLeavesTheOldHandoutWhole) {
  // Root may write anywhere: the locked folder is tried as nobody.
  const std::string asNobody =
      geteuid() == 0 ? "exec setpriv --reuid=65534 --regid=65534 --clear-groups \"$0\" \"$@\"" : "";
  const struct {
    std::string name, tmpfsSize, shell, reason;
  } cases[] = {
      // The CZ handout is about 45 KB, the CX one over 100 KB.
      {"a full disk", "64k", "", "No space left on device"},
      {"a file size limit", "", "ulimit -f 120; trap '' XFSZ", "File too large"},
      {"a folder and file the user may not write", "", asNobody, "Permission denied"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Folder folder(c.tmpfsSize);
    const std::string path = folder / "run.pdf";
    const std::vector<std::string> cz = {"handout", "--circuit", "cz", "--marked",
                                         "1",       "--output",  path};
    ASSERT_EQ(RunExportProgram(cz).status, 0);
    const std::string old = ReadFile(path);
    ASSERT_TRUE(old.starts_with("%PDF-") && old.size() > 30000) << old.size();

    std::vector<std::string> cx = cz;
    cx[2] = "cx";
    const Outcome run = RunExportProgram(cx, {c.shell});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    // Qt may warn first, of a runtime folder it had to make.
    EXPECT_TRUE(run.err.ends_with("velmora-export: cannot write " + path + ": " + c.reason + "\n"))
        << run.err;
    EXPECT_EQ(ReadFile(path), old) << "the old handout, whole";
    EXPECT_EQ(folder.Names(), std::set<std::string>{"run.pdf"}) << "no temporary file left";
  }
}

TEST(ExportOutputTest, AFullStandardOutputFails) {
  const std::vector<std::vector<std::string>> cases = {
      {"table", "--circuit", "cz", "--marked", "0"},
      Picture("marked", "cz", "svg", "1", "-"),
  };
  for (const auto& arguments : cases) {
    const Outcome run = RunExportProgram(arguments, {.standardOutput = "/dev/full"});
    EXPECT_EQ(run.status, 1) << arguments[0];
    EXPECT_EQ(run.err,
              "velmora-export: cannot write to standard output: No space left on device\n");
  }
}

TEST(ExportOutputTest, ConcurrentExportsToOnePathLeaveOneWholeOutput) {
  const Folder folder;
  const std::string path = folder / "strip.svg";
  const auto cz = Picture("strip", "cz", "svg", "1", path);
  const auto cx = Picture("strip", "cx", "svg", "1", path);
  const std::string czBytes = RunExportProgram(Picture("strip", "cz", "svg", "1", "-")).out;
  const std::string cxBytes = RunExportProgram(Picture("strip", "cx", "svg", "1", "-")).out;
  ASSERT_NE(czBytes.size(), cxBytes.size());
  for (int round = 0; round < 20; ++round) {
    std::thread other([&] { EXPECT_EQ(RunExportProgram(cx).status, 0); });
    EXPECT_EQ(RunExportProgram(cz).status, 0);
    other.join();
    const std::string got = ReadFile(path);
    EXPECT_TRUE(got == czBytes || got == cxBytes) << "round " << round << ": " << got.size();
    EXPECT_EQ(folder.Names(), std::set<std::string>{"strip.svg"});
  }
}

// The writer the window's saves use, called directly.
TEST(ExportOutputTest, WriteFileAtomicallyReturnsTheReason) {
  const Folder folder;
  const std::string path = folder / "lesson.txt";
  WriteBytes(path, "an old and longer text");
  QString error;
  EXPECT_TRUE(WriteFileAtomically(QString::fromStdString(path), "new", &error))
      << error.toStdString();
  EXPECT_EQ(ReadFile(path), "new");
  EXPECT_FALSE(WriteFileAtomically(QString::fromStdString(folder / "no/lesson.txt"), "x", &error));
  EXPECT_EQ(error.toStdString(), "No such file or directory");
  EXPECT_FALSE(WriteFileAtomically(QString::fromStdString(folder.Path()), "x", nullptr));
  EXPECT_EQ(folder.Names(), std::set<std::string>{"lesson.txt"});
}

}  // namespace
}  // namespace velmora
