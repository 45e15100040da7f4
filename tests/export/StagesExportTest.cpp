// SPDX-License-Identifier: Apache-2.0
// velmora-export stages: the ledger of every run against its reviewed golden file, the text a
// person reads, and files written whole or not at all.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "RunProgram.h"

namespace velmora {
namespace {

using testing::Outcome;
using testing::ReadFile;
using testing::RunExportProgram;

// A missing golden file reads as an empty string, so it shows up as a failed comparison and not as
// an error of its own.
std::string Golden(const std::string& name) {
  return ReadFile(std::string(VELMORA_GOLDEN_DIR) + "/stages/" + name);
}

TEST(StagesExportTest, EveryRunIsItsGoldenLedger) {
  for (const std::string circuit : {"cz", "cx"}) {
    for (int marked = 0; marked < 8; ++marked) {
      const std::string name = circuit + "-" + std::to_string(marked);
      // No --format is given, so this also fixes CSV as the default.
      const Outcome run =
          RunExportProgram({"stages", "--circuit", circuit, "--marked", std::to_string(marked)});
      EXPECT_EQ(run.status, 0) << name;
      EXPECT_EQ(run.err, "") << name;
      EXPECT_EQ(run.out, Golden(name + ".csv")) << name;
    }
  }
}

// The golden CX run with marked state 0, read by hand: after the controlled NOT (stage 4) the
// states 00 and 10 hold 8 paths each summing to -4, 01 and 11 8 paths that cancel.
TEST(StagesExportTest, TheCancellingStage) {
  // Only the golden file is read here; the program is not run. It guards against a wrong ledger
  // being accepted as golden.
  const std::string csv = Golden("cx-0.csv");
  EXPECT_TRUE(csv.starts_with("stage,state,paths,sign_sum,amplitude,probability\n"));
  // The amplitude is the sign sum over the square root of all paths in the stage. Four states of 8
  // paths make 32, so -4/√32 is -0.707107, and its square is the probability 1/2. At the end,
  // -16/√256 gives -1.
  EXPECT_NE(csv.find("4,00,8,-4,-0.707107,1/2\n4,01,8,0,0.000000,0\n"
                     "4,10,8,-4,-0.707107,1/2\n4,11,8,0,0.000000,0\n"),
            std::string::npos);
  // 256 end branches, 64 into each end state.
  EXPECT_TRUE(
      csv.ends_with("end,00,64,-16,-1.000000,1\nend,01,64,0,0.000000,0\n"
                    "end,10,64,0,0.000000,0\nend,11,64,0,0.000000,0\n"));
}

TEST(StagesExportTest, TextIsATableWithExactAmplitudes) {
  const Outcome run =
      RunExportProgram({"stages", "--circuit", "cx", "--marked", "0", "--format", "text"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, Golden("cx-0.txt"));
  // The table writes a real minus sign and a root sign, unlike the CSV with its plain hyphen and
  // decimals.
  EXPECT_NE(run.out.find("4      controlled-NOT      32  \u22121/\u221a2          0              "
                         "\u22121/\u221a2          0\n"),
            std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find("8 paths, \u22124    8 paths, 0     8 paths, \u22124    8 paths, 0\n"),
            std::string::npos);
  // The leading newline ties the match to the start of a row. With 4 paths, one to a state, the
  // amplitude is −1/√4, or −1/2.
  EXPECT_NE(run.out.find("\n0      the oracle           4  \u22121/2"), std::string::npos);
}

TEST(StagesExportTest, AFileIsWrittenWholeAndBadInputWritesNothing) {
  const std::string path = testing::UniqueTempPath("stages") + ".csv";
  // The temporary stream closes at the end of this statement, so the old content is on disk before
  // the program starts.
  std::ofstream(path) << "before";
  // The first value past the range is refused with status 2, and the existing file must survive
  // untouched. A failed write, further down, ends with status 1.
  const Outcome bad = RunExportProgram(
      {"stages", "--circuit", "cz", "--marked", "9", "--output", path, "--format", "csv"});
  EXPECT_EQ(bad.status, 2);
  EXPECT_EQ(bad.out, "");
  EXPECT_EQ(bad.err,
            "velmora-export: --marked must be a whole number from 0 to 7, not '9'\n"
            "Try 'velmora-export --help' for more information.\n");
  EXPECT_EQ(ReadFile(path), "before");

  const Outcome good =
      RunExportProgram({"stages", "--circuit", "cz", "--marked", "4", "--output", path});
  EXPECT_EQ(good.status, 0);
  EXPECT_EQ(good.out, "");
  // Equality with the golden file also shows that nothing of "before" is left.
  EXPECT_EQ(ReadFile(path), Golden("cz-4.csv"));
  std::filesystem::remove(path);

  // UniqueTempPath creates nothing, so the parent folder does not exist and the file cannot be
  // opened.
  const std::string missing = testing::UniqueTempPath("no-such-folder") + "/stages.csv";
  const Outcome unwritable =
      RunExportProgram({"stages", "--circuit", "cz", "--marked", "4", "--output", missing});
  EXPECT_EQ(unwritable.status, 1);
  EXPECT_TRUE(unwritable.err.starts_with("velmora-export: cannot write ")) << unwritable.err;
  EXPECT_FALSE(std::filesystem::exists(missing));
}

}  // namespace
}  // namespace velmora
