// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QString>
#include <vector>

#include "app/access/ReadOnlyTextAccessible.h"

class QTextEdit;

namespace velmora {

// The help page as a screen reader reads it: its text with each picture's text alternative in
// the picture's place (Qt gives an object replacement character, which a reader says nothing
// for), read line by line with a caret, never changed.
class HelpTextAccessible : public ReadOnlyTextAccessible {
 public:
  explicit HelpTextAccessible(QTextEdit* page);

  QAccessible::State state() const override;
  // A line is a line as the page shows it, not a whole paragraph, so that Down reads on.
  QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                           int* endOffset) const override;
  QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                       int* endOffset) const override;
  QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                          int* endOffset) const override;

 protected:
  QString All() const override;
  int Caret() const override;
  void Selected(int& start, int& end) const override;
  void Select(int anchor, int position) override;
  QRect CharacterAt(int offset) const override;
  int OffsetAt(const QPoint& inBox) const override;
  void ShowCaret() override;

 private:
  // The text read and, for each position of the document, where it starts in that text.
  struct Reading {
    QString text;
    std::vector<int> starts;
  };
  Reading Read() const;
  // The shown line at a spoken offset, or the one before or after it; false where the page is
  // not laid out or there is no such line.
  bool ShownLine(int offset, int step, int* startOffset, int* endOffset) const;
  int Spoken(int position) const;  // a document position in the text read
  int InDocument(int offset) const;
  QTextEdit* Page() const;
};

}  // namespace velmora
