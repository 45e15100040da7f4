// SPDX-License-Identifier: Apache-2.0
#include "app/LessonKeys.h"

#include <QKeyEvent>
#include <QPushButton>

#include "app/Form1.h"
#include "form/Controls.h"

namespace velmora {

namespace {

enum class Step { None, Next, Previous, First };

Step StepOf(const QKeyEvent& key, const QObject* watched, const Form1& form) {
  if (key.modifiers() & ~Qt::KeypadModifier) return Step::None;
  switch (key.key()) {
    case Qt::Key_PageDown:
      return Step::Next;
    case Qt::Key_PageUp:
      return Step::Previous;
    case Qt::Key_Home:
      return watched == form.Text5 ? Step::None : Step::First;
    case Qt::Key_Right:
      return watched == form.Text5 ? Step::None : Step::Next;
    case Qt::Key_Left:
      return watched == form.Text5 ? Step::None : Step::Previous;
    case Qt::Key_Space:
      return watched == form.Picture2 ? Step::Next : Step::None;
    default:
      return Step::None;
  }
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
  const Step step = StepOf(key, watched, form_);
  // The view steps only while Command15 could be pressed; otherwise the key is the control's.
  if (step == Step::None || !form_.Command15->isEnabled()) return false;
  if (key.isAutoRepeat()) return true;  // a held key steps once, as a held button does
  switch (step) {
    case Step::Next:
      form_.state.Click(Control::Command15);
      break;
    case Step::Previous:
      form_.state.PreviousCircuitView();
      break;
    case Step::First:
      form_.state.FirstCircuitView();
      break;
    case Step::None:
      break;
  }
  return true;
}

}  // namespace velmora
