// SPDX-License-Identifier: Apache-2.0
#include "app/access/StateTableAccessible.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextBlock>
#include <QTimer>
#include <algorithm>

#include "app/Form1.h"
#include "export/QtTranslation.h"
#include "sim/Circuits.h"
#include "text/ReadingTable.h"

namespace velmora {

namespace {

// The row header's column before the worlds'; sum, amplitude and probability after them.
constexpr int kBeforeWorlds = 1;
// Presents the text box as a table by finding the numbers in its spoken text. Lines does the
// finding, and rows, cells, rectangles and the caret's cell are worked out from its ranges anew at
// each request, so they follow the text. Cells, headers and the caption are small objects that
// PartAt makes on demand and keeps under a key until the table is destroyed; they hold just their
// place and ask the table, through the box, for the rest. A follower on the box turns caret moves
// into focus events for cells, using the same row by row numbering as child and indexOfChild.
constexpr int kAfterWorlds = 3;

const Form1* FormOf(const QWidget* box) {
  // Null when the window is not a Form1, or is one no longer because it is being destroyed;
  // callers must check.
  return dynamic_cast<const Form1*>(box->window());
}

// A cell, a header or the caption: what it says is asked of the table each time, so that it
// never outlives the text it reads.
class TablePartAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
 public:
  TablePartAccessible(QPlainTextEdit* box, StateTableAccessible::Part part, int row, int column)
      : box_(box), part_(part), row_(row), column_(column) {}

  // Parts are kept while the table changes under them, so their place is checked against its
  // present size each time: a cell of the last column turns invalid when a circuit with fewer
  // worlds is shown. Column headers are made with row -1, so only their column is tested, and
  // there is none above the row headers.
  bool isValid() const override {
    const StateTableAccessible* table = Table();
    if (table == nullptr) return false;
    const bool rowIn = row_ >= 0 && row_ < table->rowCount();
    const bool columnIn = column_ >= 0 && column_ < table->columnCount();
    switch (part_) {
      case StateTableAccessible::Part::Cell:
        return rowIn && columnIn;
      case StateTableAccessible::Part::ColumnHeader:
        return columnIn && column_ >= kBeforeWorlds;
      case StateTableAccessible::Part::Caption:
        return table->rowCount() > 0;
    }
    return false;
  }
  // A part has no QObject of its own, which is why the window is found through the parent.
  QObject* object() const override { return nullptr; }
  QWindow* window() const override {
    QAccessibleInterface* table = parent();
    return table != nullptr ? table->window() : nullptr;
  }
  QAccessibleInterface* parent() const override {
    return box_ ? QAccessible::queryAccessibleInterface(box_.data()) : nullptr;
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QString text(QAccessible::Text t) const override {
    const StateTableAccessible* table = Table();
    if (t != QAccessible::Name || table == nullptr || !isValid()) return {};
    switch (part_) {
      case StateTableAccessible::Part::Cell:
        return column_ < kBeforeWorlds ? table->RowHeader(row_) : table->CellText(row_, column_);
      case StateTableAccessible::Part::ColumnHeader:
        return table->ColumnHeader(column_);
      case StateTableAccessible::Part::Caption:
        return table->CaptionText();
    }
    return {};
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    const StateTableAccessible* table = Table();
    if (table == nullptr || !isValid()) return {};
    if (part_ == StateTableAccessible::Part::Cell) return table->CellRect(row_, column_);
    // Column headers are not drawn in the box, so they take the place of the first row's cell
    // beneath them.
    if (part_ == StateTableAccessible::Part::ColumnHeader) return table->CellRect(0, column_);
    return {};
  }
  QAccessible::Role role() const override {
    switch (part_) {
      case StateTableAccessible::Part::Cell:
        return column_ < kBeforeWorlds ? QAccessible::RowHeader : QAccessible::Cell;
      case StateTableAccessible::Part::ColumnHeader:
        return QAccessible::ColumnHeader;
      case StateTableAccessible::Part::Caption:
        return QAccessible::StaticText;
    }
    return QAccessible::NoRole;
  }
  QAccessible::State state() const override {
    QAccessible::State state;
    state.readOnly = true;
    if (!isValid()) {
      // Tells a reader that still holds this part that its place in the table is gone.
      state.invisible = true;
      return state;
    }
    if (part_ == StateTableAccessible::Part::Cell) {
      state.focusable = true;
      const StateTableAccessible* table = Table();
      // Compares the part's index among the table's children with the caret's. The box exists
      // here, as isValid reached the table through it.
      state.focused =
          box_->hasFocus() && table->CaretCell() == row_ * table->columnCount() + column_;
    }
    return state;
  }
  void* interface_cast(QAccessible::InterfaceType t) override {
    // Headers above and the caption are no cells; by the missing interface indexOfChild knows to
    // give them no index.
    if (t == QAccessible::TableCellInterface && part_ == StateTableAccessible::Part::Cell) {
      return static_cast<QAccessibleTableCellInterface*>(this);
    }
    return nullptr;
  }

  bool isSelected() const override { return false; }
  // The row header's own cell has no headers; it is every other cell's row header.
  QList<QAccessibleInterface*> columnHeaderCells() const override {
    const StateTableAccessible* table = Table();
    if (table == nullptr || column_ < kBeforeWorlds) return {};
    return {table->PartAt(StateTableAccessible::Part::ColumnHeader, -1, column_)};
  }
  QList<QAccessibleInterface*> rowHeaderCells() const override {
    const StateTableAccessible* table = Table();
    if (table == nullptr || column_ < kBeforeWorlds) return {};
    return {table->cellAt(row_, 0)};
  }
  int columnIndex() const override { return column_; }
  int rowIndex() const override { return row_; }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface* table() const override { return parent(); }

 private:
  const StateTableAccessible* Table() const {
    // Null once the box is gone, and also when the interface registered for the box is of another
    // class.
    return dynamic_cast<const StateTableAccessible*>(parent());
  }

  // Becomes null by itself when the box is destroyed, so a part that outlives it turns invalid and
  // does not reach into freed memory.
  QPointer<QPlainTextEdit> box_;
  StateTableAccessible::Part part_;
  int row_;
  int column_;
};

// Packs the three values into separate bit fields: column in the low 24 bits, row in the next 24,
// part above. Adding 1 turns the -1 of headers and caption into 0, since a negative number would
// spill into the other fields. Row 1, column 2 gives 2 and 3 in the two lower fields.
quint64 PartKey(StateTableAccessible::Part part, int row, int column) {
  return (static_cast<quint64>(part) << 48) | (static_cast<quint64>(row + 1) << 24) |
         static_cast<quint64>(column + 1);
}

}  // namespace

StateTableAccessible::StateTableAccessible(QPlainTextEdit* box)
    : ReadOnlyPlainTextAccessible(box) {}

StateTableAccessible::~StateTableAccessible() {
  // The parts were registered without a QObject whose end would remove them from Qt's cache, so
  // the table must do it.
  for (QAccessible::Id id : std::as_const(parts_)) QAccessible::deleteAccessibleInterface(id);
}

void* StateTableAccessible::interface_cast(QAccessible::InterfaceType t) {
  if (t == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
  return ReadOnlyPlainTextAccessible::interface_cast(t);
}

// Gives the same object for the same place each time, so a reader can recognise a cell it has met.
// The range is not checked here: child and cellAt do so first, and a part outside the table
// reports itself invalid.
QAccessibleInterface* StateTableAccessible::PartAt(Part part, int row, int column) const {
  const quint64 key = PartKey(part, row, column);
  auto made = parts_.constFind(key);
  if (made != parts_.constEnd()) return QAccessible::accessibleInterface(*made);
  auto* box = static_cast<QPlainTextEdit*>(widget());
  const QAccessible::Id id =
      QAccessible::registerAccessibleInterface(new TablePartAccessible(box, part, row, column));
  parts_.insert(key, id);
  return QAccessible::accessibleInterface(id);
}

bool StateTableAccessible::RunOnDisplay() const {
  const Form1* form = FormOf(widget());
  return form != nullptr && form->RunOnDisplay();
}

int StateTableAccessible::Worlds() const {
  const Form1* form = FormOf(widget());
  return form != nullptr ? CircuitOf(form->state.circuitKind).worlds : 0;
}

// Gives the range of each number, end exclusive, line by line, or nothing when the text is not a
// whole table. The spoken text "  −8   4" gives {2, 4} and {7, 8}. This needs the signs already
// moved to their digits by All; a sign standing apart would count as a number.
QVector<QVector<StateTableAccessible::Number>> StateTableAccessible::Lines() const {
  QVector<QVector<Number>> lines;
  if (!RunOnDisplay()) return lines;
  const QString all = All();
  QVector<Number> line;
  // Runs one step past the text, so that a last line without a line end is closed too.
  for (int i = 0; i <= all.size(); ++i) {
    if (i == all.size() || all[i] == QChar::ParagraphSeparator || all[i] == QLatin1Char('\n')) {
      if (!line.isEmpty()) lines.append(line);
      line.clear();
    } else if (!all[i].isSpace() && (i == 0 || all[i - 1].isSpace())) {
      line.append({i, i + 1});
    } else if (!all[i].isSpace()) {
      // The character before is not blank, and line ends count as blanks, so the line already has
      // a number to extend.
      line.last().end = i + 1;
    }
  }
  // Anything else in the box (the self-test's sample) is no table.
  const auto whole = [this](const QVector<Number>& numbers) {
    // One number for each world, and the sum.
    return numbers.size() == Worlds() + 1;
  };
  if (lines.size() != 4 || !std::all_of(lines.begin(), lines.end(), whole)) lines.clear();
  return lines;
}

// The result points into the lines passed in, so the caller must keep them alive and unchanged
// while using it. Null for the row header's column and outside the table.
const StateTableAccessible::Number* StateTableAccessible::NumberOf(
    const QVector<QVector<Number>>& lines, int row, int column) const {
  if (row < 0 || row >= lines.size() || column < 0 || column >= columnCount()) return nullptr;
  if (column < kBeforeWorlds) return nullptr;
  const QVector<Number>& line = lines[row];
  const int world = column - kBeforeWorlds;
  // Amplitude and probability are not in the text; like the sum they map to the line's last
  // number. With 4 worlds, column 6 is world 5, past the last, and gives index 4, the sum.
  const int index = world < Worlds() ? world : static_cast<int>(line.size()) - 1;
  return index >= 0 && index < line.size() ? &line[index] : nullptr;
}

int StateTableAccessible::rowCount() const {
  return static_cast<int>(Lines().size());
}

int StateTableAccessible::columnCount() const {
  // With 4 worlds there are 8 columns: 0 the row header, 1 to 4 the worlds, 5 the sum, 6 the
  // amplitude and 7 the probability.
  return RunOnDisplay() ? kBeforeWorlds + Worlds() + kAfterWorlds : 0;
}

int StateTableAccessible::childCount() const {
  // Only cells count, row headers among them; column headers and the caption are reached by other
  // calls.
  return rowCount() * columnCount();
}

QAccessibleInterface* StateTableAccessible::child(int index) const {
  const int columns = columnCount();
  // This check also keeps the division below from a column count of 0, as there are no children
  // then. With 8 columns, index 10 is row 1, column 2.
  if (index < 0 || index >= childCount()) return nullptr;
  return PartAt(Part::Cell, index / columns, index % columns);
}

int StateTableAccessible::indexOfChild(const QAccessibleInterface* child) const {
  if (child == nullptr || child->parent() != this) return -1;
  auto* cell = const_cast<QAccessibleInterface*>(child)->tableCellInterface();
  if (cell == nullptr) return -1;
  return cell->rowIndex() * columnCount() + cell->columnIndex();
}

QAccessibleInterface* StateTableAccessible::childAt(int x, int y) const {
  const int offset = offsetAtPoint(QPoint(x, y));
  if (offset < 0) return nullptr;
  const auto lines = Lines();
  for (int row = 0; row < lines.size(); ++row) {
    // Stops at the sum: amplitude and probability share its place, so a point cannot tell them
    // apart. A point that falls on the blanks between numbers finds no cell.
    for (int column = kBeforeWorlds; column <= kBeforeWorlds + Worlds(); ++column) {
      const Number* number = NumberOf(lines, row, column);
      if (number != nullptr && offset >= number->start && offset < number->end) {
        return cellAt(row, column);
      }
    }
  }
  return nullptr;
}

QAccessibleInterface* StateTableAccessible::cellAt(int row, int column) const {
  if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) return nullptr;
  return PartAt(Part::Cell, row, column);
}

QAccessibleInterface* StateTableAccessible::caption() const {
  return rowCount() > 0 ? PartAt(Part::Caption, -1, -1) : nullptr;
}

QString StateTableAccessible::columnDescription(int column) const {
  return ColumnHeader(column);
}

QString StateTableAccessible::rowDescription(int row) const {
  return RowHeader(row);
}

QString StateTableAccessible::ColumnHeader(int column) const {
  const Form1* form = FormOf(widget());
  if (form == nullptr || column < kBeforeWorlds || column >= columnCount()) return {};
  const ReadingTableHeaders headers = ReadingTableHeadersOf(
      InstalledTranslation(), form->state.circuitKind, form->state.markedState);
  // The list of column headers starts with the first world, as the row header's column has no
  // header.
  return FromText(headers.columns[static_cast<std::size_t>(column - kBeforeWorlds)]);
}

QString StateTableAccessible::CaptionText() const {
  const Form1* form = FormOf(widget());
  if (form == nullptr || rowCount() == 0) return {};
  return FromText(ReadingTableHeadersOf(InstalledTranslation(), form->state.circuitKind,
                                        form->state.markedState)
                      .caption);
}

QString StateTableAccessible::RowHeader(int row) const {
  const Form1* form = FormOf(widget());
  if (form == nullptr || row < 0 || row >= rowCount()) return {};
  const ReadingTableHeaders headers = ReadingTableHeadersOf(
      InstalledTranslation(), form->state.circuitKind, form->state.markedState);
  return FromText(headers.rows[static_cast<std::size_t>(row)]);
}

QString StateTableAccessible::CellText(int row, int column) const {
  const auto lines = Lines();
  const Number* number = NumberOf(lines, row, column);
  // No number is found for column 0, whose text is the row header, nor outside the table, where
  // the text is empty.
  if (number == nullptr) return column < kBeforeWorlds ? RowHeader(row) : QString();
  const QString shown = All().mid(number->start, number->end - number->start);
  if (column <= kBeforeWorlds + Worlds()) return shown;
  // The spoken sum carries a true minus sign.
  const int sum = QString(shown).replace(QChar(0x2212), QLatin1Char('-')).toInt();
  // The form is not null here: without one, Lines is empty and no number would have been found.
  const int kind = FormOf(widget())->state.circuitKind;
  const bool amplitude = column == kBeforeWorlds + Worlds() + 1;
  return FromText(amplitude ? AmplitudeOfSum(kind, sum) : ProbabilityOfSum(kind, sum));
}

QRect StateTableAccessible::CellRect(int row, int column) const {
  const auto lines = Lines();
  // The row header stands on the line's first number.
  const Number* number = NumberOf(lines, row, std::max(column, kBeforeWorlds));
  if (number == nullptr) return {};
  // The end is exclusive, so the number's last character is at end - 1.
  return characterRect(number->start).united(characterRect(number->end - 1));
}

// Gives the caret's cell as a child index, row times columns plus column, or -1 without a table.
// Since the caret stands on text, the result is a world or the sum, not a row header, amplitude or
// probability.
int StateTableAccessible::CaretCell() const {
  const auto lines = Lines();
  if (lines.isEmpty()) return -1;
  const int caret = cursorPosition();
  // A number's blanks go with it: the caret on one is on the number after it; past a line's
  // last number, on its sum.
  for (int row = 0; row < lines.size(); ++row) {
    const QVector<Number>& line = lines[row];
    const bool last = row + 1 == lines.size();
    // From the next line's first number on, the caret belongs to a later row.
    if (!last && caret >= lines[row + 1].first().start) continue;
    for (int index = 0; index < line.size(); ++index) {
      // With numbers at {2, 4} and {7, 8}, a caret at 3 is on the first; at 4, just after its
      // digits, it is already on the second.
      if (caret < line[index].end) {
        return row * columnCount() + kBeforeWorlds + std::min(index, Worlds());
      }
    }
    return row * columnCount() + kBeforeWorlds + Worlds();
  }
  return -1;
}

int StateTableAccessible::NumberBeside(int caret, bool forward) const {
  QVector<Number> numbers;
  // Joins the lines into one sequence, so that a step right from a line's sum leads to the first
  // number of the next line.
  for (const QVector<Number>& line : Lines()) numbers += line;
  if (numbers.isEmpty()) return -1;
  // The caret's number: the one whose field (its blanks before it, then its digits) holds it.
  qsizetype at = 0;
  while (at + 1 < numbers.size() && caret >= numbers[at].end) ++at;
  const qsizetype to = forward ? at + 1 : at - 1;
  // With numbers at {2, 4} and {7, 8}, forward from 2 gives 7 and back from 7 gives 2. Past either
  // end the answer is -1.
  return to >= 0 && to < numbers.size() ? numbers[to].start : -1;
}

void StateTableAccessible::MoveCaretTo(int row, int column) {
  const auto lines = Lines();
  // Column 0 leads to the line's first number, and amplitude and probability to its sum; a place
  // outside the table leaves the caret alone.
  const Number* number = NumberOf(lines, row, std::max(column, kBeforeWorlds));
  if (number != nullptr) setCursorPosition(number->start);
}

namespace {

// Follows the caret of one table box with the reader's focus.
class CellFollower : public QObject {
 public:
  explicit CellFollower(QPlainTextEdit* box) : QObject(box), box_(box) {
    box->installEventFilter(this);
    connect(box, &QPlainTextEdit::cursorPositionChanged, this, [this] { Follow(false); });
    // New text can put other content in the same cell, so forgetting the last one lets the next
    // caret move report it again.
    connect(box, &QPlainTextEdit::textChanged, this, [this] { last_ = -1; });
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == box_ && event->type() == QEvent::KeyPress) {
      // Word by word is number by number: a sign is not a word of its own.
      const auto* key = static_cast<QKeyEvent*>(event);
      const bool left = key->key() == Qt::Key_Left, right = key->key() == Qt::Key_Right;
      // Arrow keys may carry the keypad modifier, so it is ignored. With Shift as well, the key is
      // left to the box.
      if ((left || right) && (key->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier) {
        auto* table =
            dynamic_cast<StateTableAccessible*>(QAccessible::queryAccessibleInterface(box_));
        const int to = table != nullptr ? table->NumberBeside(table->cursorPosition(), right) : -1;
        // Moving the caret makes the box signal the change, and that signal calls Follow.
        if (to >= 0) table->setCursorPosition(to);
        // The key is taken even at the first or last number, where there is nowhere to go, so the
        // box does not add a word step of its own. Without a table the box handles it.
        if (table != nullptr && table->rowCount() > 0) return true;
      }
    }
    if (watched == box_ && event->type() == QEvent::FocusIn) {
      last_ = -1;
      // After Qt has told of the box's own focus.
      QTimer::singleShot(0, this, [this] { Follow(true); });
    }
    return false;
  }

 private:
  // Reports the caret's cell as focused if it differs from the last one reported. When the box has
  // just gained the focus, the cell is reported in either case.
  void Follow(bool entered) {
    // The caret can also be moved by code while the focus is elsewhere, and the reader must not be
    // drawn here then.
    if (!box_->hasFocus()) return;
    auto* table = dynamic_cast<StateTableAccessible*>(QAccessible::queryAccessibleInterface(box_));
    if (table == nullptr) return;
    const int cell = table->CaretCell();
    if (cell < 0 || (cell == last_ && !entered)) return;
    last_ = cell;
    QAccessibleEvent event(box_, QAccessible::Focus);
    // The reader resolves this index through the table's child method, so CaretCell must number
    // cells in the same way.
    event.setChild(cell);
    QAccessible::updateAccessibility(&event);
  }

  QPlainTextEdit* box_;
  int last_ = -1;
};

}  // namespace

void FollowTableCells(QPlainTextEdit* box) {
  // The box owns the follower and deletes it with itself. Call this once for a box, as a second
  // follower would report each move again.
  new CellFollower(box);
}

}  // namespace velmora
