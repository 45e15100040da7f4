// SPDX-License-Identifier: Apache-2.0
#include "app/LessonKeys.h"

#include <QKeyEvent>
#include <QPushButton>

#include <optional>

#include "app/Form1.h"
#include "form/Controls.h"
#include "form/LessonKeys.h"

namespace velmora {

namespace {

// The lesson key a Qt key is, if any: a key with a modifier (the keypad's aside) never is.
std::optional<LessonKey> LessonKeyOf(const QKeyEvent& key) {
  if (key.modifiers() & ~Qt::KeypadModifier) return std::nullopt;
  switch (key.key()) {
    case Qt::Key_PageDown:
      return LessonKey::PageDown;
    case Qt::Key_PageUp:
      return LessonKey::PageUp;
    case Qt::Key_Home:
      return LessonKey::Home;
    case Qt::Key_Right:
      return LessonKey::Right;
    case Qt::Key_Left:
      return LessonKey::Left;
    case Qt::Key_Space:
      return LessonKey::Space;
    default:
      return std::nullopt;
  }
}

LessonPlace PlaceOf(const QObject* watched, const Form1& form) {
  if (watched == form.Text5) return LessonPlace::Table;
  if (watched == form.Picture2) return LessonPlace::Strip;
  return LessonPlace::Elsewhere;
}

}  // namespace

LessonKeys::LessonKeys(Form1& form) : QObject(&form), form_(form) {
  form.installEventFilter(this);
  for (const ControlLayout& entry : kControls) form.Widget(entry.control)->installEventFilter(this);
}

bool LessonKeys::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  const auto& key = *static_cast<QKeyEvent*>(event);
  // An auto-default button clicks on every press of Return or Enter, a repeat's included: held,
  // it clicks once, as it does for Space.
  if (key.isAutoRepeat() && (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) &&
      qobject_cast<QPushButton*>(watched) != nullptr) {
    return true;
  }
  // The rule is the form's, which the page's keys follow too.
  const std::optional<LessonKey> lesson = LessonKeyOf(key);
  return lesson &&
         PressLessonKey(form_.state, *lesson, PlaceOf(watched, form_), key.isAutoRepeat());
}

}  // namespace velmora
