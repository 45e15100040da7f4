// SPDX-License-Identifier: Apache-2.0
// The page's numbers, compiled as the page compiles them and run by node's JavaScript engine,
// held against a table that to_chars and printf wrote (velmora_number_table's): the SVG's
// shortest texts and the texts' six digits. Says each value whose text differs and fails if one
// does.
//   node velmora-number-check.js TABLE
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "draw/ShortestDecimal.h"

int main(int argc, char** argv) {
  std::FILE* table = argc == 2 ? std::fopen(argv[1], "r") : nullptr;
  if (!table) {
    std::fprintf(stderr, "velmora-number-check: no table to read\n");
    return 2;
  }
  int values = 0;
  int differing = 0;
  char line[128];
  while (std::fgets(line, sizeof line, table)) {
    char* text = nullptr;
    const std::uint64_t bits = std::strtoull(line, &text, 16);
    if (*text++ != ' ') {
      std::printf("FAIL a line of the table reads %s", line);
      ++differing;
      continue;
    }
    text[std::strcspn(text, "\n")] = '\0';
    char* six = std::strchr(text, ' ');
    if (!six) {
      std::printf("FAIL a line of the table has no six digits: %s\n", text);
      ++differing;
      continue;
    }
    *six++ = '\0';
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    ++values;
    const std::string written = velmora::ShortestDecimal(value);
    if (written != text && ++differing <= 20) {
      std::printf("FAIL %016llx: to_chars writes %s, the page %s\n",
                  static_cast<unsigned long long>(bits), text, written.c_str());
    }
    const std::string sixDigits = velmora::SignificantDecimal(value, 6);
    if (sixDigits != six && ++differing <= 20) {
      std::printf("FAIL %016llx: printf's %%.6g writes %s, the page %s\n",
                  static_cast<unsigned long long>(bits), six, sixDigits.c_str());
    }
  }
  std::printf("%d values, %d written otherwise\n", values, differing);
  return values > 0 && differing == 0 ? 0 : 1;
}
