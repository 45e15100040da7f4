// SPDX-License-Identifier: Apache-2.0
#include "export/PdfDate.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string_view>

namespace velmora {

namespace {

// Picks the time a file is dated with and writes it into a finished PDF. WithCreationDate swaps
// the text between the parentheses of the first date entry, then, when the length changed, has
// MoveOffsets correct the byte positions stored near the end. The table is looked up in the edited
// text, while the offsets it holds still describe the text before the edit.
constexpr std::string_view kDateKey = "/CreationDate (";
constexpr std::size_t kEntryWidth = 20;  // "nnnnnnnnnn ggggg n \n"
// The last second of year 9999: later dates do not fit the date's four-digit year.
constexpr long long kLastDate = 253402300799;

// Accepts a number only when it fills the whole text: "0000000017" gives 17, while an empty text,
// trailing characters or a value past long long give nothing.
std::optional<long long> Number(std::string_view text) {
  long long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Moves each offset past at in the last cross-reference table, and the table's own, by delta.
void MoveOffsets(std::string& pdf, std::size_t at, long long delta) {
  const std::size_t table = pdf.rfind("\nxref\n");
  if (table == std::string::npos) return;
  std::size_t line = table + 6;
  const std::size_t header = pdf.find('\n', line);
  const std::string_view counts = std::string_view(pdf).substr(line, header - line);
  const auto space = counts.find(' ');
  const auto count = Number(counts.substr(space + 1));
  if (space == std::string_view::npos || !count) return;
  line = header + 1;
  for (long long entry = 0; entry < *count && line + kEntryWidth <= pdf.size(); ++entry) {
    const auto offset = Number(std::string_view(pdf).substr(line, 10));
    // The date's key lies at this position, so an object that starts before it, the one holding
    // the date included, keeps its offset. Column 17 is the entry's type; free entries (f) hold no
    // byte offset.
    if (offset && pdf[line + 17] == 'n' && static_cast<std::size_t>(*offset) > at) {
      char moved[11];
      std::snprintf(moved, sizeof moved, "%010lld", *offset + delta);
      // Ten padded digits replace ten, so the entries after this one stay where they are.
      pdf.replace(line, 10, moved, 10);
    }
    line += kEntryWidth;
  }
  constexpr std::string_view kStart = "startxref\n";
  const std::size_t start = pdf.find(kStart, table);
  if (start == std::string::npos) return;
  const std::size_t digits = start + kStart.size();
  const std::size_t end = pdf.find_first_not_of("0123456789", digits);
  if (const auto offset = Number(std::string_view(pdf).substr(digits, end - digits))) {
    pdf.replace(digits, end - digits, std::to_string(*offset + delta));
  }
}

}  // namespace

QDateTime OutputDate() {
  const char* epoch = std::getenv("SOURCE_DATE_EPOCH");
  if (epoch != nullptr) {
    const auto seconds = Number(epoch);
    if (seconds && *seconds >= 0 && *seconds <= kLastDate) {
      return QDateTime::fromSecsSinceEpoch(*seconds, Qt::UTC);
    }
  }
  return QDateTime::currentDateTimeUtc();
}

std::string WithCreationDate(std::string pdf, const QDateTime& when) {
  const std::size_t key = pdf.find(kDateKey);
  if (key == std::string::npos) return pdf;
  const std::size_t start = key + kDateKey.size();
  const std::size_t end = pdf.find(')', start);
  if (end == std::string::npos) return pdf;
  const std::string date =
      "D:" + when.toUTC().toString(QStringLiteral("yyyyMMddHHmmss")).toStdString() + "Z";
  // A local time ending in +09'00' takes 23 characters and the new date 17, so delta is -6 and a
  // later offset of 5000 becomes 4994.
  const long long delta = static_cast<long long>(date.size()) - static_cast<long long>(end - start);
  pdf.replace(start, end - start, date);
  if (delta != 0) MoveOffsets(pdf, key, delta);
  return pdf;
}

}  // namespace velmora
