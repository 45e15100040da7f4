// SPDX-License-Identifier: Apache-2.0
#include "app/access/HelpTextAccessible.h"

#include <QFontMetrics>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFragment>
#include <QTextLayout>
#include <algorithm>

namespace velmora {

// Lets a reader's offsets and the page's document positions be turned into each other, since a
// picture is one character in the document but a whole alternative in the spoken text. Read builds
// that text together with a table of starts, and Spoken and InDocument look the table up in the
// two directions. The caret, selection, geometry and line methods go through these two, while the
// base class clamps offsets and speaks to the reader. Nothing is kept between calls, so a changed
// page needs no notice here.
HelpTextAccessible::HelpTextAccessible(QTextEdit* page) : ReadOnlyTextAccessible(page) {}

QTextEdit* HelpTextAccessible::Page() const {
  // The cast holds because the constructor takes nothing but a QTextEdit.
  return static_cast<QTextEdit*>(widget());
}

QAccessible::State HelpTextAccessible::state() const {
  QAccessible::State state = ReadOnlyTextAccessible::state();
  state.multiLine = true;
  return state;
}

// For "a", a picture with the alternative "cat", then "b", the text is "acatb" and starts is {0,
// 1, 4, 5}. The extra last entry is the text's length, so the caret position after the last
// character has an offset too, and starts is not empty even for an empty page.
HelpTextAccessible::Reading HelpTextAccessible::Read() const {
  const QTextDocument* document = Page()->document();
  // Has one character per document position, which lets an index into it serve as a position.
  const QString plain = document->toPlainText();
  // Each picture's alternative, by its position.
  std::vector<QString> alternatives(static_cast<std::size_t>(plain.size()));
  for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
    for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
      const QTextFragment part = fragment.fragment();
      if (!part.charFormat().isImageFormat()) continue;
      const QString alternative = part.charFormat().stringProperty(QTextFormat::ImageAltText);
      // Neighbouring characters of equal format share one fragment, so a fragment can hold several
      // pictures; each of its positions gets the alternative.
      for (int i = 0; i < part.length(); ++i) {
        const int at = part.position() + i;
        if (at < plain.size()) alternatives[static_cast<std::size_t>(at)] = alternative;
      }
    }
  }
  Reading reading;
  reading.starts.reserve(static_cast<std::size_t>(plain.size()) + 1);
  for (qsizetype i = 0; i < plain.size(); ++i) {
    reading.starts.push_back(static_cast<int>(reading.text.size()));
    const QString& alternative = alternatives[static_cast<std::size_t>(i)];
    // A picture without an alternative keeps its replacement character and so still takes up one
    // offset.
    if (plain[i] == QChar::ObjectReplacementCharacter && !alternative.isEmpty()) {
      reading.text += alternative;
    } else {
      reading.text += plain[i];
    }
  }
  reading.starts.push_back(static_cast<int>(reading.text.size()));
  return reading;
}

QString HelpTextAccessible::All() const {
  return Read().text;
}

int HelpTextAccessible::Spoken(int position) const {
  const Reading reading = Read();
  const auto at = static_cast<std::size_t>(
      std::clamp(position, 0, static_cast<int>(reading.starts.size()) - 1));
  return reading.starts[at];
}

int HelpTextAccessible::InDocument(int offset) const {
  const Reading reading = Read();
  // The last position whose text starts at or before the offset: inside an alternative, the
  // picture itself.
  const auto after = std::upper_bound(reading.starts.begin(), reading.starts.end(), offset);
  // With starts {0, 1, 4, 5}, offset 3 finds the 4 at index 2 and gives position 1, the picture.
  // An offset below 0 gives position 0, one past the text the last position.
  return std::max(0, static_cast<int>(after - reading.starts.begin()) - 1);
}

int HelpTextAccessible::Caret() const {
  return Spoken(Page()->textCursor().position());
}

void HelpTextAccessible::Selected(int& start, int& end) const {
  const QTextCursor cursor = Page()->textCursor();
  start = Spoken(cursor.selectionStart());
  end = Spoken(cursor.selectionEnd());
}

void HelpTextAccessible::Select(int anchor, int position) {
  QTextCursor cursor = Page()->textCursor();
  // The first move takes the anchor along, the second leaves it and drags only the caret. An end
  // inside an alternative falls before the picture, as a document position cannot lie within it.
  cursor.setPosition(InDocument(anchor));
  cursor.setPosition(InDocument(position), QTextCursor::KeepAnchor);
  Page()->setTextCursor(cursor);
}

QRect HelpTextAccessible::CharacterAt(int offset) const {
  QTextCursor cursor(Page()->document());
  // characterCount counts the final paragraph separator, so the last position a cursor can take is
  // one less.
  cursor.setPosition(std::min(InDocument(offset), Page()->document()->characterCount() - 1));
  QRect rect = Page()->cursorRect(cursor);
  rect.setWidth(QFontMetrics(Page()->font()).horizontalAdvance(text(offset, offset + 1)));
  // cursorRect answers in viewport coordinates, but the base class expects those of the box.
  return rect.translated(Page()->viewport()->mapTo(Page(), QPoint(0, 0)));
}

int HelpTextAccessible::OffsetAt(const QPoint& inBox) const {
  return Spoken(Page()->cursorForPosition(Page()->viewport()->mapFrom(Page(), inBox)).position());
}

bool HelpTextAccessible::ShownLine(int offset, int step, int* startOffset, int* endOffset) const {
  const QTextDocument* document = Page()->document();
  const int position = InDocument(std::clamp(offset, 0, characterCount()));
  QTextBlock block = document->findBlock(position);
  if (!block.isValid() || block.layout() == nullptr || block.layout()->lineCount() == 0) {
    return false;
  }
  int line = block.layout()->lineForTextPosition(position - block.position()).lineNumber();
  if (line < 0) return false;
  line += step;
  while (block.isValid() && line < 0) {
    block = block.previous();
    if (block.isValid() && block.layout() != nullptr) line += block.layout()->lineCount();
  }
  while (block.isValid() && block.layout() != nullptr && line >= block.layout()->lineCount()) {
    line -= block.layout()->lineCount();
    block = block.next();
  }
  if (!block.isValid() || block.layout() == nullptr || block.layout()->lineCount() == 0) {
    return false;
  }
  const QTextLine shown = block.layout()->lineAt(line);
  const int start = block.position() + shown.textStart();
  // A paragraph's last line takes its line end with it.
  const bool last = line + 1 == block.layout()->lineCount();
  // The last paragraph has no line end in the plain text, so nothing is added there.
  const int end = block.position() + shown.textStart() + shown.textLength() +
                  (last && block.next().isValid() ? 1 : 0);
  *startOffset = Spoken(start);
  *endOffset = Spoken(end);
  return true;
}

QString HelpTextAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                             int* startOffset, int* endOffset) const {
  // ShownLine sets the offsets only when it succeeds, and as spoken ones, so they can be cut from
  // the text directly. Before the first shown line it fails, and the base class answers from the
  // text alone.
  if (boundaryType == QAccessible::LineBoundary && ShownLine(offset, -1, startOffset, endOffset)) {
    return text(*startOffset, *endOffset);
  }
  return ReadOnlyTextAccessible::textBeforeOffset(offset, boundaryType, startOffset, endOffset);
}

QString HelpTextAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                         int* startOffset, int* endOffset) const {
  if (boundaryType == QAccessible::LineBoundary && ShownLine(offset, 0, startOffset, endOffset)) {
    return text(*startOffset, *endOffset);
  }
  return ReadOnlyTextAccessible::textAtOffset(offset, boundaryType, startOffset, endOffset);
}

QString HelpTextAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                            int* startOffset, int* endOffset) const {
  if (boundaryType == QAccessible::LineBoundary && ShownLine(offset, 1, startOffset, endOffset)) {
    return text(*startOffset, *endOffset);
  }
  return ReadOnlyTextAccessible::textAfterOffset(offset, boundaryType, startOffset, endOffset);
}

void HelpTextAccessible::ShowCaret() {
  Page()->ensureCursorVisible();
}

}  // namespace velmora
