// SPDX-License-Identifier: Apache-2.0
// The table and the circuit kind read through QAccessibleTextInterface, as a screen reader reads
// them: by range, by item around an offset, and by point.
#include <gtest/gtest.h>

#include <QTest>

#include <QAccessible>
#include <QTextBrowser>
#include <string>
#include <vector>

#include "QtApp.h"
#include "app/reading/HelpDialog.h"
#include "app/shell/Window.h"

namespace velmora {
namespace {

// Checks the text interfaces of the two displays against the full text that the same interface
// returns. One helper turns the three offset queries into a single call that yields an item: its
// text and its half-open range, with a start of -1 when there is no such item. The tests use it to
// look at neighbours around an offset, to walk a display from end to end, and to check chosen
// places. Ranges and screen points are tested directly on the interface. The displays have to be
// filled by a run first.
struct Item {
  QString text;
  int start = -1;
  int end = -1;
};

enum class Place { Before, At, After };

// The interface returns the range through two pointers. Item's own default of -1 would look like a
// proper "no item" answer if a call left them alone, so a value that is neither an offset nor -1
// is put in first.
Item Ask(QAccessibleTextInterface* text, int offset, QAccessible::TextBoundaryType boundary,
         Place place) {
  Item item;
  item.start = item.end = -7;  // the answer must set both
  switch (place) {
    case Place::Before:
      item.text = text->textBeforeOffset(offset, boundary, &item.start, &item.end);
      break;
    case Place::At:
      item.text = text->textAtOffset(offset, boundary, &item.start, &item.end);
      break;
    case Place::After:
      item.text = text->textAfterOffset(offset, boundary, &item.start, &item.end);
      break;
  }
  return item;
}

// For failure messages, in half-open notation: the whole circuit kind prints as "CX" [0, 2).
std::string Show(const Item& item) {
  return "\"" + item.text.toStdString() + "\" [" + std::to_string(item.start) + ", " +
         std::to_string(item.end) + ")";
}

// The names label the traces. NoBoundary is left out because it has no neighbours to compare: it
// yields the whole text and is asked for separately.
const std::vector<std::pair<QAccessible::TextBoundaryType, const char*>> kBoundaries = {
    {QAccessible::CharBoundary, "character"},
    {QAccessible::WordBoundary, "word"},
    {QAccessible::SentenceBoundary, "sentence"},
    {QAccessible::ParagraphBoundary, "paragraph"},
    {QAccessible::LineBoundary, "line"}};

class AccessibleTextTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { testing::EnsureApp(); }

  // Expects a form still on CZ, where a single click changes to CX. The switch has to precede the
  // run, because it clears what a run has put on display.
  void Run(bool cx) {
    if (cx) form.Command1->click();
    form.Command2->click();
  }
  // Null when the widget has no accessible interface, which is recorded as a failure here, or when
  // that interface offers no text, which is left to the caller.
  QAccessibleTextInterface* TextOf(QWidget* box) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(box);
    EXPECT_NE(iface, nullptr);
    return iface != nullptr ? iface->textInterface() : nullptr;
  }
  // Both displays after a run: the table (many lines, words and gaps) and "CX" or "CZ".
  std::vector<QWidget*> Displays() { return {form.Text5, form.Text6}; }

  Window form;
};

// At every boundary and at -1 (the end), 0, the middle, the last character and the end, each
// answer is a piece of the text where it says it is, the item at an offset holds the offset, and
// the items before and after it are its neighbours.
TEST_F(AccessibleTextTest, ItemsAroundAnOffsetAreTheTextsOwnNeighbours) {
  for (bool cx : {false, true}) {
    Window fresh;
    if (cx) fresh.Command1->click();
    fresh.Command2->click();
    for (QWidget* box : {static_cast<QWidget*>(fresh.Text5), static_cast<QWidget*>(fresh.Text6)}) {
      QAccessibleTextInterface* text = TextOf(box);
      ASSERT_NE(text, nullptr);
      const int size = text->characterCount();
      const QString all = text->text(0, size);
      ASSERT_GT(size, 1);
      for (const auto& [boundary, name] : kBoundaries) {
        for (int offset : {-1, 0, size / 2, size - 1, size}) {
          SCOPED_TRACE(box->objectName().toStdString() + (cx ? " after CX, " : " after CZ, ") +
                       name + " at " + std::to_string(offset));
          const int at = offset == -1 ? size : offset;
          const Item item = Ask(text, offset, boundary, Place::At);
          ASSERT_GE(item.start, 0) << Show(item);
          EXPECT_EQ(item.text, all.mid(item.start, item.end - item.start)) << Show(item);
          EXPECT_LE(item.start, at) << Show(item);
          if (at < size) {
            EXPECT_LT(at, item.end) << Show(item);
          } else {
            EXPECT_EQ(item.end, size) << Show(item);
          }
          if (boundary == QAccessible::CharBoundary) {
            EXPECT_EQ(item.text, all.mid(at, 1)) << Show(item);
          }

          const Item before = Ask(text, offset, boundary, Place::Before);
          if (item.start == 0) {
            EXPECT_EQ(before.start, -1) << Show(before);
          } else {
            EXPECT_EQ(before.end, item.start) << Show(before);
            EXPECT_LT(before.start, before.end) << Show(before);
            EXPECT_EQ(before.text, all.mid(before.start, before.end - before.start));
          }
          const Item after = Ask(text, offset, boundary, Place::After);
          if (item.end == size) {
            EXPECT_EQ(after.start, -1) << Show(after);
            EXPECT_TRUE(after.text.isEmpty());
          } else {
            EXPECT_EQ(after.start, item.end) << Show(after);
            EXPECT_LT(after.start, after.end) << Show(after);
            EXPECT_EQ(after.text, all.mid(after.start, after.end - after.start));
          }
        }
        // Outside the text there is nothing to read.
        for (int outside : {-2, size + 1}) {
          for (Place place : {Place::Before, Place::At, Place::After}) {
            const Item none = Ask(text, outside, boundary, place);
            EXPECT_EQ(none.start, -1) << name << " at " << outside << ": " << Show(none);
            EXPECT_TRUE(none.text.isEmpty());
          }
        }
      }
      const Item whole = Ask(text, size / 2, QAccessible::NoBoundary, Place::At);
      EXPECT_EQ(whole.text, all);
    }
  }
}

// Read forward item by item, and backward, every kind of item gives back the whole text.
TEST_F(AccessibleTextTest, ReadingItemByItemGivesTheWholeText) {
  Run(true);
  for (QWidget* box : Displays()) {
    QAccessibleTextInterface* text = TextOf(box);
    const QString all = text->text(0, text->characterCount());
    for (const auto& [boundary, name] : kBoundaries) {
      SCOPED_TRACE(box->objectName().toStdString() + ", " + name);
      QString forward, backward;
      int items = 0;
      // Each step asks for the item after the current one's start. The counter bounds the walk: an
      // answer that fails to advance ends the loop and shows up as a wrong text instead of running
      // on.
      for (Item item = Ask(text, 0, boundary, Place::At); item.start >= 0 && items <= all.size();
           item = Ask(text, item.start, boundary, Place::After), ++items) {
        forward += item.text;
      }
      // Counting down from the forward total leaves room for one step more, which characters need:
      // "CX" takes two items forward but three backward, since the item at the end is an empty one
      // before "X" and "C".
      for (Item item = Ask(text, -1, boundary, Place::At); item.start >= 0 && items >= 0;
           item = Ask(text, item.start, boundary, Place::Before), --items) {
        backward.prepend(item.text);
      }
      EXPECT_EQ(forward, all);
      EXPECT_EQ(backward, all);
    }
  }
}

// What a reader hears with its caret in a few telling places.
TEST_F(AccessibleTextTest, WordsAndLinesOfTheDisplays) {
  Run(true);
  QAccessibleTextInterface* kind = TextOf(form.Text6);
  QAccessibleTextInterface* table = TextOf(form.Text5);
  const QString all = table->text(0, table->characterCount());
  // A line includes its closing line feed, so the first line is cut one past it.
  const QString firstLine = all.left(all.indexOf('\n') + 1);
  const QString lastLine = all.mid(all.lastIndexOf('\n') + 1);
  // A line feed as the table's last character would leave this empty, and the rows about the end
  // of the table would then have nothing to find.
  ASSERT_FALSE(lastLine.isEmpty());
  const QString lastWord = lastLine.mid(lastLine.lastIndexOf(' ') + 1);
  // Offset 2 in "CX" lies past the last character: asked for a word it still gives "CX", asked for
  // a character it gives nothing, and the character before it is "X".
  const struct {
    QAccessibleTextInterface* text;
    int offset;
    QAccessible::TextBoundaryType boundary;
    Place place;
    QString expected;
  } rows[] = {
      {kind, -1, QAccessible::WordBoundary, Place::At, "CX"},
      {kind, 2, QAccessible::WordBoundary, Place::At, "CX"},
      {kind, 2, QAccessible::CharBoundary, Place::At, ""},
      {kind, 2, QAccessible::CharBoundary, Place::Before, "X"},
      {kind, 0, QAccessible::CharBoundary, Place::After, "X"},
      {kind, -1, QAccessible::LineBoundary, Place::At, "CX"},
      {table, 0, QAccessible::LineBoundary, Place::At, firstLine},
      {table, 0, QAccessible::ParagraphBoundary, Place::At, firstLine},
      {table, 0, QAccessible::LineBoundary, Place::After,
       all.mid(firstLine.size()).section('\n', 0, 0) + '\n'},
      {table, table->characterCount(), QAccessible::WordBoundary, Place::At, lastWord},
      {table, -1, QAccessible::LineBoundary, Place::At, lastLine},
  };
  for (const auto& row : rows) {
    const Item item = Ask(row.text, row.offset, row.boundary, row.place);
    EXPECT_EQ(item.text, row.expected) << "offset " << row.offset << ": " << Show(item);
  }
}

// A range is the characters from its start up to, not including, its end, clamped to the text.
TEST_F(AccessibleTextTest, RangesAreTheirSubstrings) {
  Run(false);
  for (QWidget* box : Displays()) {
    QAccessibleTextInterface* text = TextOf(box);
    const int size = text->characterCount();
    const QString all = text->text(0, size);
    // The interface must count in the same units as QString, or the offsets used below would not
    // match the substrings.
    ASSERT_EQ(all.size(), size);
    // Limits outside the text are pulled in to it, so (1, size + 5) on "CX" gives "X", while a
    // start beyond the end, as in (2, 1), gives an empty text and is not swapped.
    const struct {
      int start;
      int end;
      QString expected;
    } rows[] = {
        {0, 0, ""},
        {1, 1, ""},
        {0, 1, all.left(1)},
        {0, 2, all.left(2)},
        {1, 2, all.mid(1, 1)},
        {size - 1, size, all.right(1)},
        {size, size, ""},
        {2, 1, ""},
        {-3, 1, all.left(1)},
        {1, size + 5, all.mid(1)},
    };
    for (const auto& row : rows) {
      EXPECT_EQ(text->text(row.start, row.end), row.expected)
          << box->objectName().toStdString() << " (" << row.start << ", " << row.end << ")";
    }
  }
}

// A point beside a box reads no character; a point inside reads the one there.
TEST_F(AccessibleTextTest, OnlyPointsInsideABoxHaveAnOffset) {
  Run(false);
  ASSERT_TRUE(testing::ShowActive(form));
  for (QWidget* box : Displays()) {
    SCOPED_TRACE(box->objectName().toStdString());
    QAccessibleTextInterface* text = TextOf(box);
    // offsetAtPoint() takes screen coordinates, so the box's rectangle is moved to its place on
    // the screen.
    const QRect r(box->mapToGlobal(QPoint(0, 0)), box->size());
    // QRect::right() and bottom() are the last column and row inside: a box at 10 with width 5 has
    // right() 14, so adding 1 gives the first point outside.
    for (QPoint outside : {QPoint(r.left() - 1, r.center().y()), QPoint(r.right() + 1, r.top()),
                           QPoint(r.center().x(), r.top() - 1), QPoint(r.left(), r.bottom() + 1),
                           QPoint(r.right() + 40, r.bottom() + 40)}) {
      EXPECT_EQ(text->offsetAtPoint(outside), -1) << outside.x() << ", " << outside.y();
    }
    // characterRect() also answers in screen coordinates, so its centre can go straight back in
    // and must lead to the same character.
    const QRect first = text->characterRect(0);
    const int inside = text->offsetAtPoint(first.center());
    EXPECT_EQ(inside, 0) << "the first character's own middle";
  }
}

// Word by word, a signed number is one word with its sign, the sum's too.
TEST_F(AccessibleTextTest, ASignedNumberIsOneWord) {
  Run(false);
  QAccessibleTextInterface* text = TextOf(form.Text5);
  ASSERT_NE(text, nullptr);
  const QString all = text->text(0, text->characterCount());
  const int firstLineEnd = static_cast<int>(all.indexOf('\n'));
  for (const int sign : {static_cast<int>(all.indexOf(QChar(0x2212))),
                         static_cast<int>(all.lastIndexOf(QChar(0x2212), firstLineEnd))}) {
    SCOPED_TRACE(sign);
    int start = 0, end = 0;
    const QString word =
        text->textAtOffset(sign + 1, QAccessible::WordBoundary, &start, &end).trimmed();
    EXPECT_TRUE(word == QString::fromUtf8("\u22121") || word == QString::fromUtf8("\u22128"))
        << word.toStdString();
    EXPECT_EQ(start, sign);
  }
}

// The help is read with each picture's text alternative where Qt would give an object
// replacement character, which a reader says nothing for; the caret and the text still agree.
TEST_F(AccessibleTextTest, TheHelpIsReadWithItsPicturesAlternatives) {
  HelpDialog help(&form);
  QAccessibleTextInterface* text = TextOf(help.Page());
  ASSERT_NE(text, nullptr);
  const QString read = text->text(0, text->characterCount());
  EXPECT_FALSE(read.contains(QChar::ObjectReplacementCharacter));
  const QString alternative = QStringLiteral("The marked state 00, minus on the first qubit");
  const int at = static_cast<int>(read.indexOf(alternative));
  ASSERT_GE(at, 0) << read.toStdString();
  EXPECT_TRUE(read.contains(QStringLiteral("The CZ view of input state 01")));
  // After the picture, the caret is where the reader put it, in the page's own text too.
  const int after = at + static_cast<int>(alternative.size()) + 1;
  text->setCursorPosition(after);
  EXPECT_EQ(text->cursorPosition(), after);
  const QString page = help.Page()->toPlainText();
  const int position = help.Page()->textCursor().position();
  EXPECT_EQ(page.at(position - 2), QChar::ObjectReplacementCharacter) << position;
  EXPECT_EQ(read.mid(after, 40), page.mid(position, 40));  // up to the next picture
  // Inside the alternative, the caret stands on the picture.
  text->setCursorPosition(at + 3);
  EXPECT_EQ(page.at(help.Page()->textCursor().position()), QChar::ObjectReplacementCharacter);
}

// The help is read line by line as it is shown, with a caret the arrows move: a paragraph wider
// than the page is several lines, each on one row, and line after line gives the whole text.
TEST_F(AccessibleTextTest, TheHelpIsReadInItsShownLines) {
  HelpDialog help(&form);
  help.show();
  QAccessibleTextInterface* text = TextOf(help.Page());
  ASSERT_NE(text, nullptr);
  const QString all = text->text(0, text->characterCount());
  QString joined;
  int lines = 0, split = 0;
  for (int offset = 0; offset < text->characterCount(); ++lines) {
    int start = -1, end = -1;
    const QString line = text->textAtOffset(offset, QAccessible::LineBoundary, &start, &end);
    ASSERT_EQ(start, offset) << lines;
    ASSERT_GT(end, start) << lines;
    joined += line;
    const QString body = QString(line).remove(QChar::ParagraphSeparator).remove(QLatin1Char('\n'));
    if (!body.isEmpty()) {
      // One row: its first and last characters stand at the same height.
      EXPECT_EQ(text->characterRect(start).top(),
                text->characterRect(start + static_cast<int>(body.size()) - 1).top())
          << line.toStdString();
    }
    if (!line.endsWith(QLatin1Char('\n')) && !line.endsWith(QChar::ParagraphSeparator) &&
        end < text->characterCount()) {
      ++split;  // a paragraph goes on in the next line
    }
    int nextStart = -1, nextEnd = -1;
    text->textAfterOffset(offset, QAccessible::LineBoundary, &nextStart, &nextEnd);
    if (end < text->characterCount()) {
      EXPECT_EQ(nextStart, end) << lines;
    }
    offset = end;
  }
  EXPECT_EQ(joined, all);
  EXPECT_GT(split, 10) << "long paragraphs are read in their shown lines";
  // The arrows move the caret, which is what the reader follows.
  help.Page()->moveCursor(QTextCursor::Start);
  QTest::keyClick(help.Page(), Qt::Key_Down);
  EXPECT_GT(help.Page()->textCursor().position(), 0);
}

}  // namespace
}  // namespace velmora
