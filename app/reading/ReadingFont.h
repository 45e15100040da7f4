// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QFont>

#include "text/Language.h"

namespace velmora {

// The face of what the window shows besides its controls (menus, the help, About, tooltips,
// dialogs): the desktop's, at its size. When Japanese is read, by the window's language or the
// locale's, a desktop's Japanese face may draw Latin letters monospaced (VL Gothic does), so
// Latin text then takes DejaVu Sans first, and Japanese the desktop's face or one that the
// package depends on.
QFont ReadingFont(const QFont& desktop, bool japanese);

// Sets the application's font for the language in use; the desktop's is kept from the first call.
void ApplyReadingFont(Language text);

}  // namespace velmora
