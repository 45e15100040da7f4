// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "form/FormState.h"

namespace velmora {

// Keys for a lesson given without the mouse, or with a presenter's remote, while a run is on
// display: Page Down, Right, and Space on the strip step to the next view as Command15 does;
// Page Up and Left step back; Home shows the first view. In Ready they do nothing, and none of
// them runs the circuit. The table keeps Left, Right and Home for its text; every other control
// keeps Space for itself. A key with a modifier (the keypad's aside) is never a lesson key.
enum class LessonKey { PageDown, PageUp, Home, Right, Left, Space };
enum class LessonStep { None, Next, Previous, First };

// Where the key was pressed: on the table, on the strip, or elsewhere in the window.
enum class LessonPlace { Table, Strip, Elsewhere };

LessonStep LessonStepOf(LessonKey key, LessonPlace place);

// A lesson key pressed in the window: steps the view while Command15 could be pressed, once for
// a held key (its auto-repeats step nothing). True when the key was the lesson's, stepped or
// held, so that the control does not also take it.
bool PressLessonKey(FormState& form, LessonKey key, LessonPlace place, bool autoRepeat);

}  // namespace velmora
