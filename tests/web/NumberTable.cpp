// SPDX-License-Identifier: Apache-2.0
// The table the page's numbers are held to, written by the C++ and C libraries here: each value's
// bits in hex, its shortest text as to_chars writes it and its six digits as printf's %g does,
// one value a line: every number the pictures and the texts write, the edges and random values.
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "draw/PictureNumbers.h"

namespace {

void Write(double value) {
  char text[64];
  const auto result = std::to_chars(text, text + sizeof text, value);
  std::uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  std::printf("%016llx %.*s %.6g\n", static_cast<unsigned long long>(bits),
              static_cast<int>(result.ptr - text), text, value);
}

}  // namespace

int main() {
  for (double value : velmora::testing::PictureValues()) Write(value);
  for (double value : velmora::testing::TextValues()) Write(value);
  for (double value : velmora::testing::EdgeValues()) Write(value);
  for (double value : velmora::testing::RandomValues(60'000)) Write(value);
}
