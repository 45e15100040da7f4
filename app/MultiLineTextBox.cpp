// SPDX-License-Identifier: Apache-2.0
#include "app/MultiLineTextBox.h"

namespace velmora {

MultiLineTextBox::MultiLineTextBox(QWidget* parent) : QPlainTextEdit(parent) {
  setReadOnly(true);
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setUndoRedoEnabled(false);
}

void MultiLineTextBox::SetText(const std::string& text) {
  text_ = text;
  QString shown = QString::fromStdString(text);
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  // Straight to the document: the box has no cursor or scrolling to bring up to date.
  document()->setPlainText(shown);
}

}  // namespace velmora
