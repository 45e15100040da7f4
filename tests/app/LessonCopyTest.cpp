// SPDX-License-Identifier: Apache-2.0
// Copy from the window: the items' enabled states across the button states, the clipboard's
// formats and bytes against velmora-export's, the shortcuts and the menus opened by mouse and key.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputDevice>
#include <QMimeData>
#include <QRegularExpression>
#include <QTest>
#include <QTextCursor>

#include "LessonFixture.h"
#include "app/copying/Clipboard.h"
#include "app/reading/ReadingAids.h"
#include "app/shell/Window.h"
#include "export/HandoutText.h"

namespace velmora {
namespace {

using testing::ExporterOutput;
using testing::kRunCases;
using Picture = CopyAndSave::Picture;

// See KeyboardTest: the input devices' registry has to outlive the test program's application.
const bool kInputDevicesOutliveTheApp = (QInputDevice::devices(), true);

// Indexed by the numeric value of Picture, so the order has to follow the enum's. Each entry is
// also the word passed to the exporter after "picture".
const char* const kKinds[] = {"strip", "marked", "view"};

// Returns the raw bytes held under one format. QMimeData gives an empty array for a format it
// doesn't hold, so a missing format shows up as an empty string in the comparison.
std::string Clipboard(const char* format) {
  const QByteArray bytes = QGuiApplication::clipboard()->mimeData()->data(QLatin1String(format));
  return bytes.toStdString();
}

// The exporter's table with the line breaks of this platform's clipboard.
std::string TableOnTheClipboard(const char* circuit, const char* marked) {
  std::string table = ExporterOutput({"table", "--circuit", circuit, "--marked", marked});
  // Makes sure that the exporter did write CRLF, since the loop below would otherwise pass the
  // text through unchanged and the conversion would go untested.
  EXPECT_NE(table.find("\r\n"), std::string::npos);
  // Erasing one character at the match removes the CR and keeps the LF: "a\r\nb" becomes "a\nb".
  // Each pass takes one pair away, so the search can start over from the front and still ends.
  for (std::size_t at; (at = table.find("\r\n")) != std::string::npos;) table.erase(at, 1);
  return table;
}

// The cells of each row of an HTML table, tags stripped.
std::vector<QStringList> TableRows(const QString& html) {
  std::vector<QStringList> rows;
  // The lazy group ends a row at its own closing tag rather than at the table's last one, and the
  // dot has to match line breaks because a row may span several lines.
  static const QRegularExpression row(QStringLiteral("<tr>(.*?)</tr>"),
                                      QRegularExpression::DotMatchesEverythingOption);
  // The attribute part lets a heading with a colspan count as one cell. The pattern would match a
  // thead tag too, which is why it runs on the inside of a row and not on the whole HTML.
  static const QRegularExpression cell(QStringLiteral("<t[hd][^>]*>(.*?)</t[hd]>"));
  for (auto r = row.globalMatch(html); r.hasNext();) {
    QStringList cells;
    const QString text = r.next().captured(1);
    for (auto c = cell.globalMatch(text); c.hasNext();) cells << c.next().captured(1);
    rows.push_back(cells);
  }
  return rows;
}

// The copied HTML holds the window's table: a header row with a heading over each group of four
// worlds, then the end states' rows with their kets, a cell for each sign, and the sum.
void ExpectTableHtml(const QString& html, const std::string& table) {
  // TableRows collects rows from the whole text, so a second table would mix its rows in with
  // these.
  EXPECT_EQ(html.count(QStringLiteral("<table")), 1);
  const std::vector<QStringList> rows = TableRows(html);
  // One header row and four end states. The row indices below rely on it; a failed assertion
  // leaves this helper, but the calling test goes on.
  ASSERT_EQ(rows.size(), 5u) << html.toStdString();
  const QStringList lines =
      QString::fromStdString(table).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), 4);
  const QStringList first = lines[0].split(QLatin1Char(' '), Qt::SkipEmptyParts);
  // The line holds four signs per group and then the sum, in one or two pieces. Integer division
  // drops the sum: with 8 signs, 9 or 10 pieces both give 2 groups.
  const qsizetype groups = first.size() / 4;
  // A heading for the end state, one for each group and one for the sum.
  ASSERT_EQ(rows[0].size(), groups + 2);
  EXPECT_EQ(rows[0].front(), QStringLiteral("End state"));
  EXPECT_EQ(rows[0][1], QStringLiteral("Worlds 1\u20134"));
  EXPECT_EQ(rows[0].back(), QStringLiteral("Sum"));
  // A heading over four columns keeps the header as wide as the rows below it: with 2 groups, 1 +
  // 2 * 4 + 1 = 10 columns, the same as 4 * groups + 2 cells.
  EXPECT_EQ(html.count(QStringLiteral("<th colspan=\"4\">")), groups);
  const char* const labels[] = {"|00\u27e9", "|01\u27e9", "|10\u27e9", "|11\u27e9"};
  for (int t = 0; t < 4; ++t) {
    SCOPED_TRACE(labels[t]);
    const QStringList numbers = lines[t].split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const QStringList& cells = rows[static_cast<std::size_t>(t) + 1];
    ASSERT_EQ(cells.size(), 4 * groups + 2);
    EXPECT_EQ(cells.front(), QString::fromUtf8(labels[t]));
    EXPECT_EQ(cells.mid(1, 4 * groups), numbers.mid(0, 4 * groups)) << "a cell for each sign";
    // The realigned CZ table sets the sum's minus apart: "-  8".
    EXPECT_EQ(cells.back(), numbers.mid(4 * groups).join(QString())) << "the sum";
  }
}

// Counts the context menu events that reach the window itself, where its own menu would open.
struct ContextMenuCounter : QObject {
  int count = 0;
  // Returning false lets the event go on to the window, so counting doesn't change what is being
  // observed.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::ContextMenu) ++count;
    return false;
  }
};

// The window is a member, so each test starts with a new one that has no run on display.
class LessonCopyTest : public ::testing::Test {
 protected:
  // The application has to exist before the first fixture is constructed, because the fixture's
  // window is a widget.
  static void SetUpTestSuite() { testing::EnsureApp(); }

  void TearDown() override {
    // A menu left open by a failed assertion is closed while the window still exists, since the
    // fixture's members are destroyed after TearDown. Every menu is dereferenced here, whether or
    // not the test opened it.
    for (Picture picture : CopyAndSave::kPictures) Lesson().ItemsOf(picture).menu->hide();
    Lesson().TableMenu()->hide();
  }

  CopyAndSave& Lesson() { return form.Copying(); }

  // The assertion ends this helper only. A test whose window didn't become active continues and
  // fails at its later expectations.
  void Show() { ASSERT_TRUE(testing::ShowActive(form)); }

  // Keys as the window system delivers them: shortcuts first, then the focused control.
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(form.windowHandle(), key, modifiers);
  }

  // Pictures and table are separate flags because one state tells them apart: the self-test
  // replaces the run's table while the pictures stay.
  void ExpectEnabled(bool pictures, bool table, const char* state) {
    SCOPED_TRACE(state);
    for (Picture picture : CopyAndSave::kPictures) {
      EXPECT_EQ(Lesson().ItemsOf(picture).copy->isEnabled(), pictures);
      EXPECT_EQ(Lesson().ItemsOf(picture).save->isEnabled(), pictures);
    }
    for (QAction* item :
         {Lesson().CopyTableAction(), Lesson().SaveTableAction(), Lesson().SaveWorldsAction()}) {
      EXPECT_EQ(item->isEnabled(), table) << item->text().toStdString();
    }
  }

  Window form;
};

TEST_F(LessonCopyTest, ItemsAreEnabledOnlyWhileARunIsOnDisplay) {
  ExpectEnabled(false, false, "at start");
  // This click goes to the window's state directly, not through a button widget as the others do.
  form.state.Click(Control::Command9);
  ExpectEnabled(false, false, "the self-test before a run");
  form.Command2->click();
  ExpectEnabled(true, true, "after a run");
  form.Command15->click();
  ExpectEnabled(true, true, "after a view step");
  form.state.Click(Control::Command9);
  ExpectEnabled(true, false, "the self-test over the run's table");
  // Stepping the marked state ends the run's display, so the picture items that the self-test left
  // enabled go off too.
  form.Command16->click();
  ExpectEnabled(false, false, "after the marked state steps");
  form.Command2->click();
  ExpectEnabled(true, true, "after the next run");
  form.Command1->click();
  ExpectEnabled(false, false, "after the circuit changes");
}

// The first frame shows no menu, so none is made for it; the shortcuts work without them.
TEST_F(LessonCopyTest, NoMenuIsMadeUntilOneIsAskedFor) {
  // findChildren searches all descendants, so a menu parented to a picture box instead of the
  // window would be found as well.
  EXPECT_TRUE(form.findChildren<QMenu*>().isEmpty()) << "at start";
  form.Command2->click();
  EXPECT_TRUE(form.findChildren<QMenu*>().isEmpty()) << "after a run";
  Show();
  Lesson().OpenMenuOf(form.Picture2);
  QMenu* menu = Lesson().ItemsOf(Picture::Strip).menu;
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(menu->isVisible());
  EXPECT_EQ(menu->parent(), form.Picture2);
  EXPECT_TRUE(menu->actions().contains(Lesson().ItemsOf(Picture::Strip).copy));
  // The drawn part's copy right after the whole picture's.
  EXPECT_EQ(menu->actions().indexOf(Lesson().CopyDrawnStripAction()),
            menu->actions().indexOf(Lesson().ItemsOf(Picture::Strip).copy) + 1);
}

TEST_F(LessonCopyTest, NothingIsCopiedBeforeARun) {
  QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
  // The copy functions are called directly, past the disabled menu items, so this covers their own
  // handling of a window without a run.
  for (Picture picture : CopyAndSave::kPictures) Lesson().CopyPicture(picture);
  Lesson().CopyTable();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));
}

TEST_F(LessonCopyTest, EachCopyHoldsTheExportersBytes) {
  for (const auto& run : kRunCases) {
    SCOPED_TRACE(run.label);
    // A window for each case, so that no clicks carry over from the case before.
    Window shown;
    testing::Reach(shown, run);
    for (Picture picture : CopyAndSave::kPictures) {
      const char* kind = kKinds[static_cast<int>(picture)];
      SCOPED_TRACE(kind);
      shown.Copying().ItemsOf(picture).copy->trigger();
      const QStringList formats = QGuiApplication::clipboard()->mimeData()->formats();
      EXPECT_TRUE(formats.contains(QStringLiteral("image/png"))) << formats.join(' ').toStdString();
      EXPECT_TRUE(formats.contains(QStringLiteral("image/svg+xml")));
      // The list ends with "--format", so whatever is appended has to begin with the format's
      // name.
      const std::vector<std::string> picture_args = {
          "picture", kind,     "--circuit", run.circuit, "--marked", run.marked,
          "--view",  run.view, "--output",  "-",         "--format"};
      // Works on a copy of the common arguments, so one call's options don't reach the next. The
      // tail {"png", "--scale", "2"} completes the command as "--format png --scale 2".
      auto with = [&](std::vector<std::string> tail) {
        std::vector<std::string> all = picture_args;
        all.insert(all.end(), tail.begin(), tail.end());
        return ExporterOutput(all);
      };
      EXPECT_EQ(Clipboard("image/svg+xml"), with({"svg"}));
      // The offscreen screen has one device pixel per logical pixel; a copy has two.
      ASSERT_EQ(shown.Copying().ItemsOf(picture).box->devicePixelRatioF(), 1.0);
      EXPECT_EQ(Clipboard("image/png"), with({"png", "--scale", "2"}));
      if (picture == Picture::Strip) {
        // The strip's drawn part, for a slide.
        shown.Copying().CopyDrawnStripAction()->trigger();
        EXPECT_EQ(Clipboard("image/svg+xml"), with({"svg", "--trim"}));
        EXPECT_EQ(Clipboard("image/png"), with({"png", "--scale", "2", "--trim"}));
      }
    }
    shown.Copying().CopyTableAction()->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(),
              TableOnTheClipboard(run.circuit, run.marked));
    // Plain text and HTML come from the same copy, so both formats have to be on the clipboard
    // together.
    ExpectTableHtml(QGuiApplication::clipboard()->mimeData()->html(),
                    TableOnTheClipboard(run.circuit, run.marked));
  }
}

// The table's headers follow the window's texts, in the handout's words.
TEST_F(LessonCopyTest, TheCopiedTablesHeadersAreInTheWindowsLanguage) {
  form.Command2->click();
  for (const Language language : {Language::Japanese, Language::English}) {
    // The run stays and only the language of the texts changes; the captions remain Japanese both
    // times. The headers therefore have to be chosen at the time of the copy, not of the run.
    form.Reading().Translation().Apply({language, Language::Japanese});
    Lesson().CopyTable();
    const std::vector<QStringList> rows =
        TableRows(QGuiApplication::clipboard()->mimeData()->html());
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0].front(), HandoutTr(language, "End state"));
    EXPECT_EQ(rows[0].back(), HandoutTr(language, "Sum"));
  }
  // If the translation fell back to its source text, the loop above would compare English with
  // English and still pass.
  EXPECT_NE(HandoutTr(Language::Japanese, "Sum"), QStringLiteral("Sum"));
}

TEST(CopyScaleTest, TwiceTheScreensRatioAndAtLeastTwo) {
  // Twice the ratio, but no less than 2: 1.5 gives 3, while 0.75 would give 1.5 and is raised to
  // 2.
  for (auto [ratio, scale] : {std::pair{1.0, 2.0}, {1.5, 3.0}, {2.0, 4.0}, {0.75, 2.0}}) {
    EXPECT_EQ(CopyScale(ratio), scale) << ratio;
  }
}

TEST_F(LessonCopyTest, ShortcutsCopyTheTableAndTheStripAndSaveTheStrip) {
  Show();
  QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
  Key(Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("kept")) << "no run yet";

  form.Command2->click();
  Key(Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), TableOnTheClipboard("cz", "0"));
  Key(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(Clipboard("image/svg+xml"),
            ExporterOutput({"picture", "strip", "--circuit", "cz", "--marked", "0", "--view", "0",
                            "--format", "svg", "--output", "-"}));

  QString suggested;
  // The second callback receives the dialog that the key opened, notes its title and closes it, so
  // no file is chosen.
  const bool opened = testing::WithModal([&] { Key(Qt::Key_S, Qt::ControlModifier); },
                                         [&](QWidget* modal) {
                                           suggested = modal->windowTitle();
                                           modal->close();
                                         });
  EXPECT_TRUE(opened) << "Ctrl+S opens the save dialog";
  EXPECT_EQ(suggested, QStringLiteral("Save picture as"));
}

// In the focused table, Ctrl+C copies a selection as a text box does, and the whole table when
// nothing is selected; the menu keys open the table's menu, not the text box's own.
TEST_F(LessonCopyTest, InTheFocusedTableCtrlCCopiesTheSelectionOrElseTheTable) {
  Show();
  form.Command2->click();
  form.Text5->setFocus(Qt::TabFocusReason);
  // Without the focus in the table, the keys below would test the window's shortcut again instead
  // of the text box's handling.
  ASSERT_EQ(QApplication::focusWidget(), form.Text5);
  // Replaces the clipboard's content first, so that the table found afterwards comes from this key
  // press.
  QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
  Key(Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), TableOnTheClipboard("cz", "0"));

  QTextCursor cursor = form.Text5->textCursor();
  cursor.setPosition(0);
  // Selects the first five characters, all on the first line. Across lines, selectedText() would
  // hold a paragraph separator where the clipboard has a line break.
  cursor.setPosition(5, QTextCursor::KeepAnchor);
  // textCursor() returns a copy, so the selection takes effect only once it is set back.
  form.Text5->setTextCursor(cursor);
  Key(Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), cursor.selectedText());

  for (auto [key, modifiers] : {std::pair{Qt::Key_Menu, Qt::KeyboardModifiers()},
                                std::pair{Qt::Key_F10, Qt::KeyboardModifiers(Qt::ShiftModifier)}}) {
    Key(key, modifiers);
    EXPECT_TRUE(Lesson().TableMenu()->isVisible());
    // Closed again so that the second key has to open the menu itself.
    Lesson().TableMenu()->hide();
  }
}

TEST_F(LessonCopyTest, MenuKeyAndShiftF10OpenTheFocusedPicturesMenu) {
  Show();
  form.Command2->click();
  ContextMenuCounter window;
  // A context menu event that a child doesn't accept travels on to its parent, so the count stays
  // at zero only if the picture handles the key. The filter is removed by itself when the counter
  // is destroyed.
  form.installEventFilter(&window);
  const struct {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
  } keys[] = {{Qt::Key_Menu, Qt::NoModifier}, {Qt::Key_F10, Qt::ShiftModifier}};
  for (const auto& key : keys) {
    for (Picture picture : CopyAndSave::kPictures) {
      const auto& items = Lesson().ItemsOf(picture);
      items.box->setFocus(Qt::TabFocusReason);
      ASSERT_EQ(QApplication::focusWidget(), items.box);
      Key(key.key, key.modifiers);
      EXPECT_TRUE(items.menu->isVisible()) << items.menu->title().toStdString();
      EXPECT_TRUE(items.copy->isEnabled());
      items.menu->hide();
    }
  }
  EXPECT_EQ(window.count, 0) << "the window's own menu stays closed";
}

TEST_F(LessonCopyTest, RightClickOpensTheMenusOfThePicturesAndTheDisplayOnlyTable) {
  Show();
  form.Command2->click();
  ContextMenuCounter window;
  form.installEventFilter(&window);
  std::vector<std::pair<QWidget*, QMenu*>> targets = {{form.Text5, Lesson().TableMenu()}};
  for (Picture picture : CopyAndSave::kPictures) {
    targets.emplace_back(Lesson().ItemsOf(picture).box, Lesson().ItemsOf(picture).menu);
  }
  for (auto [control, menu] : targets) {
    SCOPED_TRACE(control->objectName().toStdString());
    // geometry() is in the parent's coordinates, while the click below takes the window's. The two
    // agree for a control placed directly in the window.
    const QPoint at = control->geometry().center();
    // The click is sent to the window, so the position decides which control gets it, as with a
    // real mouse.
    QTest::mouseClick(form.windowHandle(), Qt::RightButton, {}, at);
    ASSERT_TRUE(menu->isVisible());
    EXPECT_TRUE(menu->isEnabled());
    EXPECT_TRUE(menu->actions().constFirst()->isEnabled());
    // A screen reader hears the menu's name and each item's.
    QAccessibleInterface* announced = QAccessible::queryAccessibleInterface(menu);
    ASSERT_NE(announced, nullptr);
    EXPECT_EQ(announced->role(), QAccessible::PopupMenu);
    EXPECT_FALSE(announced->text(QAccessible::Name).isEmpty());
    // With equal counts, child i of the accessible menu can be compared with action i below.
    ASSERT_EQ(announced->childCount(), menu->actions().size());
    for (int i = 0; i < announced->childCount(); ++i) {
      EXPECT_EQ(announced->child(i)->text(QAccessible::Name), menu->actions()[i]->text());
    }
    // An open popup would take the next right click in place of the next control.
    menu->hide();
  }
  EXPECT_EQ(window.count, 0) << "the window's own menu stays closed";
}

}  // namespace
}  // namespace velmora
