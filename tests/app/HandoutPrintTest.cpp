// SPDX-License-Identifier: Apache-2.0
// The window's print and PDF items: where they are, when they are on, and that they give the
// pages velmora-export's handout gives.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QMenu>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryDir>
#include <cstdio>
#include <string>

#include "LessonFixture.h"
#include "app/copying/HandoutPrinting.h"
#include "app/copying/PrintJob.h"
#include "app/copying/PrintTarget.h"
#include "app/reading/ReadingAids.h"
#include "app/shell/Window.h"

namespace velmora {
namespace {

// Drives a real Window through its print, save-handout and save-worksheet actions and compares the
// resulting PDFs with those the exporter writes for the same circuit, marked state and language.
// The comparisons go through command-line tools: pdfinfo for the page count, pdftotext for a
// page's words and pdftoppm for its pixels. Each test has its own window and temporary folder, and
// must bring a run on display before it prints or saves, because without one the actions are off
// and PrintTo refuses. Dialogs that block are answered inside WithModal, whose second callback
// reads the dialog and closes it.
std::string Capture(const std::string& command) {
  std::string out;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return out;
  char buffer[4096];
  // Appending by count keeps bytes such as form feeds and zeros as they came; a read of zero bytes
  // ends the loop.
  for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
  pclose(pipe);
  return out;
}

// Returns the whole line, padding included, so an expected value must carry the same run of
// spaces, as in "Pages:           9". Output without such a line gives an empty string.
std::string Pages(const QString& pdf) {
  const std::string info = Capture("pdfinfo '" + pdf.toStdString() + "'");
  const auto at = info.find("Pages:");
  return at == std::string::npos ? "" : info.substr(at, info.find('\n', at) - at);
}

// In reading order: a printer's resolution may move a right-aligned line by a point or so.
std::string PageText(const QString& pdf, int page) {
  const std::string p = std::to_string(page);
  // The same number as first and last page limits the text to that page, and the closing dash
  // sends it to standard output, where Capture reads it.
  return Capture("pdftotext -f " + p + " -l " + p + " '" + pdf.toStdString() + "' -");
}

QImage PageImage(const QString& pdf, int page, const QString& prefix) {
  const std::string p = std::to_string(page);
  // With -singlefile the tool writes exactly prefix.png, with no page number added. Capture is
  // used here for its wait: pclose returns once the tool has ended, so the PNG is complete before
  // it is loaded. At 48 dots an inch an A4 page is about 397 by 561 pixels.
  Capture("pdftoppm -png -singlefile -r 48 -f " + p + " -l " + p + " '" + pdf.toStdString() +
          "' '" + prefix.toStdString() + "'");
  return QImage(prefix + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

// The share of pixels that differ by more than antialiasing would.
double Differing(const QImage& a, const QImage& b) {
  // Two null images have equal sizes, so the null check is needed to keep them from reaching a
  // division by zero. Both cases count as wholly different.
  if (a.size() != b.size() || a.isNull()) return 1;
  long long differing = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      // Grey values run from 0 to 255, and a pixel counts only above the limit: 0 against 96
      // passes, 0 against 97 differs.
      if (std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y))) > 96) ++differing;
    }
  }
  // The cast comes before the division; whole-number division would give 0 unless every pixel
  // differed.
  return static_cast<double>(differing) / (a.width() * a.height());
}

class HandoutPrintTest : public ::testing::Test {
 protected:
  // The application must exist before the first fixture object, since its Window member is a
  // widget.
  static void SetUpTestSuite() { testing::EnsureApp(); }
  void SetUp() override { ASSERT_TRUE(folder.isValid()); }

  HandoutPrinting& Printing() { return form.Printing(); }
  // Only builds the path and creates nothing, so a name such as missing/run.pdf points into a
  // folder that does not exist.
  QString In(const char* name) const { return folder.filePath(QLatin1String(name)); }

  // velmora-export's handout of the run the window shows, on A4 or on the locale's paper.
  QString ExportedHandout(const testing::RunCase& run, bool a4, bool worksheet = false) {
    // Every call writes this one file, so a second call in the same test would replace the first
    // export.
    const QString path = In("exported.pdf");
    // The language is read from the window at the moment of the call, so switch the window's
    // language before exporting.
    const char* language = Printing().Request().language == Language::Japanese ? "ja" : "en";
    std::vector<std::string> arguments = {"handout",  "--circuit", run.circuit,
                                          "--marked", run.marked,  "--language",
                                          language,   "--output",  path.toStdString()};
    if (a4) arguments.insert(arguments.end(), {"--paper", "a4"});
    if (worksheet) arguments.push_back("--worksheet");
    testing::ExporterOutput(arguments);
    return path;
  }

  // Declared before the window, so it is destroyed after it and the folder outlasts anything the
  // window holds there.
  QTemporaryDir folder;
  Window form;
};

TEST_F(HandoutPrintTest, InTheTableAndStripMenusAndOnCtrlPOnlyWhileARunIsOnDisplay) {
  QAction* print = Printing().PrintAction();
  QAction* save = Printing().SaveAction();
  QAction* worksheet = Printing().SaveWorksheetAction();
  EXPECT_EQ(print->text(), "Print…");
  EXPECT_EQ(save->text(), "Save handout as PDF…");
  EXPECT_EQ(worksheet->text(), "Save worksheet as PDF…");
  EXPECT_EQ(print->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
  EXPECT_TRUE(form.actions().contains(print)) << "Ctrl+P works wherever the focus is";
  for (QMenu* menu :
       {form.Copying().TableMenu(), form.Copying().ItemsOf(CopyAndSave::Picture::Strip).menu}) {
    EXPECT_TRUE(menu->actions().contains(print)) << menu->title().toStdString();
    EXPECT_TRUE(menu->actions().contains(save)) << menu->title().toStdString();
    // Beside the handout.
    EXPECT_EQ(menu->actions().indexOf(worksheet), menu->actions().indexOf(save) + 1)
        << menu->title().toStdString();
  }

  const auto enabled = [&] {
    return print->isEnabled() && save->isEnabled() && worksheet->isEnabled();
  };
  // Not the negation of enabled, which turns false when a single action is off; here all three
  // must be off.
  const auto disabled = [&] {
    return !print->isEnabled() && !save->isEnabled() && !worksheet->isEnabled();
  };
  EXPECT_TRUE(disabled()) << "nothing to print at start";
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(In("early.pdf"));
  EXPECT_FALSE(Printing().PrintTo(printer));
  form.Command2->click();
  EXPECT_TRUE(enabled()) << "after a run";
  form.Command15->click();
  EXPECT_TRUE(enabled()) << "with another view";
  form.Command16->click();
  EXPECT_TRUE(disabled()) << "a new marked state empties the run";
  // The new marked state has already turned the actions off, so a fresh run is needed for the
  // circuit change to have something to empty.
  form.Command2->click();
  form.Command1->click();
  EXPECT_TRUE(disabled()) << "a new circuit empties the run";
}

TEST_F(HandoutPrintTest, PrintingThroughQPrinterGivesTheHandoutsPages) {
  const testing::RunCase& run = testing::kRunCases[2];  // CX marked 5, on view 6
  testing::Reach(form, run);
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(In("printed.pdf"));
  // Both sides are fixed to A4, here and by the true passed to ExportedHandout. Differing returns
  // 1 for images of unequal size, so another paper would fail the pixel check.
  printer.setPageLayout(
      QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
  ASSERT_TRUE(Printing().PrintTo(printer));
  const QString printed = In("printed.pdf");
  const QString exported = ExportedHandout(run, true);

  EXPECT_EQ(Pages(printed), "Pages:           9");
  EXPECT_EQ(Pages(printed), Pages(exported));
  for (int page = 1; page <= 9; ++page) {
    SCOPED_TRACE(page);
    EXPECT_EQ(PageText(printed, page), PageText(exported, page));
    if (page <= 2) {
      // Separate prefixes keep one PNG from overwriting the other. A share of 0.002 allows roughly
      // 445 of an A4 page's 223,000 pixels to differ.
      EXPECT_LT(Differing(PageImage(printed, page, In("a")), PageImage(exported, page, In("b"))),
                0.002);
    }
  }
}

TEST_F(HandoutPrintTest, SaveHandoutWritesTheExportersPdfOrSaysWhyNot) {
  const testing::RunCase& run = testing::kRunCases[1];  // CZ marked 3
  testing::Reach(form, run);
  EXPECT_TRUE(Printing().SuggestedHandoutPath().endsWith("/velmora-cz-marked3-handout.pdf"));
  QString text;
  // Starts true, so the later check for false also proves that the call ran and returned.
  bool saved = true;
  const QString missing = In("missing/run.pdf");
  EXPECT_TRUE(testing::WithModal([&] { saved = Printing().SaveHandout(missing); },
                                 [&](QWidget* modal) {
                                   // Any other kind of dialog leaves the text empty and fails the
                                   // comparison below, but is still closed so that the test can go
                                   // on.
                                   if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                                     text = box->text();
                                   }
                                   modal->close();
                                 }));
  EXPECT_FALSE(saved);
  EXPECT_EQ(text, missing + " was not saved: No such file or directory");

  // The window's texts in Japanese, the handout too.
  form.Reading().Translation().Apply({Language::Japanese, Language::Japanese});
  EXPECT_EQ(Printing().Request().language, Language::Japanese);
  ASSERT_TRUE(Printing().SaveHandout(In("saved.pdf")));
  const QString exported = ExportedHandout(run, false);
  // The paper follows the locale in both; the text is the same page for page.
  EXPECT_EQ(Pages(In("saved.pdf")), "Pages:           3");
  for (int page = 1; page <= 3; ++page) {
    EXPECT_EQ(PageText(In("saved.pdf"), page), PageText(exported, page)) << page;
  }

  // The other tests compare English titles and messages, so Japanese must not outlast this test.
  form.Reading().Translation().Apply({Language::English, Language::Japanese});
}

// The teacher must know that the handout did not go out: a print that fails says so.
TEST_F(HandoutPrintTest, APrintThatFailsSaysSo) {
  testing::Reach(form, testing::kRunCases[1]);
  QPrinter printer;
  printer.setOutputFormat(QPrinter::PdfFormat);
  const QString unwritable = In("missing/handout.pdf");
  printer.setOutputFileName(unwritable);
  QString title, text;
  bool printed = true;
  EXPECT_TRUE(
      testing::WithModal([&] { printed = Printing().PrintOrSay(printer, PrintedOn(printer)); },
                         [&](QWidget* modal) {
                           if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                             title = box->windowTitle();
                             text = box->text();
                           }
                           modal->close();
                         }));
  EXPECT_FALSE(printed);
  EXPECT_EQ(title, QStringLiteral("Not printed"));
  // For a printer that writes a file, PrintedOn names the output path, which is why the path
  // stands where a printer's name would.
  EXPECT_EQ(text, "The handout could not be printed on " + unwritable + ".");

  printer.setOutputFileName(In("printed.pdf"));
  // Called outside WithModal, so nothing here would close a message box if one appeared.
  EXPECT_TRUE(Printing().PrintOrSay(printer, PrintedOn(printer)))
      << "a print that works says nothing";
  EXPECT_EQ(Pages(In("printed.pdf")), "Pages:           3");
}

// Print… opens the print dialog from its module, which the program finds where the install puts
// it; without the module it says why it cannot print.
TEST_F(HandoutPrintTest, PrintOpensTheDialogFromItsModuleOrSaysWhyNot) {
  // Canonical paths resolve links and relative steps, so the two need to be the same file but not
  // spelled alike.
  EXPECT_EQ(QFileInfo(QDir(QStringLiteral(VELMORA_PROGRAM_DIR)).filePath(InstalledPrintModule()))
                .canonicalFilePath(),
            QFileInfo(QStringLiteral(VELMORA_PRINT_MODULE)).canonicalFilePath())
      << "velmora looks for its print module where it is not";
  testing::Reach(form, testing::kRunCases[1]);
  QString title;
  Printing().SetPrintModule(QStringLiteral(VELMORA_PRINT_MODULE));
  EXPECT_TRUE(testing::WithModal([&] { Printing().PrintAction()->trigger(); },
                                 [&](QWidget* modal) {
                                   if (qobject_cast<QPrintDialog*>(modal) != nullptr) {
                                     title = modal->windowTitle();
                                   }
                                   // Closing the dialog rejects it, so nothing is sent to a
                                   // printer.
                                   modal->close();
                                 }));
  EXPECT_EQ(title, QStringLiteral("Print handout"));

  QString text;
  Printing().SetPrintModule(In("missing.so"));
  EXPECT_TRUE(testing::WithModal([&] { Printing().PrintAction()->trigger(); },
                                 [&](QWidget* modal) {
                                   if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                                     text = box->text();
                                   }
                                   modal->close();
                                 }));
  // Only the opening words and the file name are checked; the rest of the reason may be worded in
  // any way.
  EXPECT_TRUE(text.startsWith(QStringLiteral("The print dialog could not be opened: ")))
      << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("missing.so"))) << text.toStdString();
}

// The save dialog starts where the last handout of this run went, as the pictures' does.
TEST_F(HandoutPrintTest, TheHandoutDialogStartsInTheLastFolder) {
  testing::Reach(form, testing::kRunCases[1]);
  const QString first = Printing().SuggestedHandoutPath();
  // The folder has to be made first, since saving into a missing one fails.
  ASSERT_TRUE(QDir().mkpath(In("class")));
  ASSERT_TRUE(Printing().SaveHandout(In("class/other-name.pdf")));
  // The folder is remembered but the file name is not: after class/other-name.pdf the suggestion
  // is the run's usual name inside class.
  EXPECT_EQ(Printing().SuggestedHandoutPath(), In("class/velmora-cz-marked3-handout.pdf"));
  EXPECT_NE(first, Printing().SuggestedHandoutPath());
}

TEST_F(HandoutPrintTest, SaveWorksheetWritesTheExportersWorksheet) {
  const testing::RunCase& run = testing::kRunCases[1];  // CZ marked 3
  testing::Reach(form, run);
  EXPECT_TRUE(Printing().SuggestedHandoutPath(true).endsWith("/velmora-cz-marked3-worksheet.pdf"));
  ASSERT_TRUE(Printing().SaveHandout(In("worksheet.pdf"), true));
  // The false leaves the paper to the locale, as the window's own save does, and the true asks for
  // the worksheet.
  const QString exported = ExportedHandout(run, false, true);
  // Page one, the four strips, then the handout's three pages as the key.
  EXPECT_EQ(Pages(In("worksheet.pdf")), "Pages:           8");
  for (int page = 1; page <= 8; ++page) {
    EXPECT_EQ(PageText(In("worksheet.pdf"), page), PageText(exported, page)) << page;
  }
}

}  // namespace
}  // namespace velmora
