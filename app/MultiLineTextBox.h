// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QPlainTextEdit>
#include <string>

namespace velmora {

// A multi-line display box that wraps at its width. It holds its text exactly as set (CR LF line
// breaks included) and shows it with plain line breaks. The user can read it, move a caret
// through it and select in it, but not change it; it shows no caret. It takes focus in its place in
// the tab order while the window gives it a text to read, so that a screen reader reaches it. A
// vertical scroll bar shows only when the text needs more lines than the box can show. Its frame
// is the style's, on whole device pixels at every scale. With no caret to show, focus shows as
// the style's focus colour on the frame and a tint on the caret's line, which Up and Down move.
class MultiLineTextBox : public QPlainTextEdit {
  Q_OBJECT

 public:
  explicit MultiLineTextBox(QWidget* parent);

  void SetText(const std::string& text);
  const std::string& Text() const { return text_; }

 protected:
  bool event(QEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void DrawFrame(QPainter& painter) const;
  void MarkCurrentLine();

  std::string text_;
};

}  // namespace velmora
