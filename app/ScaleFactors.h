// SPDX-License-Identifier: Apache-2.0
// The toolkit's scale factors from the environment, checked before it reads them.
#pragma once

#include <QString>
#include <QStringList>

#include "text/Phrase.h"

namespace velmora {

// Why value cannot be the scale factor variable name holds (QT_SCALE_FACTOR one number,
// QT_SCREEN_SCALE_FACTORS numbers or name=number, separated by semicolons); empty when it can.
QString ScaleFactorProblem(const char* name, const QString& value);

// Qt takes these variables unchecked: a factor that is not a positive number crashes it or makes
// a window of no size, one of 100 or more fills the memory, one far below 1 a window of a few
// pixels. A factor outside 0.5 to 12 is refused: each such variable is removed from the
// environment, and a warning says so, in words. Call before QApplication is made.
void DropBadScaleFactors(const Translator& words = Untranslated);

}  // namespace velmora
