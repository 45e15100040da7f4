// SPDX-License-Identifier: Apache-2.0
#include "export/Printable.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(PrintableTest, ShowsControlsAndBrokenUtf8AndKeepsText) {
  const struct {
    std::string text, shown;
  } cases[] = {
      {"view.svg", "view.svg"},
      {"選択 ö", "選択 ö"},
      {"\x1b[2J\a\r\n\t\x7f", "\\x1b[2J\\x07\\x0d\\x0a\\x09\\x7f"},
      {"\xc2\x9b"
       "31m",
       "\\xc2\\x9b31m"},                                      // CSI as one C1 character
      {"\xff\xe3\x81", "\\xff\\xe3\\x81"},                    // not UTF-8, and a cut sequence
      {"\xc0\xaf\xed\xa0\x80", "\\xc0\\xaf\\xed\\xa0\\x80"},  // overlong, a surrogate
      {"a\\x1b", "a\\\\x1b"},                                 // a shown escape stays distinct
      {std::string("a\0b", 3), "a\\x00b"},
  };
  for (const auto& c : cases) EXPECT_EQ(Printable(c.text), c.shown) << c.shown;
}

}  // namespace
}  // namespace velmora
