// SPDX-License-Identifier: Apache-2.0
#include "app/access/ReadOnlyTextAccessible.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <algorithm>

#include "app/access/TextItems.h"

namespace velmora {

// Carries out the accessible text protocol once for display-only boxes and leaves to each kind of
// box a few hooks: its text, caret, selection and geometry. Requests that move the caret or
// selection end in SelectClamped, which brings offsets into range before Select acts on the box's
// real cursor. Offsets count characters of what All returns, so a subclass must either keep that
// text as long as the box's own or translate in its hooks. Text before, at and after an offset is
// cut from All by TextItemNear, unless a subclass overrides this.
ReadOnlyTextAccessible::ReadOnlyTextAccessible(QWidget* box)
    : QAccessibleWidget(box, QAccessible::EditableText) {}

QString ReadOnlyTextAccessible::text(QAccessible::Text t) const {
  if (t == QAccessible::Value) return All();
  return QAccessibleWidget::text(t);
}

QAccessible::State ReadOnlyTextAccessible::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  // The role given to the base class is editable text, so the state has to tell the reader that
  // the box cannot be changed.
  state.readOnly = true;
  state.editable = false;
  state.selectableText = true;
  return state;
}

void* ReadOnlyTextAccessible::interface_cast(QAccessible::InterfaceType t) {
  // The cast to the interface must come before the conversion to void*: with two base classes the
  // text interface lies at another address than the object's start.
  if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
  return QAccessibleWidget::interface_cast(t);
}

void ReadOnlyTextAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
  int start = 0, end = 0;
  // There is one selection at most; another index gets the empty range 0 to 0.
  if (selectionIndex == 0) Selected(start, end);
  *startOffset = start;
  *endOffset = end;
}

int ReadOnlyTextAccessible::selectionCount() const {
  int start = 0, end = 0;
  Selected(start, end);
  // A caret without a selection gives equal ends and counts as no selection.
  return start != end ? 1 : 0;
}

void ReadOnlyTextAccessible::SelectClamped(int anchor, int position) {
  const int count = characterCount();
  Select(std::clamp(anchor, 0, count), std::clamp(position, 0, count));
}

void ReadOnlyTextAccessible::addSelection(int startOffset, int endOffset) {
  // The box holds a single selection, so adding one replaces the present one.
  SelectClamped(startOffset, endOffset);
}

void ReadOnlyTextAccessible::removeSelection(int selectionIndex) {
  // Removes the selection, not its text: both ends go to the caret.
  if (selectionIndex == 0) SelectClamped(Caret(), Caret());
}

void ReadOnlyTextAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
  if (selectionIndex == 0) SelectClamped(startOffset, endOffset);
}

int ReadOnlyTextAccessible::cursorPosition() const {
  return Caret();
}

void ReadOnlyTextAccessible::setCursorPosition(int position) {
  SelectClamped(position, position);
}

QString ReadOnlyTextAccessible::text(int startOffset, int endOffset) const {
  const QString all = All();
  const int start = std::clamp(startOffset, 0, static_cast<int>(all.size()));
  // The lower bound is start, so a reversed range is empty: for 5 to 3 in a long enough text both
  // ends are 5.
  const int end = std::clamp(endOffset, start, static_cast<int>(all.size()));
  return all.mid(start, end - start);
}

int ReadOnlyTextAccessible::characterCount() const {
  return static_cast<int>(All().size());
}

QRect ReadOnlyTextAccessible::characterRect(int offset) const {
  // The offset just after the last character is allowed, as the caret can stand there.
  const QRect inBox = CharacterAt(std::clamp(offset, 0, characterCount()));
  return QRect(widget()->mapToGlobal(inBox.topLeft()), inBox.size());
}

int ReadOnlyTextAccessible::offsetAtPoint(const QPoint& point) const {
  const QPoint inBox = widget()->mapFromGlobal(point);
  return widget()->rect().contains(inBox) ? OffsetAt(inBox) : -1;
}

void ReadOnlyTextAccessible::scrollToSubstring(int startIndex, int endIndex) {
  // The end is shown first and the start last, so the start stays in view when both do not fit.
  // The caret is left at the start and a previous selection is gone.
  SelectClamped(endIndex, endIndex);
  ShowCaret();
  SelectClamped(startIndex, startIndex);
  ShowCaret();
}

QString ReadOnlyTextAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
  (void)offset;
  *startOffset = 0;
  *endOffset = characterCount();
  // The whole text counts as one run without attributes.
  return {};
}

namespace {

QString Answer(const TextItem& item, int* startOffset, int* endOffset) {
  *startOffset = item.start;
  *endOffset = item.end;
  return item.text;
}

}  // namespace

QString ReadOnlyTextAccessible::textBeforeOffset(int offset,
                                                 QAccessible::TextBoundaryType boundaryType,
                                                 int* startOffset, int* endOffset) const {
  return Answer(TextItemNear(All(), offset, boundaryType, ItemPlace::Before), startOffset,
                endOffset);
}

QString ReadOnlyTextAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                             int* startOffset, int* endOffset) const {
  return Answer(TextItemNear(All(), offset, boundaryType, ItemPlace::At), startOffset, endOffset);
}

QString ReadOnlyTextAccessible::textAfterOffset(int offset,
                                                QAccessible::TextBoundaryType boundaryType,
                                                int* startOffset, int* endOffset) const {
  return Answer(TextItemNear(All(), offset, boundaryType, ItemPlace::After), startOffset,
                endOffset);
}

ReadOnlyPlainTextAccessible::ReadOnlyPlainTextAccessible(QPlainTextEdit* box)
    : ReadOnlyTextAccessible(box) {}

QPlainTextEdit* ReadOnlyPlainTextAccessible::Box() const {
  return static_cast<QPlainTextEdit*>(widget());
}

QAccessible::State ReadOnlyPlainTextAccessible::state() const {
  QAccessible::State state = ReadOnlyTextAccessible::state();
  state.multiLine = true;
  return state;
}

QString ReadOnlyPlainTextAccessible::All() const {
  // SpokenNumbers keeps the length, which is why the caret, selection and geometry below can use
  // document positions as offsets unchanged.
  return SpokenNumbers(Box()->toPlainText());
}

QString SpokenNumbers(QString text) {
  // The table sets a sum's sign apart from its digits ("-  8"), which a voice reads as a dash:
  // the sign moves up to the digits, the blanks before it, so that every offset stays.
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] != QLatin1Char('-')) continue;
    qsizetype digit = i + 1;
    while (digit < text.size() && text[digit] == QLatin1Char(' ')) ++digit;
    // A minus with no digit after its blanks is left as it is.
    if (digit == text.size() || !text[digit].isDigit()) continue;
    // In "-  8" i is 0 and digit is 3: places 0 and 1 become blanks and place 2 the sign. In "-8"
    // the loop does nothing and the sign is replaced where it stands.
    for (qsizetype k = i; k + 1 < digit; ++k) text[k] = QLatin1Char(' ');
    text[digit - 1] = QChar(0x2212);
    i = digit;
  }
  return text;
}

int ReadOnlyPlainTextAccessible::Caret() const {
  return Box()->textCursor().position();
}

void ReadOnlyPlainTextAccessible::Selected(int& start, int& end) const {
  const QTextCursor cursor = Box()->textCursor();
  start = cursor.selectionStart();
  end = cursor.selectionEnd();
}

void ReadOnlyPlainTextAccessible::Select(int anchor, int position) {
  QTextCursor cursor = Box()->textCursor();
  cursor.setPosition(anchor);
  // KeepAnchor leaves the anchor where the line before put it, so a selection can run backwards
  // with the caret at its front.
  cursor.setPosition(position, QTextCursor::KeepAnchor);
  Box()->setTextCursor(cursor);
}

QRect ReadOnlyPlainTextAccessible::CharacterAt(int offset) const {
  QTextCursor cursor(Box()->document());
  cursor.setPosition(offset);
  QRect rect = Box()->cursorRect(cursor);
  rect.setWidth(QFontMetrics(Box()->font()).horizontalAdvance(text(offset, offset + 1)));
  // The cursor's rectangle is relative to the viewport, which can be set in from the box's edge.
  return rect.translated(Box()->viewport()->mapTo(Box(), QPoint(0, 0)));
}

int ReadOnlyPlainTextAccessible::OffsetAt(const QPoint& inBox) const {
  return Box()->cursorForPosition(Box()->viewport()->mapFrom(Box(), inBox)).position();
}

void ReadOnlyPlainTextAccessible::ShowCaret() {
  Box()->ensureCursorVisible();
}

ReadOnlyLineAccessible::ReadOnlyLineAccessible(QLineEdit* box) : ReadOnlyTextAccessible(box) {}

QLineEdit* ReadOnlyLineAccessible::Box() const {
  return static_cast<QLineEdit*>(widget());
}

QString ReadOnlyLineAccessible::All() const {
  return Box()->text();
}

int ReadOnlyLineAccessible::Caret() const {
  return Box()->cursorPosition();
}

void ReadOnlyLineAccessible::Selected(int& start, int& end) const {
  // selectionStart is -1 when nothing is selected, so the caret stands in; selectedText is then
  // empty and both ends are equal.
  start = Box()->hasSelectedText() ? Box()->selectionStart() : Caret();
  end = start + static_cast<int>(Box()->selectedText().size());
}

void ReadOnlyLineAccessible::Select(int anchor, int position) {
  // QLineEdit takes a start and a length. Anchor 5 and position 2 give length -3, which selects
  // backwards and leaves the caret at 2.
  Box()->setSelection(anchor, position - anchor);
}

QRect ReadOnlyLineAccessible::CharacterAt(int offset) const {
  // The line starts at the left of the box's contents; its text is not scrolled, as it fits.
  const QFontMetrics metrics(Box()->font());
  const QRect contents = Box()->contentsRect();
  const int left = contents.left() + metrics.horizontalAdvance(All().left(offset));
  // Centres one line of text in the height of the contents.
  const int top = contents.top() + (contents.height() - metrics.height()) / 2;
  return QRect(left, top, metrics.horizontalAdvance(text(offset, offset + 1)), metrics.height());
}

int ReadOnlyLineAccessible::OffsetAt(const QPoint& inBox) const {
  return Box()->cursorPositionAt(inBox);
}

}  // namespace velmora
