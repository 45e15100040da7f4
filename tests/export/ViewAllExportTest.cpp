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

// Puts one picture command line together. run holds the kind of picture and its options, view is a
// number or "all", and output is a path, a pattern or "-" for standard output. The single and the
// all-views runs both go through here, so they differ only in those last two values.
std::vector<std::string> Picture(const std::vector<std::string>& run, const std::string& view,
                                 const std::string& output) {
  std::vector<std::string> arguments = {"picture"};
  arguments.insert(arguments.end(), run.begin(), run.end());
  arguments.insert(arguments.end(), {"--view", view, "--output", output});
  return arguments;
}

// The tests compare a folder's whole listing, so each run that is checked that way needs a folder
// of its own.
std::string FreshFolder() {
  const std::string folder = testing::UniqueTempPath("velmora-views");
  QDir().mkpath(QString::fromStdString(folder));
  return folder;
}

// Folders are listed as well as files, in name order. A folder that does not exist also gives an
// empty list, so an empty result alone does not prove that the folder is there.
QStringList Listing(const std::string& folder) {
  return QDir(QString::fromStdString(folder))
      .entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
}

TEST(ViewAllExportTest, EveryViewIsTheSingleViewsExport) {
  const struct {
    std::vector<std::string> run;
    const char* pattern;
    // A CZ run has 4 views and a CX run 16, so the last view is 3 or 15.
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
    // Stops the test here, since without a successful run the file comparisons below would mean
    // nothing.
    ASSERT_EQ(all.status, 0) << all.err;
    EXPECT_EQ(all.out, "");
    QStringList names;
    for (int view = 0; view < c.views; ++view) {
      std::string name = c.pattern;
      // Fills in every {view}, 6 characters long, not just the first: for view 3 the last pattern
      // becomes "3-view-3.png". The loop ends because a number brings in no new braces.
      for (std::size_t at; (at = name.find("{view}")) != std::string::npos;) {
        name.replace(at, 6, std::to_string(view));
      }
      names << QString::fromStdString(name);
      // With "-" the picture arrives in one.out, so the expected bytes never touch the folder
      // being listed.
      const Outcome one = RunExportProgram(Picture(c.run, std::to_string(view), "-"));
      ASSERT_EQ(one.status, 0) << one.err;
      EXPECT_EQ(ReadFile(folder + "/" + name), one.out) << "view " << view;
    }
    // The names were added in number order, but the listing is in name order, where strip-10.png
    // comes before strip-2.png.
    names.sort();
    EXPECT_EQ(Listing(folder), names) << "a file for each view, and no other";
  }
}

TEST(ViewAllExportTest, APatternThatCannotNameEachViewWritesNothing) {
  // These arguments are valid in themselves, which leaves the output as the only reason for a
  // refusal.
  const std::vector<std::string> strip = {"strip", "--circuit", "cx", "--marked",
                                          "0",     "--format",  "svg"};
  const struct {
    const char* pattern;
    // Without an exact {view} the first message is expected, even if other braces are present, as
    // in "strip-{view.svg". With one, any brace left over gives the second: "{view}}" leaves a
    // "}".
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
    // Status 2 stands for refused arguments; a file that cannot be written gives 1 in the tests
    // below.
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find(c.problem), std::string::npos) << run.err;
    EXPECT_EQ(Listing(folder), QStringList()) << "nothing written";
  }
  // Standard output has no name to carry a view's number, so "all" refuses it and must leave it
  // empty.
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
  // The old text tells a replaced file from an untouched one. View 2 is left out because its name
  // goes to the folder made next.
  for (int view : {0, 1, 3}) {
    std::FILE* old = std::fopen((folder + "/s" + std::to_string(view) + ".svg").c_str(), "w");
    ASSERT_NE(old, nullptr);
    std::fputs("old", old);
    std::fclose(old);
  }
  // A folder in the file's place makes the write fail whatever rights the test runs with, which a
  // read-only file would not.
  ASSERT_EQ(mkdir((folder + "/s2.svg").c_str(), 0755), 0);
  const Outcome run = RunExportProgram(Picture(strip, "all", folder + "/s{view}.svg"));
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "velmora-export: cannot write " + folder +
                         "/s2.svg: Is a directory\nvelmora-export: views 0 to 1 were written; "
                         "views 2 to 3 were not\n");
  for (int view : {0, 1}) {
    EXPECT_EQ(ReadFile(folder + "/s" + std::to_string(view) + ".svg"),
              RunExportProgram(Picture(strip, std::to_string(view), "-")).out)
        << view;
  }
  // View 3 comes after the failure, so its old text must survive.
  EXPECT_EQ(ReadFile(folder + "/s3.svg"), "old");
  EXPECT_EQ(Listing(folder), QStringList({"s0.svg", "s1.svg", "s2.svg", "s3.svg"}))
      << "no temporary file is left";
}

// Every view's folder is there before a picture is drawn: a missing one writes nothing.
TEST(ViewAllExportTest, AMissingFolderWritesNoView) {
  const std::vector<std::string> strip = {"strip", "--circuit", "cz", "--marked",
                                          "1",     "--format",  "svg"};
  const std::string folder = FreshFolder();
  // Only v3, the folder of the last CZ view, is missing. A check made view by view would fill v0
  // to v2 before failing.
  for (int view : {0, 1, 2})
    QDir().mkpath(QString::fromStdString(folder + "/v" + std::to_string(view)));
  const Outcome run = RunExportProgram(Picture(strip, "all", folder + "/v{view}/s.svg"));
  EXPECT_EQ(run.status, 1);
  // The whole error text is compared, so a further line counting written views would fail here.
  EXPECT_EQ(run.err,
            "velmora-export: cannot write " + folder + "/v3/s.svg: No such file or directory\n");
  EXPECT_EQ(Listing(folder + "/v0"), QStringList()) << "no view is written";
}

// One view's file named by the pattern of every view's gets that view's number; the marked
// picture, which shows no view, refuses the pattern.
TEST(ViewAllExportTest, ASingleViewFillsInItsNumber) {
  const std::vector<std::string> strip = {"strip", "--circuit", "cx", "--marked",
                                          "2",     "--format",  "svg"};
  const std::string folder = FreshFolder();
  const Outcome run = RunExportProgram(Picture(strip, "5", folder + "/s-{view}.svg"));
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(Listing(folder), QStringList({"s-5.svg"}));
  EXPECT_EQ(ReadFile(folder + "/s-5.svg"), RunExportProgram(Picture(strip, "5", "-")).out);

  // The brace rule holds for a single view too: {view} is filled in, but {v} is left over.
  const Outcome stray = RunExportProgram(Picture(strip, "5", folder + "/s-{view}-{v}.svg"));
  EXPECT_EQ(stray.status, 2);
  EXPECT_NE(stray.err.find("--output may hold braces only as {view}"), std::string::npos)
      << stray.err;
  // Spelled out in full because Picture always adds --view, which this picture is run without.
  const Outcome marked =
      RunExportProgram({"picture", "marked", "--circuit", "cx", "--marked", "2", "--format", "svg",
                        "--output", folder + "/m-{view}.svg"});
  EXPECT_EQ(marked.status, 2);
  EXPECT_NE(marked.err.find("cannot hold {view}"), std::string::npos) << marked.err;
  // Still only the first run's file: neither refusal wrote anything.
  EXPECT_EQ(Listing(folder), QStringList({"s-5.svg"}));
}

}  // namespace
}  // namespace velmora
