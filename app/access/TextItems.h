// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QAccessible>
#include <QString>

namespace velmora {

// Which item a reader asks for: the one before the item at an offset, that item, or the one after.
enum class ItemPlace { Before, At, After };

// An item of a text (a character, a word or the gap between words, a sentence, a line) and where
// it stands; start and end are -1 when there is no such item.
struct TextItem {
  QString text;
  int start = -1;
  int end = -1;
};

// Qt's own answer loops for ever at the end of a text (and at -1, which means the end); this one
// walks each boundary once. Offsets outside 0..size, other than -1, have no item.
TextItem TextItemNear(const QString& text, int offset, QAccessible::TextBoundaryType boundary,
                      ItemPlace place);

}  // namespace velmora
