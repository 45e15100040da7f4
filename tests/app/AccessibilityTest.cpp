// SPDX-License-Identifier: Apache-2.0
// Tooltips, accessible names and the accessible descriptions of the three pictures, read the way
// an assistive tool reads them: through QAccessible.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QRegularExpression>
#include <array>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "QtApp.h"
#include "app/access/Accessibility.h"
#include "app/access/Announcer.h"
#include "app/access/ReadOnlyTextAccessible.h"
#include "app/copying/CopyAndSave.h"
#include "app/reading/Language.h"
#include "app/reading/ReadingAids.h"
#include "app/shell/Window.h"
#include "sim/Circuits.h"

namespace velmora {
namespace {

// Drives a form through its command buttons and compares what Qt's accessibility interfaces report
// with fixed English texts. Two small wrappers fetch a widget's name or description as the
// interface gives it at that moment, so a test can click and ask again. The fixture holds one form
// per test. The strip tests skip the commands: they write world codes into the form and then
// request the descriptions. The parameterised test goes the whole way, from clicks through a run
// to description texts that are parsed back into signs and summed.
QString Accessible(QWidget* widget, QAccessible::Text text) {
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
  // EXPECT and not ASSERT, since ASSERT can only leave a function that returns void. The failure
  // is recorded and the caller goes on with an empty string.
  EXPECT_NE(iface, nullptr);
  return iface != nullptr ? iface->text(text) : QString();
}
QString Name(QWidget* widget) {
  return Accessible(widget, QAccessible::Name);
}
QString Description(QWidget* widget) {
  return Accessible(widget, QAccessible::Description);
}

class AccessibilityTest : public ::testing::Test {
 protected:
  // Runs before the first fixture object is built, which matters because the form member creates
  // widgets and Qt needs its application object before any widget.
  static void SetUpTestSuite() { testing::EnsureApp(); }

  // Shown and hidden controls together; callers sort them out with isHidden(). Keep the array size
  // equal to the list: with a larger size the missing entries would be null pointers, which the
  // loop over them dereferences.
  std::array<QWidget*, 15> Controls() {
    return {form.Text1,    form.Text2,     form.Text3,    form.Text4,    form.Picture2,
            form.Command9, form.Command16, form.Picture1, form.Text5,    form.Command1,
            form.Picture4, form.Command15, form.Text7,    form.Command2, form.Text6};
  }
  // The arguments follow the order marked state, view, strip, which is Picture1, Picture4,
  // Picture2 and not the numeric order of the pictures.
  void ExpectDescriptions(const char* marked, const char* view, const char* strip) {
    EXPECT_EQ(Description(form.Picture1), QString::fromUtf8(marked));
    EXPECT_EQ(Description(form.Picture4), QString::fromUtf8(view));
    EXPECT_EQ(Description(form.Picture2), QString::fromUtf8(strip));
  }

  Window form;
};

TEST_F(AccessibilityTest, VisibleButtonsExplainTheirCaptionsInEnglish) {
  // The buttons that choose say the choice first, so that Tabbing onto one tells what it changes.
  const struct {
    QPushButton* button;
    const char* caption;
    const char* meaning;
    const char* now;
  } rows[] = {
      {form.Command1, "CZ回路 か CX回路 を選択", "select the CZ circuit or the CX circuit",
       "Now the CZ circuit. "},
      {form.Command16, "マイナスにするビットを選択", "select the bit to negate",
       "Now marked state 00, minus on the first qubit. "},
      {form.Command2, "実行", "execute", ""},
      {form.Command15, "表示する回路を選択", "select the circuit to display", ""},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.meaning);
    EXPECT_EQ(row.button->text(), QString::fromUtf8(row.caption)) << "the caption stays";
    EXPECT_TRUE(row.button->toolTip().startsWith(QLatin1String(row.meaning), Qt::CaseInsensitive))
        << row.button->toolTip().toStdString();
    EXPECT_EQ(Name(row.button), QString::fromUtf8(row.caption) + " (" + row.meaning + ")");
    // One line for speech: the tooltip's line breaks are blanks.
    EXPECT_EQ(Description(row.button), row.now + QString(row.button->toolTip()).replace('\n', ' '));
  }
  form.Command16->click();
  form.Command1->click();
  EXPECT_TRUE(Description(form.Command1).startsWith("Now the CX circuit. "));
  form.Command16->click();
  EXPECT_TRUE(
      Description(form.Command16).startsWith("Now marked state 00, minus on the second qubit. "));
}

TEST_F(AccessibilityTest, EveryShownControlHasItsOwnName) {
  std::set<QString> names;
  for (QWidget* control : Controls()) {
    // isHidden() is true only for a control hidden explicitly, not for one whose window has yet to
    // be shown, so this test works without showing the form. isVisible() would be false for the
    // lot.
    if (control->isHidden()) continue;
    SCOPED_TRACE(control->objectName().toStdString());
    const QString name = Name(control);
    EXPECT_FALSE(name.trimmed().isEmpty());
    // insert() reports false in its second member when the name is already in the set, which is
    // how two controls sharing a name are caught.
    EXPECT_TRUE(names.insert(name).second) << "duplicate name " << name.toStdString();
  }
  // Nine of the fifteen controls are shown. The loop passes over hidden ones silently, so without
  // this count a control hidden by mistake would go unnoticed.
  EXPECT_EQ(names.size(), 9u);
  EXPECT_EQ(Name(form.Text5), QStringLiteral("State table"));
  EXPECT_EQ(Name(form.Text6), QStringLiteral("Circuit kind"));
  for (QWidget* picture : {form.Picture1, form.Picture2, form.Picture4}) {
    EXPECT_EQ(QAccessible::queryAccessibleInterface(picture)->role(), QAccessible::Graphic);
  }
}

TEST_F(AccessibilityTest, TheWindowIsAWindowNamedByItsCaption) {
  QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&form);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->role(), QAccessible::Window);
  EXPECT_EQ(window->text(QAccessible::Name), QStringLiteral("Velmora Ver1.0"));
}

// The window lists what is on screen, in tab order; the hidden controls are not in the tree, and
// what Qt gives for them can be neither read nor pressed.
TEST_F(AccessibilityTest, OnlyTheShownControlsAreInTheTree) {
  // The form must be on screen here, because the test later turns the centre of a hidden control
  // into a screen point and asks the window what lies there.
  form.show();
  QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&form);
  std::vector<QString> listed;
  for (int i = 0; i < window->childCount(); ++i) {
    QAccessibleInterface* child = window->child(i);
    ASSERT_NE(child, nullptr);
    EXPECT_TRUE(child->isValid());
    // Walking down by index and back up by parent must agree, or a tool moving between siblings
    // would lose its place.
    EXPECT_EQ(window->indexOfChild(child), i);
    EXPECT_EQ(child->parent(), window);
    listed.push_back(child->object()->objectName());
  }
  // Comparing vectors checks the order as well as the members: Text5 has to come between Picture1
  // and Command1, not merely be present.
  EXPECT_EQ(listed, (std::vector<QString>{"Picture2", "Command16", "Picture1", "Text5", "Command1",
                                          "Picture4", "Command15", "Command2", "Text6"}));

  // Taken before the hidden controls are probed, so that the comparison at the end shows whether
  // probing them changed the table.
  const QString table = form.Text5->toPlainText();
  const std::array<QWidget*, 6> hiddenControls = {form.Text1, form.Text2, form.Text3,
                                                  form.Text4, form.Text7, form.Command9};
  for (QWidget* hidden : hiddenControls) {
    SCOPED_TRACE(hidden->objectName().toStdString());
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(hidden);
    // Having no interface at all is as good as an invalid one. The checks below are for controls
    // that Qt still hands an interface for.
    if (iface == nullptr) continue;
    EXPECT_FALSE(iface->isValid());
    EXPECT_EQ(iface->parent(), nullptr);
    EXPECT_EQ(iface->actionInterface(), nullptr) << "nothing to press";
    EXPECT_EQ(iface->textInterface(), nullptr);
    EXPECT_TRUE(iface->text(QAccessible::Name).isEmpty());
    EXPECT_TRUE(iface->text(QAccessible::Value).isEmpty());
    // A hidden widget keeps its geometry, so its centre is still a usable point. The window may
    // answer with nothing or with another control there, but not with the hidden one.
    const QPoint centre = hidden->mapToGlobal(hidden->rect().center());
    QAccessibleInterface* there = window->childAt(centre.x(), centre.y());
    EXPECT_TRUE(there == nullptr || there->object() != hidden);
  }
  EXPECT_EQ(form.Text5->toPlainText(), table) << "the self-test did not run";
}

// A screen reader reads both displays, the table and the circuit kind, and is told that they
// cannot be changed: every way of editing through an assistive tool leaves them as they are.
TEST_F(AccessibilityTest, TheDisplaysCanBeReadButNotChanged) {
  form.Command1->click();
  form.Command2->click();
  const struct {
    QWidget* box;
    QString shown;
  } displays[] = {
      {form.Text5, SpokenNumbers(QString::fromStdString(form.Text5->Text()).replace("\r\n", "\n"))},
      {form.Text6, QStringLiteral("CX")},
  };
  for (const auto& [box, shown] : displays) {
    SCOPED_TRACE(box->objectName().toStdString());
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(box);
    ASSERT_NE(iface, nullptr);
    QAccessibleTextInterface* text = iface->textInterface();
    ASSERT_NE(text, nullptr);
    auto read = [text] { return text->text(0, text->characterCount()); };
    EXPECT_TRUE(shown.startsWith(read()) && shown.size() - read().size() <= 1)
        << read().toStdString();  // the table's closing line break starts no line
    EXPECT_TRUE(iface->state().readOnly);
    EXPECT_FALSE(iface->state().editable);
    const QString before = read();
    if (auto* editable = iface->editableTextInterface()) {
      editable->insertText(0, QStringLiteral("x"));
      editable->deleteText(0, 1);
      editable->replaceText(0, 1, QStringLiteral("yy"));
    }
    iface->setText(QAccessible::Value, QStringLiteral("z"));
    text->setSelection(0, 0, 1);
    EXPECT_EQ(read(), before);
  }
  EXPECT_EQ(SpokenNumbers(QString::fromStdString(form.Text5->Text()).replace("\r\n", "\n")),
            displays[0].shown);
  EXPECT_EQ(form.Text6->text(), QStringLiteral("CX"));
}

// While a run is on display the table is reached with the keyboard in its place in the tab order,
// after Command16 and Picture1, and is announced as focusable; its scroll bars and viewport are
// not separate objects, its children are the table's cells. Before a run there is nothing in it
// to read.
TEST_F(AccessibilityTest, TheTableIsReachedInTheWindowsOrder) {
  QAccessibleInterface* table = QAccessible::queryAccessibleInterface(form.Text5);
  EXPECT_FALSE(table->state().focusable);
  EXPECT_EQ(table->childCount(), 0);
  EXPECT_EQ(form.Text5->focusPolicy() & Qt::TabFocus, 0);
  form.Command2->click();
  EXPECT_TRUE(table->state().focusable);
  EXPECT_FALSE(table->state().disabled);
  ASSERT_GT(table->childCount(), 0);
  for (int i = 0; i < table->childCount(); ++i) {
    const QAccessible::Role role = table->child(i)->role();
    EXPECT_TRUE(role == QAccessible::Cell || role == QAccessible::RowHeader) << i;
  }
  EXPECT_EQ(form.Command16->nextInFocusChain()->nextInFocusChain(), form.Text5);
  EXPECT_NE(form.Text5->focusPolicy() & Qt::TabFocus, 0);
}

TEST_F(AccessibilityTest, AtStartOnlyTheMarkedStateIsDescribed) {
  ExpectDescriptions(
      "Marked state 00, minus on the first qubit. The first qubit is 0, the second 0, and the "
      "minus sign is on the upper arrow.",
      "Empty.", "Empty.");
}

TEST_F(AccessibilityTest, MarkedStateDescriptionFollowsEveryStep) {
  const struct {
    int markedState;
    const char* text;
  } rows[] = {
      {1,
       "Marked state 00, minus on the second qubit. The first qubit is 0, the second 0, and the "
       "minus sign is on the lower arrow."},
      {5,
       "Marked state 10, minus on the second qubit. The first qubit is 1, the second 0, and the "
       "minus sign is on the lower arrow."},
      {6,
       "Marked state 11, minus on the first qubit. The first qubit is 1, the second 1, and the "
       "minus sign is on the upper arrow."},
      {0,
       "Marked state 00, minus on the first qubit. The first qubit is 0, the second 0, and the "
       "minus sign is on the upper arrow."},
  };
  for (const auto& row : rows) {
    while (form.markedState != row.markedState) form.Command16->click();
    EXPECT_EQ(Description(form.Picture1), QString::fromUtf8(row.text));
  }
}

TEST_F(AccessibilityTest, ViewDescriptionFollowsRunsStepsAndToggles) {
  form.Command2->click();
  EXPECT_EQ(Description(form.Picture4),
            QStringLiteral("CZ view 1 of 4, the worlds of input state 00."));
  form.Command15->click();
  form.Command15->click();
  EXPECT_EQ(Description(form.Picture4),
            QStringLiteral("CZ view 3 of 4, the worlds of input state 10."));

  form.Command1->click();  // to CX: everything but the marked state is cleared
  ExpectDescriptions(
      "Marked state 00, minus on the first qubit. The first qubit is 0, the second 0, and the "
      "minus sign is on the upper arrow.",
      "Empty.", "Empty.");
  form.Command2->click();
  EXPECT_EQ(Description(form.Picture4),
            QStringLiteral("CX view 1 of 16, input state 00, first Hadamard branch 00."));
  for (int step = 0; step < 6; ++step) form.Command15->click();
  EXPECT_EQ(Description(form.Picture4),
            QStringLiteral("CX view 7 of 16, input state 01, first Hadamard branch 10."));

  form.Command16->click();
  EXPECT_EQ(Description(form.Picture4), QStringLiteral("Empty."));
  EXPECT_EQ(Description(form.Picture2), QStringLiteral("Empty."));
}

// The strip's description reads the world tables: fixed codes, a drawn strip, one description.
class StripDescriptionTest : public AccessibilityTest {
 protected:
  // A template because the two world tables differ in size. The four pairs go to consecutive
  // stages, one per end basis state: 5 to 8 for CZ and 7 to 10 for CX, in each case the last four
  // of the table.
  template <typename Codes>
  static void SetEnds(Codes& codes, int world, int firstEndStage,
                      std::array<std::array<Byte, 2>, 4> ends) {
    for (int end = 0; end < 4; ++end) codes[world][firstEndStage + end] = ends[end];
  }
  // Call this after the codes, the circuit kind and the view index are set, since the texts are
  // made here. It goes round the execute command, which would fill the tables itself. The drawing
  // is form.state.Picture2, while form.Picture2 is the widget whose description is read.
  void Describe() {
    form.state.Picture2.Cls();
    form.state.Picture2.Segment(500, 500, 6500, 500, kBlack);  // anything drawn
    DescribePictures(form);
  }
};

TEST_F(StripDescriptionTest, CzWorldsListTheirEndSigns) {
  for (int world = 8; world < 12; ++world)
    SetEnds(form.czWorldCodes, world, kCzCircuit.firstEndStage, {{{1, 1}, {1, 3}, {3, 1}, {3, 3}}});
  SetEnds(form.czWorldCodes, 9, kCzCircuit.firstEndStage, {{{1, 1}, {2, 1}, {4, 4}, {3, 2}}});
  form.czWorldCodes[10][7] = {0, 1};  // not yet computed
  form.czWorldCodes[11][8] = {5, 1};  // no such code
  form.czViewIndex = 2;
  Describe();
  EXPECT_EQ(
      Description(form.Picture2),
      QStringLiteral("CZ worlds 9 to 12, input state 10. "
                     "World 9, first Hadamard branch 00. End signs 00 plus, 01 plus, 10 plus, 11 "
                     "plus. "
                     "World 10, first Hadamard branch 01. End signs 00 plus, 01 minus, 10 plus, 11 "
                     "minus. "
                     "World 11, first Hadamard branch 10. End signs not computed. "
                     "World 12, first Hadamard branch 11. End signs not computed."));
}

TEST_F(StripDescriptionTest, CxWorldsListTheirEndSigns) {
  form.circuitKind = 1;
  form.cxViewIndex = 13;
  for (int world = 52; world < 56; ++world)
    SetEnds(form.cxWorldCodes, world, kCxCircuit.firstEndStage, {{{2, 1}, {1, 4}, {3, 1}, {4, 2}}});
  Describe();
  EXPECT_EQ(Description(form.Picture2),
            QStringLiteral("CX worlds 53 to 56, input state 11, first Hadamard branch 01. "
                           "World 53, second-qubit Hadamard branches 0 and 0. End signs 00 "
                           "minus, 01 minus, 10 plus, 11 plus. "
                           "World 54, second-qubit Hadamard branches 0 and 1. End signs 00 "
                           "minus, 01 minus, 10 plus, 11 plus. "
                           "World 55, second-qubit Hadamard branches 1 and 0. End signs 00 "
                           "minus, 01 minus, 10 plus, 11 plus. "
                           "World 56, second-qubit Hadamard branches 1 and 1. End signs 00 "
                           "minus, 01 minus, 10 plus, 11 plus."));
}

// Through the real commands: the end signs the strip's descriptions give, summed over every view,
// are the search's result: minus the number of worlds per input state on the marked basis state
// and nothing on the others.
struct RunCase {
  int circuitKind;
  // Two values per basis state, so the end state expected to stand out is this value divided by
  // two.
  int markedState;
  // Each view lists four worlds, so 4 views cover the 16 CZ worlds and 16 views the 64 CX worlds.
  int views;
  // Sum of the +1 and -1 signs at the marked end state over all worlds. For CZ, -8 from 16 signs
  // means 4 plus and 12 minus; for CX, -16 from 64 means 24 plus and 40 minus.
  int markedSum;
};

class DescribedRunTest : public AccessibilityTest, public ::testing::WithParamInterface<RunCase> {};

TEST_P(DescribedRunTest, EndSignsSumToTheSearchResult) {
  const RunCase run = GetParam();
  if (run.circuitKind == 1) form.Command1->click();
  while (form.markedState != run.markedState) form.Command16->click();
  form.Command2->click();
  // A run that draws no strip or fills no world table is a failure, not a case to pass over.
  ASSERT_NE(Description(form.Picture2), QLatin1String("Empty.")) << "execute drew no world strip";
  if (run.circuitKind == 0) {
    ASSERT_NE(form.czWorldCodes, CzWorldCodes{}) << "execute filled no world table";
  } else {
    ASSERT_NE(form.cxWorldCodes, CxWorldCodes{}) << "execute filled no world table";
  }

  static const QRegularExpression world(QStringLiteral(
      "World (\\d+), [^.]*\\. End signs 00 (plus|minus), 01 (plus|minus), 10 (plus|minus), 11 "
      "(plus|minus)\\."));
  std::set<int> worlds;
  std::array<int, 4> sums{};
  for (int view = 0; view < run.views; ++view) {
    if (view > 0) form.Command15->click();
    const QString text = Description(form.Picture2);
    EXPECT_FALSE(text.contains(QLatin1String("not computed"))) << text.toStdString();
    int found = 0;
    for (auto it = world.globalMatch(text); it.hasNext(); ++found) {
      const auto match = it.next();
      EXPECT_TRUE(worlds.insert(match.captured(1).toInt()).second);
      for (int end = 0; end < 4; ++end) sums[end] += match.captured(2 + end) == "plus" ? 1 : -1;
    }
    EXPECT_EQ(found, 4) << text.toStdString();
  }
  EXPECT_EQ(worlds.size(), static_cast<std::size_t>(4 * run.views));
  for (int end = 0; end < 4; ++end) {
    EXPECT_EQ(sums[end], end == run.markedState / 2 ? run.markedSum : 0) << "end state " << end;
  }
}

INSTANTIATE_TEST_SUITE_P(Circuits, DescribedRunTest,
                         ::testing::Values(RunCase{0, 0, 4, -8}, RunCase{0, 5, 4, -8},
                                           RunCase{0, 6, 4, -8}, RunCase{1, 0, 16, -16},
                                           RunCase{1, 7, 16, -16}),
                         [](const ::testing::TestParamInfo<RunCase>& info) {
                           // GoogleTest accepts only letters, digits and underscores in these
                           // names and needs them unique, hence a form such as CzMarkedState5.
                           return std::string(info.param.circuitKind == 0 ? "Cz" : "Cx") +
                                  "MarkedState" + std::to_string(info.param.markedState);
                         });

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

// Every command says its result once, briefly; a command that changes nothing a reader hears
// says nothing new.
TEST_F(AccessibilityTest, EveryCommandAnnouncesItsResult) {
  Announcer& announcer = form.Announcements();
  const struct {
    const char* what;
    std::function<void()> command;
    const char* said;
  } steps[] = {
      {"marked state", [&] { form.Command16->click(); },
       "Marked state 00, minus on the second qubit."},
      {"CX", [&] { form.Command1->click(); },
       "CX circuit, 64 worlds, marked state back to 00, minus on the first qubit."},
      {"CZ", [&] { form.Command1->click(); },
       "CZ circuit, 16 worlds, marked state back to 00, minus on the first qubit."},
      {"run", [&] { form.Command2->click(); },
       "CZ run, marked state 00, minus on the first qubit. The sum for 00 is \u22128, the others "
       "0. "
       "View 1 of 4, input state 00."},
      {"view", [&] { form.Command15->click(); }, "View 2 of 4, input state 01."},
      {"table copied", [&] { form.Copying().CopyTable(); }, "Table copied."},
      {"strip copied", [&] { form.Copying().CopyPicture(CopyAndSave::Picture::Strip); },
       "World strip copied."},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.what);
    const QString before = announcer.Last();
    step.command();
    EXPECT_EQ(announcer.Last(), QString::fromUtf8(step.said));
    EXPECT_NE(announcer.Last(), before);
  }
}

// What a button's description says is heard as written: a screen reader at its usual level
// spells out colons, brackets and hyphens, so there are none. What it claims holds: the worlds
// of each circuit, and as many marked-state choices as Command16 steps through.
TEST_F(AccessibilityTest, ButtonDescriptionsAreSentencesForTheEar) {
  std::set<Integer> choices;
  for (int press = 0; press < 20; ++press, form.Command16->click()) {
    choices.insert(form.markedState);
  }
  ASSERT_EQ(choices.size(), 8u);
  const struct {
    Language language;
    const char* eight;
  } readers[] = {{Language::English, "eight choices"}, {Language::Japanese, "8 \u901a\u308a"}};
  for (const auto& reader : readers) {
    form.Reading().Translation().Apply({reader.language, reader.language});
    for (QPushButton* button : {form.Command1, form.Command16, form.Command2, form.Command15}) {
      const QString said = Description(button);
      SCOPED_TRACE(said.toStdString());
      EXPECT_FALSE(said.isEmpty());
      EXPECT_FALSE(said.contains(QRegularExpression(
          QStringLiteral("[:;()\\[\\]\"\\-\u2013\uff1a\uff08\uff09\u300c\u300d]"))));
    }
    const QString circuits = Description(form.Command1);
    for (int kind : {0, 1}) {
      EXPECT_TRUE(circuits.contains(
          QRegularExpression(QStringLiteral("\\b%1\\b").arg(CircuitOf(kind).worlds))));
    }
    EXPECT_TRUE(Description(form.Command16).contains(QString::fromUtf8(reader.eight)));
  }
}

// The caret's line in the focused table says its header: its numbers alone do not tell which end
// state it is, or its sum's meaning.
TEST_F(AccessibilityTest, EachLineOfTheTableSaysItsHeader) {
  ASSERT_TRUE(testing::ShowActive(form));
  form.Command2->click();
  form.Text5->setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(form.Text5->hasFocus());
  const char* const headers[] = {
      "End state 01, sum 0, amplitude 0, probability 0.",
      "End state 10, sum 0, amplitude 0, probability 0.",
  };
  for (const char* header : headers) {
    form.Text5->moveCursor(QTextCursor::Down);
    EXPECT_EQ(form.Announcements().Last(), QString::fromUtf8(header));
  }
  form.Text5->moveCursor(QTextCursor::Up);
  form.Text5->moveCursor(QTextCursor::Up);
  EXPECT_EQ(form.Announcements().Last(),
            QString::fromUtf8("End state 00, sum \u22128, amplitude \u22121, probability 1."));
  // Along a line it says nothing new.
  form.Announcements().Announce(QString());
  form.Text5->moveCursor(QTextCursor::NextWord);
  EXPECT_EQ(form.Announcements().Last(), QString());
}

// A menu opened from the keyboard puts its first item in the focus, so that a screen reader says
// it and its key; from the pointer it opens as menus do.
TEST_F(AccessibilityTest, AMenuOpenedFromTheKeyboardFocusesItsFirstItem) {
  ASSERT_TRUE(testing::ShowActive(form));
  form.Command2->click();
  QMenu* menu = form.Copying().TableMenu();
  form.Copying().OpenMenuOf(form.Text5);
  ASSERT_TRUE(menu->isVisible());
  EXPECT_EQ(menu->activeAction(), form.Copying().CopyTableAction());
  menu->close();
  const QPoint middle = form.Text5->rect().center();
  QContextMenuEvent click(QContextMenuEvent::Mouse, middle, form.Text5->mapToGlobal(middle));
  QApplication::sendEvent(form.Text5, &click);
  ASSERT_TRUE(menu->isVisible());
  EXPECT_EQ(menu->activeAction(), nullptr);
  menu->close();
}

// The table's sums are spoken as numbers: a sign set apart from its digits would be heard as a
// dash. The text a reader gets has the visible text's length, so every offset stays.
TEST_F(AccessibilityTest, TheTableIsReadWithItsMinusSignsOnTheirDigits) {
  form.Command2->click();
  QAccessibleTextInterface* text =
      QAccessible::queryAccessibleInterface(form.Text5)->textInterface();
  const QString read = text->text(0, text->characterCount());
  const QString shown = form.Text5->toPlainText();
  EXPECT_EQ(read.size(), shown.size());
  EXPECT_TRUE(shown.section('\n', 0, 0).endsWith("-  8"));
  EXPECT_TRUE(read.section('\n', 0, 0).endsWith("  \u22128")) << read.toStdString();
  EXPECT_FALSE(read.contains('-'));
  EXPECT_EQ(SpokenNumbers("1  -1   0  -  16"), QString::fromUtf8("1  \u22121   0    \u221216"));
  // Entered on its first line, which the description explains.
  EXPECT_EQ(form.Text5->textCursor().blockNumber(), 0);
  const QString description = Description(form.Text5);
  EXPECT_TRUE(description.startsWith("End state 00: sum \u22128")) << description.toStdString();
  EXPECT_FALSE(description.contains('\n'));
  form.Text5->moveCursor(QTextCursor::Down);
  EXPECT_TRUE(Description(form.Text5).startsWith("End state 01"))
      << Description(form.Text5).toStdString();
}

}  // namespace
}  // namespace velmora
