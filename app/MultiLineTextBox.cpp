// SPDX-License-Identifier: Apache-2.0
#include "app/MultiLineTextBox.h"

#include <QScrollBar>

namespace velmora {

MultiLineTextBox::MultiLineTextBox(QWidget* parent) : QPlainTextEdit(parent) {
  setReadOnly(true);
  setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  setTabChangesFocus(true);
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setUndoRedoEnabled(false);
}

void MultiLineTextBox::SetText(const std::string& text) {
  text_ = text;
  QString shown = QString::fromStdString(text);
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  // A closing line break starts no line of its own: the empty line after it would only ask for
  // a scroll bar.
  if (shown.endsWith(QLatin1Char('\n'))) shown.chop(1);
  // Straight to the document, which is cheaper than a full reset of the box; a new text is read
  // from its top.
  document()->setPlainText(shown);
  verticalScrollBar()->setValue(0);
}

}  // namespace velmora
