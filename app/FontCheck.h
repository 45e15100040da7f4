// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QString>

namespace velmora {

// Name of an installed font family that has a glyph for every character of text, or an empty
// string when none has. Without one the Japanese captions show as empty boxes.
QString FontFamilyCovering(const QString& text);

// Every caption the window shows.
QString AllCaptions();

}  // namespace velmora
