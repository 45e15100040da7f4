// SPDX-License-Identifier: Apache-2.0
#include "form/LessonKeys.h"

namespace velmora {

LessonStep LessonStepOf(LessonKey key, LessonPlace place) {
  switch (key) {
    case LessonKey::PageDown:
      return LessonStep::Next;
    case LessonKey::PageUp:
      return LessonStep::Previous;
    case LessonKey::Home:
      return place == LessonPlace::Table ? LessonStep::None : LessonStep::First;
    case LessonKey::Right:
      return place == LessonPlace::Table ? LessonStep::None : LessonStep::Next;
    case LessonKey::Left:
      return place == LessonPlace::Table ? LessonStep::None : LessonStep::Previous;
    case LessonKey::Space:
      return place == LessonPlace::Strip ? LessonStep::Next : LessonStep::None;
  }
  return LessonStep::None;
}

bool PressLessonKey(FormState& form, LessonKey key, LessonPlace place, bool autoRepeat) {
  const LessonStep step = LessonStepOf(key, place);
  // The view steps only while Command15 could be pressed; otherwise the key is the control's.
  if (step == LessonStep::None || !form[Control::Command15].enabled) return false;
  if (autoRepeat) return true;  // a held key steps once, as a held button does
  switch (step) {
    case LessonStep::Next:
      form.Command15_Click();
      break;
    case LessonStep::Previous:
      form.PreviousCircuitView();
      break;
    case LessonStep::First:
      form.FirstCircuitView();
      break;
    case LessonStep::None:
      break;
  }
  return true;
}

}  // namespace velmora
