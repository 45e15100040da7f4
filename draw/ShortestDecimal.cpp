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

// The decimal digits of a whole number, without the C library.
std::string Digits(std::uint64_t n) {
  char text[24];
  char* end = text + sizeof text;
  char* p = end;
  do {
    *--p = static_cast<char>('0' + n % 10);
    n /= 10;
  } while (n != 0);
  return std::string(p, end);
}

// Nearly every number a picture writes is a whole number of twips or has a decimal or two.
// For those, n / 10^k reads back exactly when the division, correctly rounded, gives the value,
// and the fewest decimals that do are the fewest significant digits; the spacing of tenths and
// thousandths below 2^53 / 1000 is far above a double's, so no other decimal of as many digits
// reads back. Returns false where the general path must decide.
bool ShortDecimal(double magnitude, std::string& out) {
  constexpr double kLimit = 9007199254740992.0 / 1000;  // 2^53 / 1000
  if (!(magnitude < kLimit)) return false;
  double scale = 1;
  for (int decimals = 0; decimals <= 3; ++decimals, scale *= 10) {
    const double scaled = std::nearbyint(magnitude * scale);
    if (scaled / scale != magnitude) continue;
    std::string digits = Digits(static_cast<std::uint64_t>(scaled));
    if (decimals == 0) {
      // Plain against scientific: 100000 is "1e+05", as to_chars writes it.
      std::size_t zeros = 0;
      while (digits[digits.size() - 1 - zeros] == '0') ++zeros;
      const std::size_t significant = digits.size() - zeros;
      // Below the limit the exponent has two digits: "e+NN".
      const std::size_t scientificSize = significant + (significant > 1 ? 1 : 0) + 4;
      if (scientificSize < digits.size()) return false;
      out = std::move(digits);
      return true;
    }
    const auto places = static_cast<std::size_t>(decimals);
    if (digits.size() <= places) digits.insert(0, places + 1 - digits.size(), '0');
    // At three decimals or fewer, plain notation is never longer than scientific (0.001 against
    // 1e-03); no trailing zero, as fewer decimals would have read back.
    out = digits.substr(0, digits.size() - places) + "." + digits.substr(digits.size() - places);
    return true;
  }
  return false;
}

}  // namespace

std::string ShortestDecimalByPrintf(double value) {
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

std::string ShortestDecimal(double value) {
  std::string text;
  if (std::isfinite(value) && ShortDecimal(std::fabs(value), text)) {
    return value < 0 ? "-" + text : text;
  }
  return ShortestDecimalByPrintf(value);
}

}  // namespace velmora
