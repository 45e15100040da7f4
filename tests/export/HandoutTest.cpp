// SPDX-License-Identifier: Apache-2.0
// velmora-export handout, read back the way a reader's tools see it: poppler's page count,
// text and pixels.
#include <gtest/gtest.h>

#include "RunProgram.h"

#include <QDateTime>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "export/Handout.h"
#include "sim/Circuits.h"

namespace velmora {
namespace {

using testing::Outcome;
using testing::ReadFile;
using testing::RunExportProgram;
using testing::UniqueTempPath;

// What a command prints on standard output.
std::string Capture(const std::string& command) {
  std::string out;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return out;
  char buffer[4096];
  for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
  pclose(pipe);
  return out;
}

std::string Handout(const std::string& circuit, const std::string& marked,
                    std::vector<std::string> more = {}, const std::string& shell = "") {
  const std::string path = UniqueTempPath("handout") + ".pdf";
  std::vector<std::string> arguments = {"handout", "--circuit", circuit, "--marked",
                                        marked,    "--output",  path};
  arguments.insert(arguments.end(), more.begin(), more.end());
  const Outcome run = RunExportProgram(arguments, {shell});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "");
  return path;
}

std::string Info(const std::string& pdf, const std::string& field) {
  std::istringstream lines(Capture("pdfinfo '" + pdf + "'"));
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with(field + ":"))
      return line.substr(line.find_first_not_of(' ', field.size() + 1));
  }
  return {};
}

std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

TEST(HandoutTest, PageOneThenTheViewsTwoToAPageOnTheChosenPaper) {
  struct Case {
    std::string circuit;
    std::vector<std::string> paper;
    std::string shell;
    std::string pages;
    std::string size;
  };
  const Case cases[] = {
      {"cz", {"--paper", "a4"}, "", "3", "595 x 842 pts (A4)"},
      {"cx", {"--paper", "letter"}, "", "9", "612 x 792 pts (letter)"},
      // Not given: the locale's paper, LC_ALL before LC_PAPER before LANG.
      {"cz",
       {},
       "export LC_ALL= LC_PAPER=en_US.UTF-8 LANG=de_DE.UTF-8",
       "3",
       "612 x 792 pts (letter)"},
      {"cz", {}, "export LC_ALL= LC_PAPER= LANG=fr_CA.UTF-8", "3", "612 x 792 pts (letter)"},
      {"cz", {}, "export LC_ALL=de_DE.UTF-8 LC_PAPER=en_US.UTF-8", "3", "595 x 842 pts (A4)"},
      {"cz", {}, "export LC_ALL= LC_PAPER= LANG=en_GB.UTF-8", "3", "595 x 842 pts (A4)"},
      {"cz", {}, "unset LC_ALL LC_PAPER LANG", "3", "595 x 842 pts (A4)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.circuit + " " + c.shell);
    const std::string pdf = Handout(c.circuit, "5", c.paper, c.shell);
    EXPECT_EQ(Info(pdf, "Pages"), c.pages);
    EXPECT_EQ(std::to_string(HandoutPageCount(c.circuit == "cz" ? ExportRequest::Circuit::Cz
                                                                : ExportRequest::Circuit::Cx)),
              c.pages);
    EXPECT_EQ(Info(pdf, "Page size"), c.size);
    std::remove(pdf.c_str());
  }
}

// The window's table as numbers: a row of signs and the sum at its end, for each end state.
std::vector<std::vector<int>> WindowTable(const std::string& circuit, const std::string& marked) {
  const Outcome table = RunExportProgram({"table", "--circuit", circuit, "--marked", marked});
  std::vector<std::vector<int>> rows;
  std::istringstream lines(table.out);
  for (std::string line; std::getline(lines, line);) {
    std::vector<int>& row = rows.emplace_back();
    bool minus = false;
    for (const std::string& word : Words(line)) {
      // The realigned CZ table writes -8 as "-  8".
      if (word == "-") {
        minus = true;
        continue;
      }
      row.push_back(minus ? -std::stoi(word) : std::stoi(word));
      minus = false;
    }
  }
  return rows;
}

struct TextCase {
  std::string circuit;
  std::string marked;
  std::string language;
  std::string run;      // the label of the run
  std::string worlds;   // "worlds %1–%2 of %3", as the language writes it
  std::string heading;  // one of page one's headings
  std::string view;     // "View %1 of %2 · input state %3", as the language writes it
};

std::string Worlds(std::string pattern, int first, int last) {
  for (const auto& [mark, value] : {std::pair{"%1", first}, std::pair{"%2", last}}) {
    pattern.replace(pattern.find(mark), 2, std::to_string(value));
  }
  return pattern;
}

// A strip's view counted from 1 among the views, and the two bits of its worlds' input state.
std::string ViewName(std::string pattern, int view, int views) {
  pattern.replace(pattern.find("%1"), 2, std::to_string(view + 1));
  pattern.replace(pattern.find("%2"), 2, std::to_string(views));
  const int input = view / (views / 4);
  pattern.replace(pattern.find("%3"), 2, std::to_string(input / 2) + std::to_string(input % 2));
  return pattern;
}

TEST(HandoutTest, TextHasTheTableSumsAmplitudesAndEveryLabel) {
  const TextCase cases[] = {
      {"cz", "7", "en", "CZ circuit · marked 11, minus on the second qubit", "worlds %1–%2 of 16",
       "Sums, amplitudes and probabilities", "View %1 of %2 · input state %3"},
      {"cx", "2", "en", "CX circuit · marked 01, minus on the first qubit", "worlds %1–%2 of 64",
       "How to read the strips", "View %1 of %2 · input state %3"},
      {"cz", "4", "ja", "CZ回路 · 印を付けた状態 10、1 番目の量子ビットにマイナス",
       "世界 %1–%2（全16）", "符号の表", "表示 %1／%2 · 入力状態 %3"},
      {"cx", "1", "ja", "CX回路 · 印を付けた状態 00、2 番目の量子ビットにマイナス",
       "世界 %1–%2（全64）", "和・振幅・確率", "表示 %1／%2 · 入力状態 %3"},
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.circuit + " " + c.marked + " " + c.language);
    const std::string pdf = Handout(c.circuit, c.marked, {"--language", c.language});
    const std::string pageOne = Capture("pdftotext -layout -f 1 -l 1 '" + pdf + "' -");
    EXPECT_NE(pageOne.find(c.run), std::string::npos) << pageOne;
    EXPECT_NE(pageOne.find(c.heading), std::string::npos) << pageOne;

    // Each end state's line of signs, in as many bands as the page needs, then its line of
    // sum, amplitude and probability (and beside it, a row of the stage table). A sum is never
    // 1 or -1, a sign always is.
    const auto table = WindowTable(c.circuit, c.marked);
    ASSERT_EQ(table.size(), 4u);
    const double weight = CircuitOf(c.circuit == "cz" ? 0 : 1).branchWeight;
    const char* states[] = {"00", "01", "10", "11"};
    double total = 0;
    for (int t = 0; t < 4; ++t) {
      SCOPED_TRACE(states[t]);
      std::vector<int> signs;
      std::vector<std::string> sums;
      std::istringstream lines(pageOne);
      for (std::string line; std::getline(lines, line);) {
        const auto words = Words(line);
        if (words.empty() || words[0] != states[t]) continue;
        if (words.size() >= 4 && words[1] != "1" && words[1] != "-1") {
          sums.assign(words.begin(), words.begin() + 4);
          continue;
        }
        for (std::size_t i = 1; i < words.size(); ++i) signs.push_back(std::stoi(words[i]));
      }
      const std::vector<int>& row = table[static_cast<std::size_t>(t)];
      EXPECT_EQ(signs, std::vector<int>(row.begin(), row.end() - 1)) << "the window's signs";
      ASSERT_EQ(sums.size(), 4u) << pageOne;
      EXPECT_EQ(std::stoi(sums[1]), row.back()) << "the window's sum";
      const double amplitude = std::stod(sums[2]);
      EXPECT_EQ(amplitude, row.back() / weight);
      EXPECT_EQ(std::stod(sums[3]), amplitude * amplitude);
      total += std::stod(sums[3]);
    }
    EXPECT_EQ(total, 1) << "the probabilities add up";

    // Every view's label, naming the view as the window does, on the page that holds its strip.
    const int views = CircuitOf(c.circuit == "cz" ? 0 : 1).views;
    for (int view = 0; view < views; ++view) {
      const std::string page = std::to_string(2 + view / kStripsPerPage);
      const std::string text = Capture("pdftotext -f " + page + " -l " + page + " '" + pdf + "' -");
      const std::string label =
          ViewName(c.view, view, views) + " · " + Worlds(c.worlds, 4 * view + 1, 4 * view + 4);
      EXPECT_NE(text.find(label), std::string::npos) << label << " on page " << page << ":\n"
                                                     << text;
    }
    std::remove(pdf.c_str());
  }
}

// Pixels of ink: dark ones and the emphasised arrows' blue.
struct Ink {
  std::vector<QPoint> dark, blue;
};

bool IsBlue(QRgb p) {
  return qBlue(p) > 120 && qRed(p) < 110 && qGreen(p) < 110;
}
bool IsDark(QRgb p) {
  return !IsBlue(p) && qGray(p) < 110;
}

Ink InkOf(const QImage& image) {
  Ink ink;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QRgb p = image.pixel(x, y);
      if (IsBlue(p)) ink.blue.emplace_back(x, y);
      if (IsDark(p)) ink.dark.emplace_back(x, y);
    }
  }
  return ink;
}

// The share of points that have ink of the same kind in the other image within one pixel.
double Matched(const std::vector<QPoint>& points, const QImage& other, bool (*kind)(QRgb)) {
  if (points.empty()) return 1;
  std::size_t matched = 0;
  for (const QPoint& p : points) {
    bool found = false;
    for (int dy = -1; dy <= 1 && !found; ++dy) {
      for (int dx = -1; dx <= 1 && !found; ++dx) {
        const QPoint q = p + QPoint(dx, dy);
        found = other.rect().contains(q) && kind(other.pixel(q));
      }
    }
    matched += found ? 1 : 0;
  }
  return static_cast<double>(matched) / static_cast<double>(points.size());
}

TEST(HandoutTest, AStripPageShowsThePngExportsPixels) {
  const std::string pdf = Handout("cx", "6", {"--paper", "a4"});
  const QPageLayout a4(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF());
  for (const int scale : {1, 2}) {
    // Page 4 holds views 4 and 5; the second is in the lower slot.
    for (const int slot : {0, 1}) {
      SCOPED_TRACE("scale " + std::to_string(scale) + ", slot " + std::to_string(slot));
      const std::string prefix = UniqueTempPath("handout-page");
      Capture("pdftoppm -png -singlefile -r " + std::to_string(96 * scale) + " -f 4 -l 4 '" + pdf +
              "' '" + prefix + "'");
      const QImage page(QString::fromStdString(prefix + ".png"));
      ASSERT_FALSE(page.isNull());
      // Points to pixels at 96 x scale dots per inch.
      const QRectF strip = HandoutStripRect(a4, slot);
      const double toPixels = 96.0 * scale / 72;
      const QRect rect(static_cast<int>(std::lround(strip.left() * toPixels)),
                       static_cast<int>(std::lround(strip.top() * toPixels)),
                       static_cast<int>(std::lround(strip.width() * toPixels)),
                       static_cast<int>(std::lround(strip.height() * toPixels)));
      const QImage printed = page.copy(rect).convertToFormat(QImage::Format_RGB32);

      const std::string png = UniqueTempPath("strip") + ".png";
      ASSERT_EQ(RunExportProgram({"picture", "strip", "--circuit", "cx", "--marked", "6", "--view",
                                  std::to_string(4 + slot), "--format", "png", "--scale",
                                  std::to_string(scale), "--output", png})
                    .status,
                0);
      const QImage exported =
          QImage(QString::fromStdString(png)).convertToFormat(QImage::Format_RGB32);
      ASSERT_EQ(printed.size(), exported.size());

      const Ink a = InkOf(printed), b = InkOf(exported);
      ASSERT_GT(b.dark.size(), 1000u);
      ASSERT_GT(b.blue.size(), 50u);
      // Paper has the grid of a 2x screen: at scale 1 a slanted stroke that falls half a pixel
      // over is antialiased across two.
      const double share = scale == 1 ? 0.08 : 0.02;
      EXPECT_NEAR(static_cast<double>(a.dark.size()), static_cast<double>(b.dark.size()),
                  share * static_cast<double>(b.dark.size()));
      EXPECT_NEAR(static_cast<double>(a.blue.size()), static_cast<double>(b.blue.size()),
                  share * static_cast<double>(b.blue.size()));
      // The same strokes in the same places, give or take a pixel of antialiasing.
      EXPECT_GT(Matched(a.dark, exported, IsDark), 0.98);
      EXPECT_GT(Matched(b.dark, printed, IsDark), 0.98);
      EXPECT_GT(Matched(a.blue, exported, IsBlue), 0.98);
      EXPECT_GT(Matched(b.blue, printed, IsBlue), 0.98);
      std::remove((prefix + ".png").c_str());
      std::remove(png.c_str());
    }
  }
  std::remove(pdf.c_str());
}

TEST(HandoutTest, TextIsTextInEmbeddedFonts) {
  const std::string pdf = Handout("cz", "0", {"--language", "ja"});
  // A page drawn as paths has no fonts; every font embedded, with its characters.
  std::istringstream lines(Capture("pdffonts '" + pdf + "'"));
  std::string line;
  std::getline(lines, line);
  std::getline(lines, line);
  int fonts = 0;
  for (; std::getline(lines, line); ++fonts) {
    const auto words = Words(line);
    ASSERT_GE(words.size(), 7u) << line;
    EXPECT_EQ(words[words.size() - 5], "yes") << "embedded: " << line;
    EXPECT_EQ(words[words.size() - 3], "yes") << "with a character map: " << line;
  }
  EXPECT_GE(fonts, 1);
  std::remove(pdf.c_str());
}

// From cron, sudo or ssh XDG_RUNTIME_DIR is unset, gone or another user's: the handout is made
// without a word from Qt, and no runtime folder is left in the temporary folder.
TEST(HandoutTest, AMissingRuntimeFolderLeavesNoWarningAndNoFolder) {
  const std::string temp = UniqueTempPath("velmora-tmpdir");
  const std::string open = temp + "-open";
  ASSERT_EQ(std::system(("mkdir -p '" + temp + "' && mkdir -m 0755 -p '" + open + "'").c_str()), 0);
  const std::string runtimes[] = {"unset XDG_RUNTIME_DIR", "export XDG_RUNTIME_DIR=/nowhere",
                                  "export XDG_RUNTIME_DIR='" + open + "'"};
  for (const std::string& runtime : runtimes) {
    SCOPED_TRACE(runtime);
    const std::string path = UniqueTempPath("handout") + ".pdf";
    const Outcome run =
        RunExportProgram({"handout", "--circuit", "cz", "--marked", "0", "--output", path},
                         {"export TMPDIR='" + temp + "'; " + runtime});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(Capture("ls -A '" + temp + "'"), "") << "nothing left in TMPDIR";
    std::remove(path.c_str());
  }
  EXPECT_EQ(std::system(("rm -rf '" + temp + "' '" + open + "'").c_str()), 0);
}

// Each object the cross-reference table lists is at its offset, and the table where startxref
// says: the file is valid without a reader's repair.
void ExpectValidOffsets(const std::string& pdf) {
  const std::size_t table = pdf.rfind("\nxref\n");
  ASSERT_NE(table, std::string::npos);
  std::istringstream entries(pdf.substr(table + 6));
  int first = 0, count = 0;
  entries >> first >> count;
  entries.ignore(1);
  for (int object = first; object < first + count; ++object) {
    std::string entry(20, ' ');
    entries.read(entry.data(), 20);
    if (entry[17] != 'n') continue;
    const std::size_t offset = std::stoul(entry.substr(0, 10));
    EXPECT_EQ(pdf.substr(offset, std::to_string(object).size() + 6),
              std::to_string(object) + " 0 obj")
        << "object " << object;
  }
  const std::size_t start = pdf.rfind("startxref\n");
  ASSERT_NE(start, std::string::npos);
  EXPECT_EQ(std::stoul(pdf.substr(start + 10)), table + 1);
}

// A run's handout is the same file in every time zone and under every hash seed, dated by
// SOURCE_DATE_EPOCH in UTC when that is set, and now in UTC when it is not.
TEST(HandoutTest, TheSameRunGivesTheSameBytes) {
  std::string first;
  for (const char* zone : {"UTC", "Asia/Tokyo", "America/St_Johns", "Pacific/Kiritimati"}) {
    for (const char* seed : {"unset QT_HASH_SEED", "export QT_HASH_SEED=0", "export QT_HASH_SEED=7",
                             "export QT_HASH_SEED=12345"}) {
      SCOPED_TRACE(std::string(zone) + ", " + seed);
      const std::string path =
          Handout("cx", "2", {"--language", "ja"},
                  std::string("export SOURCE_DATE_EPOCH=1700000000 TZ=") + zone + "; " + seed);
      const std::string pdf = ReadFile(path);
      std::remove(path.c_str());
      EXPECT_NE(pdf.find("/CreationDate (D:20231114221320Z)"), std::string::npos);
      if (first.empty()) {
        first = pdf;
        ExpectValidOffsets(pdf);
      } else {
        EXPECT_TRUE(pdf == first) << "a second layout";
      }
    }
  }
  for (const char* zone : {"UTC", "Asia/Tokyo", "America/St_Johns"}) {
    SCOPED_TRACE(zone);
    const long long before = QDateTime::currentSecsSinceEpoch();
    const std::string path =
        Handout("cz", "1", {}, std::string("unset SOURCE_DATE_EPOCH; export TZ=") + zone);
    const std::string pdf = ReadFile(path);
    std::remove(path.c_str());
    const std::size_t at = pdf.find("/CreationDate (D:");
    ASSERT_NE(at, std::string::npos);
    ASSERT_EQ(pdf.substr(at + 31, 2), "Z)");
    const QDateTime date = QDateTime::fromString(QString::fromStdString(pdf.substr(at + 17, 14)),
                                                 QStringLiteral("yyyyMMddHHmmss"));
    const long long seconds = QDateTime(date.date(), date.time(), Qt::UTC).toSecsSinceEpoch();
    EXPECT_GE(seconds, before - 1);
    EXPECT_LE(seconds, QDateTime::currentSecsSinceEpoch() + 1);
    ExpectValidOffsets(pdf);
  }
}

// The sign table's column headers on page one name groups of four worlds, 4g+1 to 4g+4, in
// order, each once: 4 groups for CZ, 16 for CX, in both languages.
TEST(HandoutTest, TheSignTableHeadsEachGroupOfFourWorlds) {
  for (const auto& [circuit, language, word] :
       {std::tuple{"cz", "en", "Worlds "}, std::tuple{"cx", "en", "Worlds "},
        std::tuple{"cx", "ja", "世界 "}}) {
    SCOPED_TRACE(std::string(circuit) + " " + language);
    const std::string pdf = Handout(circuit, "3", {"--language", language});
    const std::string pageOne = Capture("pdftotext -layout -f 1 -l 1 '" + pdf + "' -");
    std::remove(pdf.c_str());
    std::vector<std::pair<int, int>> headers;
    const std::string dash = "–";
    for (std::size_t at = 0; (at = pageOne.find(word, at)) != std::string::npos;) {
      at += std::string(word).size();
      std::size_t used = 0;
      const int from = std::stoi(pageOne.substr(at), &used);
      if (pageOne.compare(at + used, dash.size(), dash) != 0) continue;
      headers.emplace_back(from, std::stoi(pageOne.substr(at + used + dash.size())));
    }
    std::vector<std::pair<int, int>> expected;
    const int groups = CircuitOf(std::string(circuit) == "cz" ? 0 : 1).views;
    for (int g = 0; g < groups; ++g) expected.emplace_back(4 * g + 1, 4 * g + 4);
    EXPECT_EQ(headers, expected) << pageOne;
  }
}

// Without --language the handout is in the desktop's language: Japanese under a Japanese
// locale, English under any other.
TEST(HandoutTest, WithoutALanguageTheLocaleChooses) {
  const struct {
    std::string locale, firstLine;
  } cases[] = {
      {"export LC_ALL=ja_JP.UTF-8", "CZ回路 · 印を付けた状態 10、1 番目の量子ビットにマイナス"},
      {"export LC_ALL=C.UTF-8", "CZ circuit · marked 10, minus on the first qubit"},
      {"unset LC_ALL LC_MESSAGES LANGUAGE; export LANG=ja_JP.UTF-8",
       "CZ回路 · 印を付けた状態 10、1 番目の量子ビットにマイナス"},
      {"unset LC_ALL LC_MESSAGES LANGUAGE; export LANG=en_US.UTF-8",
       "CZ circuit · marked 10, minus on the first qubit"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.locale);
    const std::string pdf = Handout("cz", "4", {}, c.locale);
    const std::string pageOne = Capture("pdftotext -f 1 -l 1 '" + pdf + "' -");
    std::remove(pdf.c_str());
    EXPECT_EQ(pageOne.substr(0, pageOne.find('\n')), c.firstLine);
  }
}

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

std::string PageText(const std::string& pdf, int page, const std::string& options = "-layout") {
  const std::string number = std::to_string(page);
  return Capture("pdftotext " + options + " -f " + number + " -l " + number + " '" + pdf + "' -");
}

// The page's text without its footer's page numbers.
std::string WithoutPageNumber(std::string text) {
  const std::size_t at = text.rfind(" — page ");
  return at == std::string::npos ? text : text.substr(0, at);
}

TEST(HandoutTest, PageOneHasTheAmplitudesStageByStage) {
  const std::string pdf = Handout("cx", "0", {"--language", "en", "--paper", "letter"});
  const std::string text = PageText(pdf, 1);
  std::vector<std::vector<std::string>> rows;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    // The stage table stands beside the sums: its row may follow a row of theirs.
    const auto words = Words(line);
    for (std::size_t i = 0; i < words.size(); ++i) {
      if (words[i] == "controlled-NOT" && i >= 1)
        rows.push_back({words.begin() + static_cast<std::ptrdiff_t>(i) - 1, words.end()});
    }
  }
  ASSERT_EQ(rows.size(), 1u) << text;
  EXPECT_EQ(rows[0], (std::vector<std::string>{"4", "controlled-NOT", "\u22121/\u221a2", "0",
                                               "\u22121/\u221a2", "0"}));
  // Marked: the rows where |00⟩ grows, after the first H on the second qubit and at the end.
  EXPECT_NE(text.find("\u25b2 3"), std::string::npos) << text;
  EXPECT_NE(text.find("\u25b2 end"), std::string::npos) << text;
  std::size_t marks = 0;
  for (auto at = text.find("\u25b2"); at != std::string::npos; at = text.find("\u25b2", at + 1))
    ++marks;
  EXPECT_EQ(marks, 3u) << "two rows and the note";

  const std::string ja = PageText(Handout("cz", "6", {"--language", "ja"}), 1);
  EXPECT_NE(ja.find("段階ごとの振幅"), std::string::npos) << ja;
  EXPECT_NE(ja.find("制御Z"), std::string::npos) << ja;
  EXPECT_NE(ja.find("\u25b2 終わり"), std::string::npos) << ja;
  std::remove(pdf.c_str());
}

// Which views' strips, how many to a page, and each strip page naming its views.
TEST(HandoutTest, ViewsAndStripsPerPage) {
  struct Case {
    std::string circuit;
    std::vector<std::string> options;
    std::vector<std::vector<int>> pages;  // the views (from 1) on each strip page
  };
  const Case cases[] = {
      {"cx", {"--views", "0-3,8", "--strips-per-page", "4"}, {{1, 2, 3, 4}, {9}}},
      {"cx", {"--views", "8,0-3"}, {{1, 2}, {3, 4}, {9}}},
      {"cz", {"--strips-per-page", "4"}, {{1, 2, 3, 4}}},
      {"cz", {"--views", "2"}, {{3}}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> options = c.options;
    options.insert(options.end(), {"--language", "en"});
    SCOPED_TRACE(c.circuit + " " + ::testing::PrintToString(c.options));
    const std::string pdf = Handout(c.circuit, "3", options);
    EXPECT_EQ(Info(pdf, "Pages"), std::to_string(1 + c.pages.size()));
    const int views = CircuitOf(c.circuit == "cz" ? 0 : 1).views;
    for (std::size_t p = 0; p < c.pages.size(); ++p) {
      const std::string text = PageText(pdf, static_cast<int>(p) + 2, "");
      int named = 0;
      for (int view = 1; view <= views; ++view) {
        const std::string name = "View " + std::to_string(view) + " of " + std::to_string(views);
        const bool wanted =
            std::find(c.pages[p].begin(), c.pages[p].end(), view) != c.pages[p].end();
        if (text.find(name + " ") != std::string::npos) ++named;
        EXPECT_EQ(text.find(ViewName("View %1 of %2 · input state %3", view - 1, views)) !=
                      std::string::npos,
                  wanted)
            << name << " on page " << p + 2 << ":\n"
            << text;
      }
      EXPECT_EQ(named, static_cast<int>(c.pages[p].size()));
    }
    std::remove(pdf.c_str());
  }
}

TEST(HandoutTest, AWorksheetHoldsNoAnswerAndItsKeyIsTheHandout) {
  const std::vector<std::string> options = {"--language", "en", "--paper", "a4", "--views", "1,3"};
  std::vector<std::string> worksheetOptions = options;
  worksheetOptions.push_back("--worksheet");
  const std::string handout = Handout("cx", "5", options);
  const std::string worksheet = Handout("cx", "5", worksheetOptions);
  // Page one, a page for each strip, then the handout's two pages.
  ASSERT_EQ(Info(handout, "Pages"), "2");
  ASSERT_EQ(Info(worksheet, "Pages"), "5");

  const std::string one = PageText(worksheet, 1);
  std::string flowing = PageText(worksheet, 1, "");
  std::replace(flowing.begin(), flowing.end(), '\n', ' ');
  EXPECT_NE(flowing.find("Answers from page 4."), std::string::npos) << flowing;
  std::istringstream lines(one);
  int stateLines = 0;
  for (std::string line; std::getline(lines, line);) {
    const auto words = Words(line);
    if (words.empty() ||
        (words[0] != "00" && words[0] != "01" && words[0] != "10" && words[0] != "11")) {
      continue;
    }
    ++stateLines;
    // Boxes only; beside the sums, a row of the stage table: its stage and gate, no amplitude.
    const bool stageRow =
        words.size() >= 3 && std::isalpha(static_cast<unsigned char>(words[2][0]));
    EXPECT_TRUE(words.size() == 1 || stageRow) << "a blank row holds boxes only: " << line;
  }
  EXPECT_EQ(stateLines, 2 * 4 + 4) << "two bands of signs and the sums";
  for (const char* answer : {"1/\u221a2", "1/2", "\u22121", "-1", "-16"}) {
    EXPECT_EQ(one.find(answer), std::string::npos) << answer << " on page one:\n" << one;
  }
  for (const int view : {1, 3}) {
    const std::string strip = PageText(worksheet, view == 1 ? 2 : 3, "");
    EXPECT_NE(strip.find("View " + std::to_string(view + 1) + " of 16"), std::string::npos);
    EXPECT_NE(strip.find("Draw the end arrows of world " + std::to_string(4 * view + view + 1)),
              std::string::npos)
        << strip;
  }
  for (int page = 1; page <= 2; ++page) {
    EXPECT_EQ(WithoutPageNumber(PageText(worksheet, page + 3)),
              WithoutPageNumber(PageText(handout, page)))
        << "key page " << page;
  }
  std::remove(handout.c_str());
  std::remove(worksheet.c_str());
}

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

// The lowest word of page one above its footer: the stage table beside the sums and a
// worksheet's note leave the legend on the page, on the tightest paper and in both languages.
TEST(HandoutTest, PageOneKeepsClearOfItsFooter) {
  for (const char* language : {"en", "ja"}) {
    for (const bool worksheet : {false, true}) {
      SCOPED_TRACE(std::string(language) + (worksheet ? " worksheet" : ""));
      std::vector<std::string> options = {"--paper", "letter", "--language", language};
      if (worksheet) options.push_back("--worksheet");
      const std::string pdf = Handout("cx", "0", options);
      const std::string boxes = PageText(pdf, 1, "-bbox");
      std::vector<std::pair<double, double>> words;
      // Each <word xMin=".." yMin=".." xMax=".." yMax=".."> of pdftotext's boxes.
      const auto value = [&](std::size_t from, const char* name) {
        const std::size_t at = boxes.find(name, from) + std::string_view(name).size();
        return std::stod(boxes.substr(at, boxes.find('"', at) - at));
      };
      for (auto at = boxes.find("<word "); at != std::string::npos;
           at = boxes.find("<word ", at + 1)) {
        words.emplace_back(value(at, "yMin=\""), value(at, "yMax=\""));
      }
      ASSERT_FALSE(words.empty());
      double footer = 0;
      for (const auto& w : words) footer = std::max(footer, w.first);
      double body = 0;
      for (const auto& w : words) {
        if (w.first < footer - 2) body = std::max(body, w.second);
      }
      EXPECT_LT(body, footer - 4) << boxes.substr(boxes.size() - 600);
      std::remove(pdf.c_str());
    }
  }
}

}  // namespace
}  // namespace velmora
