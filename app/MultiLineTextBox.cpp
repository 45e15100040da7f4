// SPDX-License-Identifier: Apache-2.0
#include "app/MultiLineTextBox.h"

#include <QPainter>
#include <QPlainTextDocumentLayout>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

#include "render/QPainterSurface.h"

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
  connect(this, &QPlainTextEdit::cursorPositionChanged, this, &MultiLineTextBox::MarkCurrentLine);
}

namespace {

// Fusion's focus frame colour: its highlight a shade darker, never lighter than mid-grey.
QColor FocusColour(const QPalette& palette) {
  QColor colour = palette.color(QPalette::Highlight).darker(125);
  if (colour.value() > 160) colour.setHsl(colour.hue(), colour.saturation(), 160);
  return colour;
}

// The current line's tint: a fifth of the highlight over the base, light enough for the
// table's text to stay black on it.
QColor CurrentLineColour(const QPalette& palette) {
  const QColor base = palette.color(QPalette::Base);
  const QColor highlight = palette.color(QPalette::Highlight);
  const auto mix = [](int under, int over) { return (4 * under + over) / 5; };
  return QColor(mix(base.red(), highlight.red()), mix(base.green(), highlight.green()),
                mix(base.blue(), highlight.blue()));
}

}  // namespace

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
  MarkCurrentLine();
}

void MultiLineTextBox::focusInEvent(QFocusEvent* event) {
  QPlainTextEdit::focusInEvent(event);
  MarkCurrentLine();
  update();
}

void MultiLineTextBox::focusOutEvent(QFocusEvent* event) {
  QPlainTextEdit::focusOutEvent(event);
  MarkCurrentLine();
  update();
}

// The caret's line, tinted while the box has the focus; unfocused the box is as it always was.
void MultiLineTextBox::MarkCurrentLine() {
  QList<QTextEdit::ExtraSelection> marks;
  if (hasFocus() && !document()->isEmpty()) {
    QTextEdit::ExtraSelection line;
    line.format.setBackground(CurrentLineColour(palette()));
    line.format.setProperty(QTextFormat::FullWidthSelection, true);
    line.cursor = textCursor();
    line.cursor.clearSelection();
    marks.append(line);
  }
  setExtraSelections(marks);
}

// The box's own paint is its frame alone (the text is the viewport's).
bool MultiLineTextBox::event(QEvent* event) {
  if (event->type() != QEvent::Paint) return QPlainTextEdit::event(event);
  QPainter painter(this);
  DrawFrame(painter);
  return true;
}

// The style's one-pixel line, drawn where the box is at a ratio like 1.25 or 1.5, falls where the
// rasterizer rounds it: above the box's first device row, where the box's clip drops it, or on
// the last row that the viewport covers. So the style draws its frame in device pixels instead,
// on the box's outermost rows, a whole number of device pixels thick: within the frame's
// logical pixel, which the viewport leaves alone at every ratio. Between it and the viewport
// the box is its base colour, as the viewport is.
void MultiLineTextBox::DrawFrame(QPainter& painter) const {
  const QTransform toDevice = painter.deviceTransform();
  const QPoint from = DeviceOrigin(toDevice.map(QPointF(0, 0)));
  const QPoint to = DeviceOrigin(toDevice.map(QPointF(width(), height())));
  const int thickness = std::max(1, static_cast<int>(std::floor(devicePixelRatioF() + 1e-7)));
  QStyleOptionFrame option;
  initStyleOption(&option);
  painter.setWorldTransform(toDevice.inverted());
  option.rect = QRect(from, to - QPoint(1, 1));
  painter.fillRect(option.rect, palette().color(QPalette::Base));
  const QRect outer = option.rect;
  for (int line = 0; line < thickness; ++line) {
    style()->drawControl(QStyle::CE_ShapedFrame, &option, &painter, this);
    option.rect.adjust(1, 1, -1, -1);
  }
  if (!hasFocus()) return;
  // Focused, the same device pixels in the focus colour, four fills on the frame's rows.
  const QColor colour = FocusColour(palette());
  const int across = outer.width(), down = outer.height();
  painter.fillRect(QRect(outer.left(), outer.top(), across, thickness), colour);
  painter.fillRect(QRect(outer.left(), outer.bottom() + 1 - thickness, across, thickness), colour);
  painter.fillRect(QRect(outer.left(), outer.top(), thickness, down), colour);
  painter.fillRect(QRect(outer.right() + 1 - thickness, outer.top(), thickness, down), colour);
}

}  // namespace velmora
