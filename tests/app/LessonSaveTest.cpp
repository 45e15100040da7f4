// SPDX-License-Identifier: Apache-2.0
// Saves from the window, through the function the save dialogs call: velmora-export's bytes, a
// longer old file replaced exactly, a failed save that keeps the old file and says why, where the
// dialogs start, and that nothing of the dialogs is kept after the run.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fstream>
#include <sstream>

#include "LessonFixture.h"
#include "app/reading/ReadingAids.h"
#include "app/shell/Window.h"
#include "export/HandoutText.h"
#include "tools/Export.h"

namespace velmora {
namespace {

using testing::ExporterOutput;
using testing::kRunCases;
using Picture = CopyAndSave::Picture;
using Format = CopyAndSave::Format;

// The user's settings of this test program, where a file dialog would keep its history.
QTemporaryDir& ConfigHome() {
  static QTemporaryDir folder;
  return folder;
}
const bool kPrivateConfig = qputenv("XDG_CONFIG_HOME", ConfigHome().path().toLocal8Bit());

std::string Read(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return "(cannot read " + path.toStdString() + ")";
  return file.readAll().toStdString();
}

void Write(const QString& path, const std::string& bytes) {
  std::ofstream(path.toStdString(), std::ios::binary) << bytes;
}

QStringList Listing(const QString& folder) {
  return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

std::string PictureArgs(const char* kind, const testing::RunCase& run, const char* format) {
  return ExporterOutput({"picture", kind, "--circuit", run.circuit, "--marked", run.marked,
                         "--view", run.view, "--format", format, "--scale", "1", "--output", "-"});
}

class LessonSaveTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { testing::EnsureApp(); }
  void SetUp() override { ASSERT_TRUE(folder.isValid()); }

  QString In(const char* name) const { return folder.filePath(QLatin1String(name)); }
  CopyAndSave& Lesson() { return form.Copying(); }

  // Runs save, which must fail with a message box; returns the box's text.
  QString FailedSave(const std::function<bool()>& save) {
    QString text;
    bool saved = true;
    const bool opened = testing::WithModal([&] { saved = save(); },
                                           [&](QWidget* modal) {
                                             if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                                               text = box->text();
                                             }
                                             modal->close();
                                           });
    EXPECT_TRUE(opened) << "a message box says the save failed";
    EXPECT_FALSE(saved);
    return text;
  }

  QTemporaryDir folder;
  Window form;
};

TEST_F(LessonSaveTest, NothingIsSavedBeforeARun) {
  EXPECT_FALSE(Lesson().Files().SavePicture(Picture::Marked, Format::Svg, In("marked.svg")));
  EXPECT_FALSE(Lesson().Files().SaveTable(In("table.txt")));
  EXPECT_FALSE(Lesson().Files().SaveWorlds(In("worlds.csv")));
  EXPECT_TRUE(Listing(folder.path()).isEmpty());
}

TEST_F(LessonSaveTest, SavesHoldTheExportersBytesAndReplaceALongerFileExactly) {
  const char* const kinds[] = {"strip", "marked", "view"};
  for (const auto& run : kRunCases) {
    SCOPED_TRACE(run.label);
    Window shown;
    testing::Reach(shown, run);
    CopyAndSave& lesson = shown.Copying();
    for (Picture picture : CopyAndSave::kPictures) {
      const char* kind = kinds[static_cast<int>(picture)];
      SCOPED_TRACE(kind);
      for (auto [format, name] : {std::pair{Format::Svg, "svg"}, std::pair{Format::Png, "png"}}) {
        const QString path = In("picture");
        Write(path, std::string(200000, 'x'));  // longer than any picture
        ASSERT_TRUE(lesson.Files().SavePicture(picture, format, path));
        EXPECT_EQ(Read(path), PictureArgs(kind, run, name)) << name;
      }
    }
    Write(In("table.txt"), std::string(5000, 'x'));
    ASSERT_TRUE(lesson.Files().SaveTable(In("table.txt")));
    EXPECT_EQ(Read(In("table.txt")),
              ExporterOutput({"table", "--circuit", run.circuit, "--marked", run.marked}));
    Write(In("worlds.csv"), std::string(50000, 'x'));
    ASSERT_TRUE(lesson.Files().SaveWorlds(In("worlds.csv")));
    EXPECT_EQ(Read(In("worlds.csv")),
              ExporterOutput({"worlds", "--circuit", run.circuit, "--marked", run.marked}));
  }
  EXPECT_EQ(Listing(folder.path()), QStringList({"picture", "table.txt", "worlds.csv"}))
      << "no temporary file is left";
}

// "with label" in the save dialog's file types: velmora-export's --label bytes, the caption in the
// window's language naming the run and view on display.
TEST_F(LessonSaveTest, LabelledSavesHoldTheExportersLabelledBytes) {
  const testing::RunCase& run = kRunCases[2];
  Window shown;
  testing::Reach(shown, run);
  CopyAndSave& lesson = shown.Copying();
  EXPECT_EQ(
      lesson.Files().LabelOf(Picture::Strip).toStdString(),
      "CX circuit \u00b7 marked 10, minus on the second qubit \u00b7 worlds 25\u201328 of 64");
  EXPECT_EQ(lesson.Files().LabelOf(Picture::Marked).toStdString(),
            "CX circuit \u00b7 marked 10, minus on the second qubit");
  // In the window's language.
  shown.Reading().Translation().Apply({Language::Japanese, Language::Japanese});
  EXPECT_EQ(lesson.Files().LabelOf(Picture::Strip),
            ViewLabel(ExportRequest::Circuit::Cx, 5, 6, Language::Japanese));
  EXPECT_TRUE(lesson.Files().LabelOf(Picture::Marked).contains(QStringLiteral("\u56de\u8def")))
      << lesson.Files().LabelOf(Picture::Marked).toStdString();
  ASSERT_TRUE(lesson.Files().SavePicture(Picture::Strip, Format::Svg, In("ja.svg"), true));
  EXPECT_EQ(Read(In("ja.svg")),
            ExporterOutput({"picture", "strip", "--circuit", "cx", "--marked", "5", "--view", "6",
                            "--format", "svg", "--output", "-", "--label", "--language", "ja"}));
  shown.Reading().Translation().Apply({Language::English, Language::Japanese});
  const char* const kinds[] = {"strip", "marked", "view"};
  for (Picture picture : CopyAndSave::kPictures) {
    const char* kind = kinds[static_cast<int>(picture)];
    for (auto [format, name] : {std::pair{Format::Svg, "svg"}, std::pair{Format::Png, "png"}}) {
      SCOPED_TRACE(std::string(kind) + " " + name);
      const QString path = In("labelled");
      ASSERT_TRUE(lesson.Files().SavePicture(picture, format, path, true));
      std::vector<std::string> arguments = {
          "picture", kind,      "--circuit", run.circuit, "--marked", run.marked, "--format",
          name,      "--scale", "1",         "--output",  "-",        "--label"};
      if (picture != Picture::Marked) arguments.insert(arguments.end(), {"--view", run.view});
      EXPECT_EQ(Read(path), ExporterOutput(arguments));
    }
  }
}

// A folder that refuses new files, an old file in it. As root, permissions refuse nothing, so a
// read-only file system is mounted there instead.
struct ReadOnlyFolder {
  explicit ReadOnlyFolder(const QString& path, const std::string& old) : path(path) {
    QDir().mkpath(path);
    root = geteuid() == 0;
    if (root) {
      mounted = ::mount("tmpfs", path.toLocal8Bit().constData(), "tmpfs", 0, "size=64k") == 0;
      EXPECT_TRUE(mounted) << std::strerror(errno);
    }
    Write(path + "/old.svg", old);
    if (root) {
      EXPECT_EQ(::mount("tmpfs", path.toLocal8Bit().constData(), "tmpfs", MS_REMOUNT | MS_RDONLY,
                        "size=64k"),
                0)
          << std::strerror(errno);
    } else {
      ::chmod(path.toLocal8Bit().constData(), 0555);
    }
  }
  ~ReadOnlyFolder() {
    if (mounted) ::umount2(path.toLocal8Bit().constData(), MNT_DETACH);
    if (!root) ::chmod(path.toLocal8Bit().constData(), 0755);
  }
  // Over the old file, Qt itself refuses a file the system reports unwritable.
  const char* ReasonOverOld() const { return std::strerror(root ? EROFS : EACCES); }
  const char* ReasonForNew() const { return std::strerror(root ? EROFS : EACCES); }

  QString path;
  bool root = false;
  bool mounted = false;
};

// A disk with no room for the new file, an old file on it. As root, a small file system is mounted
// there and filled; otherwise the file size limit stops the write in the same way.
struct FullDisk {
  explicit FullDisk(const QString& path, const std::string& old) : path(path) {
    QDir().mkpath(path);
    root = geteuid() == 0;
    if (root) {
      mounted = ::mount("tmpfs", path.toLocal8Bit().constData(), "tmpfs", 0, "size=64k") == 0;
      EXPECT_TRUE(mounted) << std::strerror(errno);
    }
    Write(path + "/old.svg", old);
    if (root) {
      std::ofstream filler((path + "/filler").toStdString(), std::ios::binary);
      const std::string block(4096, 'f');
      for (int i = 0; i < 64 && filler.write(block.data(), block.size()); ++i) filler.flush();
    } else {
      ::getrlimit(RLIMIT_FSIZE, &before);
      rlimit small = before;
      small.rlim_cur = 4096;
      ::setrlimit(RLIMIT_FSIZE, &small);
      oldSignal = std::signal(SIGXFSZ, SIG_IGN);
    }
  }
  ~FullDisk() {
    if (mounted) ::umount2(path.toLocal8Bit().constData(), MNT_DETACH);
    if (!root) {
      ::setrlimit(RLIMIT_FSIZE, &before);
      std::signal(SIGXFSZ, oldSignal);
    }
  }
  const char* Reason() const { return std::strerror(root ? ENOSPC : EFBIG); }

  QString path;
  bool root = false;
  bool mounted = false;
  rlimit before{};
  void (*oldSignal)(int) = SIG_DFL;
};

TEST_F(LessonSaveTest, AFailedSaveSaysWhyAndKeepsTheOldFile) {
  form.Command2->click();
  const std::string old = "the old picture\n";
  ASSERT_GT(PictureArgs("strip", kRunCases[0], "svg").size(), 4096u) << "it does not fit";
  // A save to where/name fails for reason; an old file there stays as it was.
  auto check = [&](const QString& where, const char* name, const char* reason) {
    SCOPED_TRACE(name);
    const QStringList before = Listing(where);
    const QString path = where + QLatin1Char('/') + QLatin1String(name);
    const bool existed = QFileInfo::exists(path);
    const QString text =
        FailedSave([&] { return Lesson().Files().SavePicture(Picture::Strip, Format::Svg, path); });
    EXPECT_TRUE(text.contains(path)) << text.toStdString();
    EXPECT_TRUE(text.contains(QLatin1String(reason))) << text.toStdString();
    if (existed) {
      EXPECT_EQ(Read(path), old);
    }
    EXPECT_EQ(Listing(where), before) << "no temporary file is left";
  };
  {
    SCOPED_TRACE("read-only folder");
    const ReadOnlyFolder readOnly(In("read-only"), old);
    check(readOnly.path, "old.svg", readOnly.ReasonOverOld());
    check(readOnly.path, "new.svg", readOnly.ReasonForNew());
  }
  {
    SCOPED_TRACE("full disk");
    const FullDisk full(In("full"), old);
    check(full.path, "old.svg", full.Reason());
  }
  {
    SCOPED_TRACE("folder gone");
    const QString gone = In("gone");
    const QString text =
        FailedSave([&] { return Lesson().Files().SaveTable(gone + QStringLiteral("/table.txt")); });
    EXPECT_TRUE(text.contains(gone + QStringLiteral("/table.txt"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QLatin1String(std::strerror(ENOENT)))) << text.toStdString();
    EXPECT_FALSE(QFileInfo::exists(gone));
  }
  // The window goes on: the next save works.
  EXPECT_TRUE(Lesson().Files().SavePicture(Picture::Strip, Format::Svg, In("after.svg")));
}

// The window's message gives a failure's reason in velmora-export's words for the same failure,
// in the window's language: a folder that refuses new files, an old file in it, a folder gone.
TEST_F(LessonSaveTest, AFailedSaveGivesTheExportersReasonInTheWindowsLanguage) {
  form.Command2->click();
  const struct {
    Language language;
    const char* code;
    const char* window;    // the message before the reason
    const char* exporter;  // the exporter's line before the reason
  } languages[] = {
      {Language::English, "en", "%1 was not saved: ", "velmora-export: cannot write %1: "},
      {Language::Japanese, "ja",
       "%1 \u306f\u4fdd\u5b58\u3055\u308c\u307e\u305b\u3093\u3067\u3057\u305f\uff1a",
       "velmora-export: %1 \u306b\u66f8\u304d\u8fbc\u3081\u307e\u305b\u3093\uff1a"},
  };
  const ReadOnlyFolder readOnly(In("read-only"), "the old picture\n");
  const QString gone = In("gone");
  for (const auto& language : languages) {
    SCOPED_TRACE(language.code);
    form.Reading().Translation().Apply({language.language, Language::Japanese});
    for (const QString& path :
         {readOnly.path + QStringLiteral("/old.svg"), readOnly.path + QStringLiteral("/new.svg"),
          gone + QStringLiteral("/new.svg")}) {
      SCOPED_TRACE(path.toStdString());
      const QString text = FailedSave(
          [&] { return Lesson().Files().SavePicture(Picture::Strip, Format::Svg, path); });
      const QString windowStart = QString::fromUtf8(language.window).arg(path);
      ASSERT_TRUE(text.startsWith(windowStart)) << text.toStdString();
      const std::string reason = text.mid(windowStart.size()).toStdString();
      ASSERT_FALSE(reason.empty());
      const std::string target = path.toStdString();
      const std::vector<std::string_view> arguments = {
          "picture",  "strip", "--circuit", "cz",   "--marked", "0",          "--view",     "0",
          "--format", "svg",   "--output",  target, "--label",  "--language", language.code};
      std::ostringstream out, err;
      EXPECT_EQ(RunExport(arguments, out, err), 1);
      EXPECT_EQ(err.str(),
                QString::fromUtf8(language.exporter).arg(path).toStdString() + reason + "\n");
      // In Japanese, the reason is Japanese too, not the C library's English: no Latin letter
      // but the folder's name.
      if (language.language == Language::Japanese) {
        const QString words = QString::fromStdString(reason).remove(readOnly.path).remove(gone);
        EXPECT_FALSE(words.contains(QRegularExpression(QStringLiteral("[A-Za-z]")))) << reason;
      }
    }
  }
  EXPECT_FALSE(QFileInfo::exists(gone));
}

// A pipe would hold the window until someone reads it, and a name with U+FFFD (bytes that were
// not UTF-8, as the dialog lists them) would be saved under another name: both are refused.
TEST_F(LessonSaveTest, ATargetThatIsNoRegularFileOrKeepsNoNameIsRefused) {
  form.Command2->click();
  const QString pipe = In("pipe.svg");
  ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  // A reader, so that a save that does open the pipe fails this test instead of hanging it.
  const int reader = open(QFile::encodeName(pipe).constData(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  const QString replaced = folder.filePath(QStringLiteral("a\uFFFD.svg"));
  const struct {
    QString path;
    const char* reason;
  } kCases[] = {
      {pipe, "it is not a regular file"},
      {folder.path(), "it is not a regular file"},
      {replaced, "not UTF-8"},
  };
  for (const auto& c : kCases) {
    const QString text = FailedSave(
        [&] { return Lesson().Files().SavePicture(Picture::Marked, Format::Svg, c.path); });
    EXPECT_TRUE(text.contains(c.path)) << text.toStdString();
    EXPECT_TRUE(text.contains(QLatin1String(c.reason))) << text.toStdString();
  }
  close(reader);
  EXPECT_FALSE(QFileInfo::exists(replaced));
  EXPECT_TRUE(QFileInfo(pipe).isSymLink() || !QFileInfo(pipe).isFile()) << "still the pipe";
}

// The dialogs start in Pictures or Documents under the user's home, then in the folder last saved
// to; a new window starts afresh.
TEST_F(LessonSaveTest, DialogsStartInTheUsersFoldersThenInTheLastFolderSavedTo) {
  const QByteArray home = qgetenv("HOME");
  qputenv("HOME", folder.path().toLocal8Bit());
  for (const char* sub : {"Pictures", "Documents", "elsewhere"}) QDir(folder.path()).mkdir(sub);
  form.Command16->click();
  form.Command2->click();
  form.Command15->click();
  EXPECT_EQ(Lesson().Files().SuggestedPicturePath(Picture::Strip, Format::Svg),
            In("Pictures/velmora-cz-marked1-view1-strip.svg"));
  EXPECT_EQ(Lesson().Files().SuggestedPicturePath(Picture::Marked, Format::Png),
            In("Pictures/velmora-cz-marked1-view1-marked.png"));
  EXPECT_EQ(Lesson().Files().SuggestedTablePath(), In("Documents/velmora-cz-marked1-table.txt"));
  EXPECT_EQ(Lesson().Files().SuggestedWorldsPath(), In("Documents/velmora-cz-marked1-worlds.csv"));

  ASSERT_TRUE(Lesson().Files().SaveTable(In("elsewhere/t.txt")));
  EXPECT_EQ(Lesson().Files().SuggestedPicturePath(Picture::View, Format::Svg),
            In("elsewhere/velmora-cz-marked1-view1-view.svg"));
  EXPECT_EQ(Lesson().Files().SuggestedWorldsPath(), In("elsewhere/velmora-cz-marked1-worlds.csv"));

  Window next;
  next.Command1->click();
  next.Command2->click();
  EXPECT_EQ(next.Copying().Files().SuggestedTablePath(),
            In("Documents/velmora-cx-marked0-table.txt"));
  qputenv("HOME", home);
}

// Through the dialog itself, a name typed into it as a user types it: the name's suffix picks
// the format, a file type chosen after the name gives the name its suffix, and the dialog leaves
// nothing in the user's settings.
TEST_F(LessonSaveTest, TheSaveDialogSavesTheChosenFormatAndKeepsNothing) {
  form.Command2->click();
  const struct {
    const char* typed;
    const char* type;  // the file type chosen, or none
    bool typeAfterName;
    const char* saved;
    bool labelled;
  } choices[] = {
      {"strip.png", nullptr, false, "strip.png", false},
      {"strip-label.png", "PNG image with label (*.png)", false, "strip-label.png", true},
      {"mine.svg", "PNG image (*.png)", true, "mine.png", false},
  };
  for (const auto& choice : choices) {
    SCOPED_TRACE(choice.typed);
    QString offered;
    const bool opened = testing::WithModal(
        [&] { Lesson().ItemsOf(Picture::Strip).save->trigger(); },
        [&](QWidget* modal) {
          auto* dialog = qobject_cast<QFileDialog*>(modal);
          ASSERT_NE(dialog, nullptr);
          offered = QFileInfo(dialog->selectedFiles().value(0)).fileName();
          EXPECT_EQ(dialog->nameFilters(),
                    QStringList({"SVG image (*.svg)", "PNG image (*.png)",
                                 "SVG image with label (*.svg)", "PNG image with label (*.png)"}));
          // The name field itself: selectFile leaves a field that has the focus as it was.
          auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
          ASSERT_NE(name, nullptr);
          if (!choice.typeAfterName && choice.type) {
            dialog->selectNameFilter(QLatin1String(choice.type));
          }
          name->setText(In(choice.typed));
          if (choice.typeAfterName) {
            // On to the file type list, one step down with the keyboard: SVG to PNG.
            auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
            ASSERT_NE(types, nullptr);
            name->clearFocus();
            QTest::keyClick(types, Qt::Key_Down);
            ASSERT_EQ(types->currentText(), QLatin1String(choice.type));
          }
          static_cast<QDialog*>(dialog)->accept();  // as the Save button does
        });
    ASSERT_TRUE(opened);
    EXPECT_EQ(offered, QStringLiteral("velmora-cz-marked0-view0-strip.svg"));
    std::vector<std::string> arguments = {"picture", "strip", "--circuit", "cz",  "--marked", "0",
                                          "--view",  "0",     "--format",  "png", "--output", "-"};
    if (choice.labelled) arguments.push_back("--label");
    EXPECT_EQ(Read(In(choice.saved)), ExporterOutput(arguments));
  }
  ASSERT_TRUE(kPrivateConfig);
  EXPECT_EQ(Listing(ConfigHome().path()), QStringList()) << "nothing is kept after the run";
}

}  // namespace
}  // namespace velmora
