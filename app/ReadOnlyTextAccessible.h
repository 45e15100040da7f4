// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QAccessibleWidget>

class QPlainTextEdit;

namespace velmora {

// What a screen reader sees of a read-only text box: its text, line by line, a caret and a
// selection to read with, and no way to change the text. (Qt's own interface for a plain text
// box offers editing even when the box is read-only.)
class ReadOnlyTextAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit ReadOnlyTextAccessible(QPlainTextEdit* box);

  QString text(QAccessible::Text t) const override;
  QAccessible::State state() const override;
  void* interface_cast(QAccessible::InterfaceType t) override;

  void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
  int selectionCount() const override;
  void addSelection(int startOffset, int endOffset) override;
  void removeSelection(int selectionIndex) override;
  void setSelection(int selectionIndex, int startOffset, int endOffset) override;
  int cursorPosition() const override;
  void setCursorPosition(int position) override;
  QString text(int startOffset, int endOffset) const override;
  int characterCount() const override;
  QRect characterRect(int offset) const override;
  int offsetAtPoint(const QPoint& point) const override;
  void scrollToSubstring(int startIndex, int endIndex) override;
  QString attributes(int offset, int* startOffset, int* endOffset) const override;

 private:
  QPlainTextEdit* Box() const;
  void Select(int anchor, int position);
};

}  // namespace velmora
