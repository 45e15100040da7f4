// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QString>
#include <vector>

namespace velmora {
class Window;
}

namespace velmora::testing {

// One text a reader of the window can meet, and where.
struct VisibleText {
  QString where;
  QString text;
};

// Every text the window shows or announces, short of the data it displays: each shown control's
// caption, tooltip, accessible name and description; every item, tip and title of its menus and
// of the window's menu; the strip's and the table's tooltips at a few points; the help page and
// its buttons; the About box; and the message box of a save that fails. A run should be on
// display, so that every menu item and tooltip has something to say.
std::vector<VisibleText> VisibleTexts(Window& form);

}  // namespace velmora::testing
