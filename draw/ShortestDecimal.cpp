// SPDX-License-Identifier: Apache-2.0
#include "draw/ShortestDecimal.h"

#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace velmora {

namespace {

// A decimal value: significand digits and the power of ten of the first of them.
struct Decimal {
  std::uint64_t digits = 0;
  int digitCount = 0;
  int exponent = 0;
};

bool ReadsBackAs(const Decimal& d, double value) {
  char text[48];
  std::snprintf(text, sizeof text, "%" PRIu64 "e%d", d.digits, d.exponent - d.digitCount + 1);
  return std::strtod(text, nullptr) == value;
}

int CountDigits(std::uint64_t n) {
  int count = 1;
  while (n >= 10) {
    n /= 10;
    ++count;
  }
  return count;
}

// The value rounded to `count` significant digits, printf's correct rounding.
Decimal Rounded(double value, int count) {
  char text[48];
  std::snprintf(text, sizeof text, "%.*e", count - 1, value);
  Decimal d;
  const char* p = text;
  for (; *p != 'e'; ++p) {
    if (*p >= '0' && *p <= '9') d.digits = d.digits * 10 + static_cast<std::uint64_t>(*p - '0');
  }
  d.digitCount = count;
  d.exponent = std::atoi(p + 1);
  return d;
}

// The fewest significant digits that read back. Of the decimals with that many digits the
// correctly rounded one is the nearest; where the interval that reads back is lopsided (at a
// power of two) a neighbour may read back when it does not.
Decimal Shortest(double value) {
  for (int count = 1; count < 17; ++count) {
    const Decimal nearest = Rounded(value, count);
    if (ReadsBackAs(nearest, value)) return nearest;
    for (int step : {-1, 1}) {
      Decimal neighbour = nearest;
      neighbour.digits += static_cast<std::uint64_t>(step);
      if (CountDigits(neighbour.digits) != count) continue;
      if (ReadsBackAs(neighbour, value)) return neighbour;
    }
  }
  return Rounded(value, 17);
}

std::string Scientific(const Decimal& d) {
  std::string digits = std::to_string(d.digits);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  std::string text = digits.substr(0, 1);
  if (digits.size() > 1) text += "." + digits.substr(1);
  char exponent[16];
  std::snprintf(exponent, sizeof exponent, "e%c%02d", d.exponent < 0 ? '-' : '+',
                std::abs(d.exponent));
  return text + exponent;
}

std::string Plain(double value, const Decimal& d) {
  std::string digits = std::to_string(d.digits);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  const int count = static_cast<int>(digits.size());
  if (d.exponent >= count - 1) {
    // A whole number: printf writes its exact digits, as to_chars does past 2^53.
    char text[400];
    std::snprintf(text, sizeof text, "%.0f", value);
    return text;
  }
  if (d.exponent >= 0) {
    const auto point = static_cast<std::size_t>(d.exponent + 1);
    return digits.substr(0, point) + "." + digits.substr(point);
  }
  return "0." + std::string(static_cast<std::size_t>(-d.exponent - 1), '0') + digits;
}

}  // namespace

std::string ShortestDecimal(double value) {
  if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
  if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
  if (value == 0) return std::signbit(value) ? "-0" : "0";
  const std::string sign = value < 0 ? "-" : "";
  const double magnitude = std::fabs(value);
  const Decimal d = Shortest(magnitude);
  std::string plain = Plain(magnitude, d);
  std::string scientific = Scientific(d);
  return sign + (plain.size() <= scientific.size() ? plain : scientific);
}

}  // namespace velmora
