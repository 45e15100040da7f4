// SPDX-License-Identifier: Apache-2.0
// velmora-export picture --view all: a file for every view of the run, each the single view's
// export; a pattern that cannot name them writes nothing; a file that cannot be written ends the
// run and leaves every file whole.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QDir>
#include <QStringList>
#include <cstdio>
#include <string>
#include <vector>

#include "RunProgram.h"

namespace velmora {
namespace {

using testing::Outcome;
using testing::ReadFile;
using testing::RunExportProgram;

// Puts --view and --output after the shared options, so that one run list serves both the export
// of all views and each single export it is compared with.
std::vector<std::string> Picture(const std::vector<std::string>& run, const std::string& view,
                                 const std::string& output) {
  std::vector<std::string> arguments = {"picture"};
  arguments.insert(arguments.end(), run.begin(), run.end());
  arguments.insert(arguments.end(), {"--view", view, "--output", output});
  return arguments;
}

// The folder starts empty, so a listing taken after a run shows what that run left there.
std::string FreshFolder() {
  const std::string folder = testing::UniqueTempPath("velmora-views");
  QDir().mkpath(QString::fromStdString(folder));
  return folder;
}

// Folders are listed too, which the test with a folder in a file's place relies on.
QStringList Listing(const std::string& folder) {
  return QDir(QString::fromStdString(folder))
      .entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
}

// Exports all views in one run, then each view alone to standard output, and compares the bytes
// file by file.
TEST(ViewAllExportTest, EveryViewIsTheSingleViewsExport) {
  const struct {
    std::vector<std::string> run;
    const char* pattern;
    // The cz circuit has views 0 to 3 and cx has views 0 to 15, hence 4 or 16 files.
    int views;
  } cases[] = {
      {{"strip", "--circuit", "cz", "--marked", "5", "--format", "svg"}, "strip-{view}.svg", 4},
      {{"strip", "--circuit", "cx", "--marked", "2", "--format", "png", "--scale", "1.5"},
       "strip-{view}.png",
       16},
      {{"view", "--circuit", "cx", "--marked", "7", "--format", "png", "--label"},
       "{view}-view-{view}.png",
       16},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pattern);
    const std::string folder = FreshFolder();
    const Outcome all = RunExportProgram(Picture(c.run, "all", folder + "/" + c.pattern));
    ASSERT_EQ(all.status, 0) << all.err;
    EXPECT_EQ(all.out, "");
    QStringList names;
    for (int view = 0; view < c.views; ++view) {
      std::string name = c.pattern;
      // Replaces the six characters of {view} until none is left: for view 3,
      // {view}-view-{view}.png becomes 3-view-3.png. The digits put in hold no brace, so the loop
      // ends.
      for (std::size_t at; (at = name.find("{view}")) != std::string::npos;) {
        name.replace(at, 6, std::to_string(view));
      }
      names << QString::fromStdString(name);
      const Outcome one = RunExportProgram(Picture(c.run, std::to_string(view), "-"));
      ASSERT_EQ(one.status, 0) << one.err;
      EXPECT_EQ(ReadFile(folder + "/" + name), one.out) << "view " << view;
    }
    // The names were added in number order but the listing is in text order, where strip-10.png
    // comes before strip-2.png.
    names.sort();
    EXPECT_EQ(Listing(folder), names) << "a file for each view, and no other";
  }
}

// A bad pattern is found while the arguments are parsed, before a picture is drawn, so the status
// is 2 and the folder stays empty.
TEST(ViewAllExportTest, APatternThatCannotNameEachViewWritesNothing) {
  const std::vector<std::string> strip = {"strip", "--circuit", "cx", "--marked",
                                          "0",     "--format",  "svg"};
  const struct {
    const char* pattern;
    // Looked for inside the error text, since the program writes its own name before the problem
    // and a hint after it.
    const char* problem;
  } cases[] = {
      {"strip.svg", "--output must hold {view} where the view's number goes"},
      {"strip-{View}.svg", "--output must hold {view} where the view's number goes"},
      {"strip-{view}-{vew}.svg", "--output may hold braces only as {view}"},
      {"strip-{view.svg", "--output must hold {view} where the view's number goes"},
      {"strip-{view}}.svg", "--output may hold braces only as {view}"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pattern);
    const std::string folder = FreshFolder();
    const Outcome run = RunExportProgram(Picture(strip, "all", folder + "/" + c.pattern));
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find(c.problem), std::string::npos) << run.err;
    EXPECT_EQ(Listing(folder), QStringList()) << "nothing written";
  }
  // Standard output is one stream and cannot take a file for each view, so - is refused with a
  // message of its own.
  const Outcome out = RunExportProgram(Picture(strip, "all", "-"));
  EXPECT_EQ(out.status, 2);
  EXPECT_EQ(out.out, "");
  EXPECT_NE(out.err.find("not - for standard output"), std::string::npos) << out.err;
}

// View 2's name is taken by a folder: views 0 and 1 are replaced whole, the run stops there and
// names the file, and the later views' old files are kept as they were.
TEST(ViewAllExportTest, AFileThatCannotBeWrittenEndsTheRunWithEveryFileWhole) {
  const std::vector<std::string> strip = {"strip", "--circuit", "cz", "--marked",
                                          "1",     "--format",  "svg"};
  const std::string folder = FreshFolder();
  // Old files stand on both sides of the blocked view, so the test can tell a replaced file from
  // an untouched one.
  for (int view : {0, 1, 3}) {
    std::FILE* old = std::fopen((folder + "/s" + std::to_string(view) + ".svg").c_str(), "w");
    ASSERT_NE(old, nullptr);
    std::fputs("old", old);
    std::fclose(old);
  }
  // A file cannot take the name of an existing folder, so writing view 2 fails.
  ASSERT_EQ(mkdir((folder + "/s2.svg").c_str(), 0755), 0);
  const Outcome run = RunExportProgram(Picture(strip, "all", folder + "/s{view}.svg"));
  // Status 1 means the output could not be written, as against 2 for bad arguments.
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("cannot write " + folder + "/s2.svg"), std::string::npos) << run.err;
  for (int view : {0, 1}) {
    EXPECT_EQ(ReadFile(folder + "/s" + std::to_string(view) + ".svg"),
              RunExportProgram(Picture(strip, std::to_string(view), "-")).out)
        << view;
  }
  // View 3 comes after the failure, so its old text must still be there. In the listing below,
  // s2.svg is the folder made above.
  EXPECT_EQ(ReadFile(folder + "/s3.svg"), "old");
  EXPECT_EQ(Listing(folder), QStringList({"s0.svg", "s1.svg", "s2.svg", "s3.svg"}))
      << "no temporary file is left";
}

}  // namespace
}  // namespace velmora
