// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QPlainTextEdit>
#include <string>

namespace velmora {

// A multi-line text box without scroll bars that wraps at its width. It holds its text
// exactly as set (CR LF line breaks included) and shows it with plain line breaks.
class MultiLineTextBox : public QPlainTextEdit {
  Q_OBJECT

 public:
  explicit MultiLineTextBox(QWidget* parent);

  void SetText(const std::string& text);
  const std::string& Text() const { return text_; }

 private:
  std::string text_;
};

}  // namespace velmora
