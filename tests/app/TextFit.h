// SPDX-License-Identifier: Apache-2.0
// Whether the window's text fits its controls: a caption its button, a table its box.
#pragma once

#include <QAbstractTextDocumentLayout>
#include <QFontMetrics>
#include <QPushButton>
#include <QStyle>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include "app/MultiLineTextBox.h"

namespace velmora::testing {

// Lines the box lays its text out in, once it has its size.
inline int LaidOutLines(MultiLineTextBox& box) {
  QAbstractTextDocumentLayout* layout = box.document()->documentLayout();
  int lines = 0;
  for (QTextBlock block = box.document()->begin(); block.isValid(); block = block.next()) {
    layout->blockBoundingRect(block);  // lays the block out
    lines += block.layout()->lineCount();
  }
  return lines;
}

// What a caption needs: its text, the style's margin and the button's frame on both sides.
inline QSize CaptionNeeds(const QPushButton& button) {
  const QFontMetrics metrics(button.font());
  const QStyle* style = button.style();
  const int margin = style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, &button);
  const int frame = 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &button);
  const QSize text = metrics.size(Qt::TextSingleLine | Qt::TextShowMnemonic, button.text());
  return text + QSize(margin + frame, frame);
}

}  // namespace velmora::testing
