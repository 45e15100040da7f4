// SPDX-License-Identifier: Apache-2.0
#include "app/ReadOnlyTextAccessible.h"

#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <algorithm>

namespace velmora {

// Gives assistive tools a text interface to a QPlainTextEdit, with offsets counted in its plain
// text. No text or caret is kept here: queries read the box afresh, and calls that move the caret
// or change the selection go through Select, which writes the cursor back to the box. The box has
// a single selection, so indexes other than 0 are ignored or reported as empty.
ReadOnlyTextAccessible::ReadOnlyTextAccessible(QPlainTextEdit* box)
    : QAccessibleWidget(box, QAccessible::EditableText) {}

QPlainTextEdit* ReadOnlyTextAccessible::Box() const {
  return static_cast<QPlainTextEdit*>(widget());
}

QString ReadOnlyTextAccessible::text(QAccessible::Text t) const {
  if (t == QAccessible::Value) return Box()->toPlainText();
  return QAccessibleWidget::text(t);
}

QAccessible::State ReadOnlyTextAccessible::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  state.readOnly = true;
  state.multiLine = true;
  state.selectableText = true;
  return state;
}

void* ReadOnlyTextAccessible::interface_cast(QAccessible::InterfaceType t) {
  // The text interface is a second base class, so the pointer must be converted to that base
  // before it becomes a void pointer.
  if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
  return QAccessibleWidget::interface_cast(t);
}

void ReadOnlyTextAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
  const QTextCursor cursor = Box()->textCursor();
  const bool any = selectionIndex == 0 && cursor.hasSelection();
  *startOffset = any ? cursor.selectionStart() : 0;
  *endOffset = any ? cursor.selectionEnd() : 0;
}

int ReadOnlyTextAccessible::selectionCount() const {
  return Box()->textCursor().hasSelection() ? 1 : 0;
}

// Both ends are clamped to the text: in 10 characters, 20 becomes 10. The caret ends at position,
// so Select(8, 3) selects 3 to 8 with the caret at 3, and equal ends leave no selection.
void ReadOnlyTextAccessible::Select(int anchor, int position) {
  const int count = characterCount();
  QTextCursor cursor = Box()->textCursor();
  cursor.setPosition(std::clamp(anchor, 0, count));
  cursor.setPosition(std::clamp(position, 0, count), QTextCursor::KeepAnchor);
  Box()->setTextCursor(cursor);
}

void ReadOnlyTextAccessible::addSelection(int startOffset, int endOffset) {
  Select(startOffset, endOffset);
}

void ReadOnlyTextAccessible::removeSelection(int selectionIndex) {
  if (selectionIndex != 0) return;
  const int position = cursorPosition();
  Select(position, position);
}

void ReadOnlyTextAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
  if (selectionIndex == 0) Select(startOffset, endOffset);
}

int ReadOnlyTextAccessible::cursorPosition() const {
  return Box()->textCursor().position();
}

void ReadOnlyTextAccessible::setCursorPosition(int position) {
  Select(position, position);
}

QString ReadOnlyTextAccessible::text(int startOffset, int endOffset) const {
  const QString all = Box()->toPlainText();
  const int start = std::clamp(startOffset, 0, static_cast<int>(all.size()));
  // Clamped from start, so a reversed range gives an empty string: 8 to 3 becomes 8 to 8.
  const int end = std::clamp(endOffset, start, static_cast<int>(all.size()));
  return all.mid(start, end - start);
}

int ReadOnlyTextAccessible::characterCount() const {
  return static_cast<int>(Box()->toPlainText().size());
}

QRect ReadOnlyTextAccessible::characterRect(int offset) const {
  QTextCursor cursor(Box()->document());
  cursor.setPosition(std::clamp(offset, 0, characterCount()));
  QRect rect = Box()->cursorRect(cursor);
  const QString character = text(offset, offset + 1);
  // The cursor's rectangle does not span the character, so the width comes from the font. At the
  // end of the text there is no character and the width is 0.
  rect.setWidth(QFontMetrics(Box()->font()).horizontalAdvance(character));
  return QRect(Box()->viewport()->mapToGlobal(rect.topLeft()), rect.size());
}

int ReadOnlyTextAccessible::offsetAtPoint(const QPoint& point) const {
  const QPoint inside = Box()->viewport()->mapFromGlobal(point);
  // Tested first because cursorForPosition would still give a nearby position for a point outside.
  if (!Box()->viewport()->rect().contains(inside)) return -1;
  return Box()->cursorForPosition(inside).position();
}

void ReadOnlyTextAccessible::scrollToSubstring(int startIndex, int endIndex) {
  // The end is scrolled to first and the start last, so the start stays in view when the range is
  // too long to fit. The caret is left at startIndex and an earlier selection is lost.
  Select(endIndex, endIndex);
  Box()->ensureCursorVisible();
  Select(startIndex, startIndex);
  Box()->ensureCursorVisible();
}

// The whole text is reported as one run without attributes, whatever the offset.
QString ReadOnlyTextAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
  (void)offset;
  *startOffset = 0;
  *endOffset = characterCount();
  return {};
}

}  // namespace velmora
