// SPDX-License-Identifier: Apache-2.0
#include "export/Printable.h"

namespace velmora {

namespace {

// Rewrites text for display in one pass from the left. Printable ASCII and whole well-formed UTF-8
// sequences pass through. For other bytes PrintableSequence returns 0, and then just the current
// byte is escaped and the scan resumes at the next one.
void AppendEscaped(std::string& out, unsigned char byte) {
  constexpr char kHex[] = "0123456789abcdef";
  out += "\\x";
  out += kHex[byte >> 4];
  out += kHex[byte & 0xF];
}

// Length of the well-formed UTF-8 sequence of a printable character at text[at], or 0.
std::size_t PrintableSequence(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  std::size_t length = 0;
  char32_t code = 0;
  // C0 and C1 could only start overlong forms, so the two-byte range begins at C2.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, code = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, code = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, code = lead & 0x07;
  } else {
    return 0;
  }
  if (at + length > text.size()) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[at + i]);
    if ((next & 0xC0) != 0x80) return 0;
    code = (code << 6) | (next & 0x3F);
  }
  // Indexed by length, the smallest code that needs that many bytes. E0 80 AF decodes to 0x2F,
  // below 0x800, and is refused.
  constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  const bool wellFormed =
      code >= kSmallest[length] && code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF);
  const bool c1Control = code >= 0x80 && code <= 0x9F;
  return wellFormed && !c1Control ? length : 0;
}

}  // namespace

std::string Printable(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const auto byte = static_cast<unsigned char>(text[at]);
    // Doubling it keeps a typed \x1b distinct from an escaped byte.
    if (byte == '\\') {
      out += "\\\\";
      ++at;
    } else if (byte >= 0x20 && byte < 0x7F) {
      out += static_cast<char>(byte);
      ++at;
    } else if (const std::size_t length = PrintableSequence(text, at); length != 0) {
      out.append(text.substr(at, length));
      at += length;
    } else {
      AppendEscaped(out, byte);
      ++at;
    }
  }
  return out;
}

}  // namespace velmora
