// SPDX-License-Identifier: Apache-2.0
#include "app/MultiLineTextBox.h"

#include <QPlainTextDocumentLayout>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>

namespace velmora {

MultiLineTextBox::MultiLineTextBox(QWidget* parent) : QPlainTextEdit(parent) {
  setReadOnly(true);
  setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  setTabChangesFocus(true);
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setUndoRedoEnabled(false);
  // A display, not an editor: no caret blinks in it, though a selection can still be made.
  setCursorWidth(0);
}

void MultiLineTextBox::SetText(const std::string& text) {
  text_ = text;
  QString shown = QString::fromStdString(text);
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  // A closing line break starts no line of its own: the empty line after it would only ask for
  // a scroll bar.
  if (shown.endsWith(QLatin1Char('\n'))) shown.chop(1);
  // Straight to the document, which is cheaper than a full reset of the box; a new text is read
  // from its top. Each line keeps its shaped glyphs from the layout to the paint, which would
  // otherwise shape the whole text a second time.
  QTextCursor cursor(document());
  cursor.beginEditBlock();
  cursor.select(QTextCursor::Document);
  cursor.insertText(shown);
  for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
    block.layout()->setCacheEnabled(true);
  }
  cursor.endEditBlock();
  // The new lines are laid out and shaped here, once, where the text is set: the paint that
  // shows them then only draws.
  if (auto* layout = qobject_cast<QPlainTextDocumentLayout*>(document()->documentLayout())) {
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
      layout->ensureBlockLayout(block);
    }
  }
  // The caret too starts at the top, so that a reader entering the box hears its first line.
  moveCursor(QTextCursor::Start);
  verticalScrollBar()->setValue(0);
}

}  // namespace velmora
