// SPDX-License-Identifier: Apache-2.0
// The table box as a table for assistive technology: each cell against the table box's text and
// the run's end signs, each header against the worlds' order, in both circuits, and the reader's
// focus on the cell under the caret.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QRegularExpression>
#include <QTest>
#include <QTextCursor>
#include <string>
#include <vector>

#include "QtApp.h"
#include "app/reading/Language.h"
#include "app/reading/ReadingAids.h"
#include "app/shell/Window.h"
#include "sim/Circuits.h"
#include "sim/StateTable.h"

namespace velmora {
namespace {

QString Basis(int state) {
  return QStringLiteral("%1%2").arg(state >> 1).arg(state & 1);
}
// A number as a voice should read it, with a true minus sign.
QString Spoken(double value) {
  return QString::number(value).replace(QLatin1Char('-'), QChar(0x2212));
}
QString NameOf(QAccessibleInterface* iface) {
  return iface != nullptr ? iface->text(QAccessible::Name) : QStringLiteral("(none)");
}

class StateTableAccessibleTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { testing::EnsureApp(); }

  // The signs of line t world by world and the sum, from the run's world codes.
  std::vector<int> EndLine(int t) const {
    std::vector<int> line;
    auto append = [&](const auto& signs) {
      for (const auto& group : signs[static_cast<std::size_t>(t)]) {
        for (Integer sign : group) line.push_back(sign);
      }
      line.push_back(EndStateSum(signs, static_cast<std::size_t>(t)));
    };
    if (form.circuitKind == 0) {
      append(CzEndBranchSigns(form.czWorldCodes));
    } else {
      append(CxEndBranchSigns(form.cxWorldCodes));
    }
    return line;
  }
  // The world columns' headers, in the order the page's reading table has them.
  QString WorldHeader(int world) const {
    const int group = world / 4;
    const QString input = form.circuitKind == 0
                              ? QStringLiteral("Input state %1").arg(Basis(group))
                              : QStringLiteral("Input state %1, first Hadamard branch %2")
                                    .arg(Basis(group >> 2), Basis(group & 3));
    return QStringLiteral("%1, World %2").arg(input).arg(world + 1);
  }

  Window form;
};

TEST_F(StateTableAccessibleTest, EveryCellSaysTheTablesNumberUnderItsHeaders) {
  form.Reading().Translation().Apply({Language::English, Language::English});
  QAccessibleInterface* box = QAccessible::queryAccessibleInterface(form.Text5);
  ASSERT_NE(box->tableInterface(), nullptr);
  EXPECT_EQ(box->role(), QAccessible::Table);
  EXPECT_EQ(box->tableInterface()->rowCount(), 0) << "no cells before a run";
  const struct {
    int circuit;
    int marked;
  } runs[] = {{0, 0}, {0, 5}, {1, 0}, {1, 6}};
  for (const auto& run : runs) {
    form.circuitKind = static_cast<Byte>(run.circuit);
    form.markedState = run.marked;
    form.Command2->click();
    SCOPED_TRACE("circuit " + std::to_string(run.circuit) + ", marked " +
                 std::to_string(run.marked));
    QAccessibleTableInterface* table = box->tableInterface();
    const int worlds = CircuitOf(run.circuit).worlds;
    const int weight = CircuitOf(run.circuit).branchWeight;
    ASSERT_EQ(table->rowCount(), 4);
    ASSERT_EQ(table->columnCount(), 1 + worlds + 3);
    EXPECT_EQ(box->childCount(), 4 * (1 + worlds + 3));
    // The caption names the marked state as every other text does, its qubit included.
    EXPECT_TRUE(NameOf(table->caption())
                    .contains(QStringLiteral("marked state %1, minus on the %2 qubit")
                                  .arg(Basis(run.marked >> 1), run.marked % 2 == 0
                                                                   ? QStringLiteral("first")
                                                                   : QStringLiteral("second"))))
        << NameOf(table->caption()).toStdString();
    // The box's own text, each sum's sign on its digits: the cells say what it shows.
    const QStringList shown =
        form.Text5->toPlainText().split(QRegularExpression("[\r\n]+"), Qt::SkipEmptyParts);
    ASSERT_EQ(shown.size(), 4);
    for (int t = 0; t < 4; ++t) {
      const QStringList numbers = QString(shown[t])
                                      .replace(QRegularExpression("-\\s+"), QStringLiteral("-"))
                                      .split(QLatin1Char(' '), Qt::SkipEmptyParts);
      const std::vector<int> line = EndLine(t);
      ASSERT_EQ(numbers.size(), worlds + 1);
      QAccessibleInterface* header = table->cellAt(t, 0);
      EXPECT_EQ(NameOf(header), QStringLiteral("End state %1").arg(Basis(t)));
      EXPECT_EQ(header->role(), QAccessible::RowHeader);
      for (int c = 1; c < table->columnCount(); ++c) {
        QAccessibleInterface* cell = table->cellAt(t, c);
        ASSERT_NE(cell, nullptr);
        ASSERT_NE(cell->tableCellInterface(), nullptr);
        const int world = c - 1;
        const int sum = line.back();
        const QString expected = world <= worlds ? Spoken(line[static_cast<std::size_t>(world)])
                                 : world == worlds + 1
                                     ? Spoken(static_cast<double>(sum) / weight)
                                     : Spoken(static_cast<double>(sum * sum) / (weight * weight));
        const QString header = world < worlds        ? WorldHeader(world)
                               : world == worlds     ? QStringLiteral("Sum")
                               : world == worlds + 1 ? QStringLiteral("Amplitude")
                                                     : QStringLiteral("Probability");
        SCOPED_TRACE("line " + std::to_string(t) + ", column " + std::to_string(c));
        EXPECT_EQ(NameOf(cell), expected);
        if (world <= worlds) {
          EXPECT_EQ(NameOf(cell), QString(numbers[world]).replace('-', QChar(0x2212)));
        }
        const auto columnHeaders = cell->tableCellInterface()->columnHeaderCells();
        const auto rowHeaders = cell->tableCellInterface()->rowHeaderCells();
        ASSERT_EQ(columnHeaders.size(), 1);
        ASSERT_EQ(rowHeaders.size(), 1);
        EXPECT_EQ(NameOf(columnHeaders[0]), header);
        EXPECT_EQ(rowHeaders[0], table->cellAt(t, 0));
        EXPECT_EQ(cell->tableCellInterface()->rowIndex(), t);
        EXPECT_EQ(cell->tableCellInterface()->columnIndex(), c);
        // The tree and the table agree, as a reader finds a cell by either.
        const int index = box->indexOfChild(cell);
        EXPECT_EQ(index, t * table->columnCount() + c);
        EXPECT_EQ(box->child(index), cell);
        EXPECT_EQ(cell->parent(), box);
      }
    }
    form.Command1->click();  // back to Ready, and to the CZ circuit
    EXPECT_EQ(table->rowCount(), 0);
  }
}

// In Japanese the headers are the page's words.
TEST_F(StateTableAccessibleTest, TheHeadersAreInTheReadersLanguage) {
  form.Reading().Translation().Apply({Language::Japanese, Language::Japanese});
  form.Command2->click();
  QAccessibleTableInterface* table =
      QAccessible::queryAccessibleInterface(form.Text5)->tableInterface();
  ASSERT_EQ(table->rowCount(), 4);
  EXPECT_EQ(NameOf(table->cellAt(2, 0)), QStringLiteral("終状態 10"));
  QAccessibleInterface* cell = table->cellAt(2, 5);
  EXPECT_EQ(NameOf(cell->tableCellInterface()->columnHeaderCells().value(0)),
            QStringLiteral("入力状態 01、世界 5"));
  EXPECT_EQ(NameOf(table->cellAt(2, 17)->tableCellInterface()->columnHeaderCells().value(0)),
            QStringLiteral("和"));
}

// The caret is the reader's cell: the cell under it is the one focused (the window moves the
// reader's focus there as the caret moves, which e2e.orca hears), and a number's blanks belong
// to the number after them.
TEST_F(StateTableAccessibleTest, TheCellUnderTheCaretIsTheFocusedOne) {
  ASSERT_TRUE(testing::ShowActive(form));
  form.Command2->click();
  form.Text5->setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(form.Text5->hasFocus());
  QAccessibleInterface* box = QAccessible::queryAccessibleInterface(form.Text5);
  const int columns = box->tableInterface()->columnCount();
  const QString text = form.Text5->toPlainText();
  const int secondLine = static_cast<int>(text.indexOf(QLatin1Char('\n'))) + 1;
  const struct {
    int caret;
    int cell;
  } moves[] = {
      {0, 0 * columns + 1},                               // the first number
      {secondLine, 1 * columns + 1},                      // the first number of line 1
      {secondLine + 1, 1 * columns + 2},                  // a blank before the second number
      {secondLine + 4, 1 * columns + 2},                  // the second number's last digit
      {static_cast<int>(text.size()), 3 * columns + 17},  // past the last line's numbers: its sum
  };
  for (const auto& move : moves) {
    SCOPED_TRACE("caret " + std::to_string(move.caret));
    QTextCursor cursor = form.Text5->textCursor();
    cursor.setPosition(move.caret);
    form.Text5->setTextCursor(cursor);
    std::vector<int> focused;
    for (int i = 0; i < box->childCount(); ++i) {
      if (box->child(i)->state().focused) focused.push_back(i);
    }
    EXPECT_EQ(focused, std::vector<int>{move.cell});
  }
  form.Command9->click();  // the self-test's sample is no run: no cells
  EXPECT_EQ(box->childCount(), 0);
}

// Ctrl+Right and Ctrl+Left go number to number, a sign and its digits being one (the sum's
// blanks after its sign included), across lines.
TEST_F(StateTableAccessibleTest, CtrlArrowsGoFromNumberToNumber) {
  for (int circuit : {0, 1}) {
    if (form.circuitKind != circuit) form.Command1->click();
    form.Command2->click();
    const QString text = form.Text5->toPlainText();
    std::vector<std::pair<int, int>> spans;
    const QRegularExpression number(QStringLiteral("-\\s*\\d+|\\d+"));
    for (auto match = number.globalMatch(text); match.hasNext();) {
      const auto found = match.next();
      spans.emplace_back(found.capturedStart(), found.capturedEnd());
    }
    ASSERT_EQ(spans.size(), 4u * (CircuitOf(circuit).worlds + 1));
    form.Text5->moveCursor(QTextCursor::Start);
    for (std::size_t n = 1; n < spans.size(); ++n) {
      QTest::keyClick(form.Text5, Qt::Key_Right, Qt::ControlModifier);
      const int caret = form.Text5->textCursor().position();
      ASSERT_TRUE(caret >= spans[n].first && caret < spans[n].second) << n << " at " << caret;
    }
    for (std::size_t n = spans.size() - 1; n-- > 0;) {
      QTest::keyClick(form.Text5, Qt::Key_Left, Qt::ControlModifier);
      const int caret = form.Text5->textCursor().position();
      ASSERT_TRUE(caret >= spans[n].first && caret < spans[n].second) << n << " at " << caret;
    }
  }
}

}  // namespace
}  // namespace velmora
