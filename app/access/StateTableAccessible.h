// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QHash>
#include <QRect>
#include <QString>
#include <QVector>

#include "app/access/ReadOnlyTextAccessible.h"

class QPlainTextEdit;

namespace velmora {

// The table box as assistive technology reads it: a text to read line by line, and a table of
// cells. One row per end state, which starts with its header ("End state 01"), so that a reader
// that reads a whole row says it first; then one column per world, with the sum, the amplitude
// and the probability after them. Every cell names its row and column header, so that a reader
// moving from cell to cell hears "End state 01" or "Input state 00, World 2" before the value.
// The caret is the current cell; FollowTableCells moves the reader's focus with it. Before a run
// the table has no cells.
class StateTableAccessible : public ReadOnlyPlainTextAccessible, public QAccessibleTableInterface {
 public:
  explicit StateTableAccessible(QPlainTextEdit* box);
  ~StateTableAccessible() override;

  QAccessible::Role role() const override { return QAccessible::Table; }
  void* interface_cast(QAccessible::InterfaceType t) override;
  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;

  QAccessibleInterface* caption() const override;
  QAccessibleInterface* summary() const override { return nullptr; }
  QAccessibleInterface* cellAt(int row, int column) const override;
  int selectedCellCount() const override { return 0; }
  QList<QAccessibleInterface*> selectedCells() const override { return {}; }
  QString columnDescription(int column) const override;
  QString rowDescription(int row) const override;
  int selectedColumnCount() const override { return 0; }
  int selectedRowCount() const override { return 0; }
  int columnCount() const override;
  int rowCount() const override;
  QList<int> selectedColumns() const override { return {}; }
  QList<int> selectedRows() const override { return {}; }
  bool isColumnSelected(int) const override { return false; }
  bool isRowSelected(int) const override { return false; }
  bool selectRow(int) override { return false; }
  bool selectColumn(int) override { return false; }
  bool unselectRow(int) override { return false; }
  bool unselectColumn(int) override { return false; }
  void modelChange(QAccessibleTableModelChangeEvent*) override {}

  // What a cell says and where it is; its headers.
  QString CellText(int row, int column) const;
  QRect CellRect(int row, int column) const;
  QString ColumnHeader(int column) const;
  QString RowHeader(int row) const;
  QString CaptionText() const;
  // The cell the caret is on, as a child index; -1 before a run.
  int CaretCell() const;
  // Where the number after (or before) the caret's own starts; -1 when there is none.
  int NumberBeside(int caret, bool forward) const;
  // Puts the caret on a cell's number.
  void MoveCaretTo(int row, int column);

  // The parts of the table that have no widget of their own.
  enum class Part { Cell, ColumnHeader, Caption };
  QAccessibleInterface* PartAt(Part part, int row, int column) const;

 private:
  // A number of the box's text: where it starts and ends.
  struct Number {
    int start;
    int end;
  };
  // The numbers of each of the four lines, as the box shows them now; none when the box holds
  // no run's table.
  QVector<QVector<Number>> Lines() const;
  // The number a cell shows: a world's sign or the sum (amplitude and probability are
  // computed from the sum, which is where they point).
  const Number* NumberOf(const QVector<QVector<Number>>& lines, int row, int column) const;
  int Worlds() const;
  bool RunOnDisplay() const;

  mutable QHash<quint64, QAccessible::Id> parts_;
};

// Moves the reader's focus to the table cell under the caret whenever the caret moves to another
// cell while the table has the focus, and when the table gains the focus; Ctrl+Right and
// Ctrl+Left move the caret from number to number. Set up once.
void FollowTableCells(QPlainTextEdit* box);

}  // namespace velmora
