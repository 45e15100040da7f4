// SPDX-License-Identifier: Apache-2.0
#include "app/access/TextItems.h"

#include <QTextBoundaryFinder>
#include <algorithm>
#include <vector>

namespace velmora {

namespace {

// Where the items begin, from 0 to the text's size, each once and in order.
std::vector<int> ItemEdges(const QString& text, QAccessible::TextBoundaryType boundary) {
  const int size = static_cast<int>(text.size());
  std::vector<int> edges{0};
  if (boundary == QAccessible::LineBoundary || boundary == QAccessible::ParagraphBoundary) {
    // A line ends after its line break; the table's lines fit the box, so lines are paragraphs.
    for (int i = 0; i < size; ++i) {
      if (text[i] == QLatin1Char('\n')) edges.push_back(i + 1);
    }
  } else if (boundary != QAccessible::NoBoundary) {
    const auto kind = boundary == QAccessible::CharBoundary   ? QTextBoundaryFinder::Grapheme
                      : boundary == QAccessible::WordBoundary ? QTextBoundaryFinder::Word
                                                              : QTextBoundaryFinder::Sentence;
    QTextBoundaryFinder finder(kind, text);
    // Each step moves forward and -1 comes after the last boundary, so this ends.
    for (int at = finder.toNextBoundary(); at > 0 && at < size; at = finder.toNextBoundary()) {
      const auto reasons = finder.boundaryReasons();
      // A number is one word with its sign: "−1" is read as minus one, not as a sign and a 1.
      const auto sign = [&text](int i) {
        return text[i] == QChar(0x2212) || text[i] == QLatin1Char('-');
      };
      const bool words = boundary == QAccessible::WordBoundary;
      const bool inNumber = words && text[at].isDigit() && sign(at - 1);
      const bool beforeNumber = words && at + 1 < size && sign(at) && text[at + 1].isDigit();
      if (beforeNumber || (!inNumber && (reasons & (QTextBoundaryFinder::StartOfItem |
                                                    QTextBoundaryFinder::EndOfItem)))) {
        edges.push_back(at);
      }
    }
  }
  if (edges.back() != size) edges.push_back(size);
  return edges;
}

TextItem Span(const QString& text, int start, int end) {
  return {text.mid(start, end - start), start, end};
}

}  // namespace

TextItem TextItemNear(const QString& text, int offset, QAccessible::TextBoundaryType boundary,
                      ItemPlace place) {
  const int size = static_cast<int>(text.size());
  if (offset == -1) offset = size;
  if (offset < 0 || offset > size) return {};
  if (boundary == QAccessible::NoBoundary) {
    return place == ItemPlace::At ? Span(text, 0, size) : TextItem{};
  }

  const std::vector<int> edges = ItemEdges(text, boundary);
  const std::size_t last = edges.size() - 1;
  // The item at the offset is [edges[i], edges[i + 1]). At the end there is no character, nor a
  // line after a closing line break: the item there is empty, edges[last] to itself. A word, a
  // sentence or an unfinished line ends there, and is the item at the end.
  std::size_t i = static_cast<std::size_t>(std::upper_bound(edges.begin(), edges.end(), offset) -
                                           edges.begin() - 1);
  if (i == last && last > 0) {
    const bool lines =
        boundary == QAccessible::LineBoundary || boundary == QAccessible::ParagraphBoundary;
    const bool emptyAtEnd =
        boundary == QAccessible::CharBoundary || (lines && text.back() == QLatin1Char('\n'));
    if (!emptyAtEnd) --i;
  }
  const int start = edges[i];
  const int end = i < last ? edges[i + 1] : start;

  switch (place) {
    case ItemPlace::At:
      return Span(text, start, end);
    case ItemPlace::Before:
      return i == 0 ? TextItem{} : Span(text, edges[i - 1], start);
    case ItemPlace::After:
      return end == edges[last] ? TextItem{} : Span(text, end, edges[i + 2]);
  }
  return {};
}

}  // namespace velmora
