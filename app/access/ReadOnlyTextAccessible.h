// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QAccessibleWidget>

class QLineEdit;
class QPlainTextEdit;

namespace velmora {

// What a screen reader sees of a display-only text box: its text, line by line, a caret and a
// selection to read with, and no way to change the text. (Qt's own interfaces for text boxes
// offer editing even when a box is read-only or disabled.) The box's scroll bars and viewport are
// its own business: it has no children.
class ReadOnlyTextAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit ReadOnlyTextAccessible(QWidget* box);

  QString text(QAccessible::Text t) const override;
  QAccessible::State state() const override;
  void* interface_cast(QAccessible::InterfaceType t) override;
  int childCount() const override { return 0; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }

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
  QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                           int* endOffset) const override;
  QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                       int* endOffset) const override;
  QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                          int* endOffset) const override;

 protected:
  // What each kind of box gives: its whole text, its caret and selection, and where a character
  // stands, in the box's own coordinates.
  virtual QString All() const = 0;
  virtual int Caret() const = 0;
  virtual void Selected(int& start, int& end) const = 0;
  virtual void Select(int anchor, int position) = 0;
  virtual QRect CharacterAt(int offset) const = 0;
  virtual int OffsetAt(const QPoint& inBox) const = 0;
  virtual void ShowCaret() {}

 private:
  void SelectClamped(int anchor, int position);
};

// The multi-line table box.
class ReadOnlyPlainTextAccessible : public ReadOnlyTextAccessible {
 public:
  explicit ReadOnlyPlainTextAccessible(QPlainTextEdit* box);
  QAccessible::State state() const override;

 protected:
  QString All() const override;
  int Caret() const override;
  void Selected(int& start, int& end) const override;
  void Select(int anchor, int position) override;
  QRect CharacterAt(int offset) const override;
  int OffsetAt(const QPoint& inBox) const override;
  void ShowCaret() override;

 private:
  QPlainTextEdit* Box() const;
};

// A single-line display box.
class ReadOnlyLineAccessible : public ReadOnlyTextAccessible {
 public:
  explicit ReadOnlyLineAccessible(QLineEdit* box);

 protected:
  QString All() const override;
  int Caret() const override;
  void Selected(int& start, int& end) const override;
  void Select(int anchor, int position) override;
  QRect CharacterAt(int offset) const override;
  int OffsetAt(const QPoint& inBox) const override;

 private:
  QLineEdit* Box() const;
};

// A text as a voice should read it, of the same length, so that every offset stays: each minus
// sign stands next to its digits, as the true minus sign U+2212 ("-  8" becomes "  −8").
QString SpokenNumbers(QString text);

}  // namespace velmora
