// SPDX-License-Identifier: Apache-2.0
#include "draw/ShortestDecimal.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#if defined(__EMSCRIPTEN__)
#include <emscripten/emscripten.h>
#else
#include <charconv>
#endif

#if defined(__EMSCRIPTEN__)
// The browser's shortest round trip. ECMAScript's Number::toString takes the fewest significant
// digits that read back, of those the nearest to the value, an even last digit on a tie: the
// digits to_chars takes. Writes them without leading and trailing zeros and gives the power of
// ten of the first.
// clang-format off
EM_JS(int, velmora_shortest_digits, (double value, char* out), {
  var s = String(value), e = s.indexOf("e"), x = e < 0 ? 0 : +s.slice(e + 1);
  var m = e < 0 ? s : s.slice(0, e), p = m.indexOf("."), z = 0, n;
  if (p < 0) p = m.length; else m = m.slice(0, p) + m.slice(p + 1);
  while (m[z] == "0") ++z;
  for (n = m.length; m[n - 1] == "0";) --n;
  for (var i = z; i < n; ++i) HEAPU8[out++] = m.charCodeAt(i);
  HEAPU8[out] = 0;
  return x + p - 1 - z;
});
// clang-format on
#endif

namespace velmora {

namespace {

#if defined(__EMSCRIPTEN__)
int ShortestDigits(double magnitude, char (&out)[32]) {
  return velmora_shortest_digits(magnitude, out);
}
#else
// to_chars's scientific form: "d.ddde+XX".
int ShortestDigits(double magnitude, char (&out)[32]) {
  char text[32];
  const char* end =
      std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific).ptr;
  char* digit = out;
  const char* p = text;
  for (; p != end && *p != 'e'; ++p) {
    if (*p != '.') *digit++ = *p;
  }
  while (digit - out > 1 && digit[-1] == '0') --digit;
  *digit = '\0';
  int exponent = 0;
  std::from_chars(p + (p[1] == '+' ? 2 : 1), end, exponent);
  return exponent;
}
#endif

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

// A whole number in limbs of nine decimal digits, the lowest first: up to a double's
// significand times 5^1074, 767 digits.
struct Limbs {
  static constexpr std::uint32_t kBase = 1'000'000'000;
  std::uint32_t limb[86] = {};
  int count = 0;

  void Multiply(std::uint32_t factor) {
    std::uint64_t carry = 0;
    for (int i = 0; i < count || carry != 0; ++i) {
      const std::uint64_t product = std::uint64_t{limb[i]} * factor + carry;
      limb[i] = static_cast<std::uint32_t>(product % kBase);
      carry = product / kBase;
      if (i == count) ++count;
    }
  }
};

// Every digit of a positive finite value, which is digits × 10^power: its significand times
// 2^e is that whole number for e ≥ 0, and the significand times 5^-e over 10^-e below.
std::string ExactDigits(double magnitude, int& power) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &magnitude, sizeof bits);
  const int biased = static_cast<int>(bits >> 52);
  const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
  const std::uint64_t significand = biased == 0 ? fraction : fraction | (std::uint64_t{1} << 52);
  const int twos = (biased == 0 ? 1 : biased) - 1075;
  Limbs limbs;
  limbs.limb[0] = static_cast<std::uint32_t>(significand % Limbs::kBase);
  limbs.limb[1] = static_cast<std::uint32_t>(significand / Limbs::kBase);
  limbs.count = 2;
  // 5^13 and 2^13 keep each step's product of a limb within 64 bits.
  for (int left = twos < 0 ? -twos : twos; left > 0; left -= 13) {
    std::uint32_t factor = 1;
    for (int k = 0; k < 13 && k < left; ++k) factor *= twos < 0 ? 5 : 2;
    limbs.Multiply(factor);
  }
  power = twos < 0 ? twos : 0;
  while (limbs.count > 1 && limbs.limb[limbs.count - 1] == 0) --limbs.count;
  std::string digits = Digits(limbs.limb[limbs.count - 1]);
  for (int i = limbs.count - 2; i >= 0; --i) {
    const std::string part = Digits(limbs.limb[i]);
    digits.append(9 - part.size(), '0') += part;
  }
  return digits;
}

// Every digit of a whole number, as to_chars writes one in plain notation past 2^53, where its
// shortest digits end in zeros that are not its own.
std::string WholeDigits(double magnitude) {
  int power = 0;
  std::string digits = ExactDigits(magnitude, power);
  if (power >= 0) return digits.append(static_cast<std::size_t>(power), '0');
  digits.resize(digits.size() - static_cast<std::size_t>(-power));
  return digits;
}

// Digits (no trailing zero) in scientific notation, the exponent with at least two digits.
std::string Scientific(std::string_view digits, int exponent) {
  std::string text(digits.substr(0, 1));
  if (digits.size() > 1) (text += '.') += digits.substr(1);
  text += exponent < 0 ? "e-" : "e+";
  const int power = std::abs(exponent);
  if (power < 10) text += '0';
  return text + Digits(static_cast<std::uint64_t>(power));
}

// Digits (no trailing zero) with a point, where the first digit's power of ten is below the
// number of digits.
std::string Fraction(std::string_view digits, int exponent) {
  if (exponent < 0) {
    return "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + std::string(digits);
  }
  const auto point = static_cast<std::size_t>(exponent + 1);
  return std::string(digits.substr(0, point)) + '.' + std::string(digits.substr(point));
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

// A positive finite value written from its shortest digits (no trailing zero) and the power of
// ten of the first digit, in the notation to_chars chooses.
std::string GeneralNotation(double magnitude, std::string_view digits, int exponent) {
  const int count = static_cast<int>(digits.size());
  std::string scientific = Scientific(digits, exponent);
  // Plain notation's length, known before it is written: a whole number's digits, or a point
  // among the digits, or "0." and zeros before them.
  const bool whole = exponent >= count - 1;
  const int plainSize = whole ? exponent + 1 : exponent >= 0 ? count + 1 : count + 1 - exponent;
  if (plainSize > static_cast<int>(scientific.size())) return scientific;
  return whole ? WholeDigits(magnitude) : Fraction(digits, exponent);
}

}  // namespace

std::string ShortestDecimal(double value) {
  if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
  if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
  if (value == 0) return std::signbit(value) ? "-0" : "0";
  const double magnitude = std::fabs(value);
  std::string text;
  if (!ShortDecimal(magnitude, text)) {
    char digits[32];
    const int exponent = ShortestDigits(magnitude, digits);
    text = GeneralNotation(magnitude, digits, exponent);
  }
  return value < 0 ? "-" + text : text;
}

std::string SignificantDecimal(double value, int significant) {
  if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
  if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
  const std::string sign = std::signbit(value) ? "-" : "";
  if (value == 0) return sign + "0";
  const auto kept = static_cast<std::size_t>(significant < 1 ? 1 : significant);
  int power = 0;
  std::string digits = ExactDigits(std::fabs(value), power);
  int exponent = static_cast<int>(digits.size()) - 1 + power;
  if (digits.size() > kept) {
    // To the nearest, an even last digit when the rest is exactly half.
    const char next = digits[kept];
    const bool up = next > '5' ||
                    (next == '5' && (digits.find_first_not_of('0', kept + 1) != std::string::npos ||
                                     (digits[kept - 1] - '0') % 2 == 1));
    digits.resize(kept);
    if (up) {
      std::size_t i = kept;
      for (; i > 0 && digits[i - 1] == '9'; --i) digits[i - 1] = '0';
      if (i == 0) {
        digits.insert(digits.begin(), '1');
        digits.pop_back();
        ++exponent;
      } else {
        ++digits[i - 1];
      }
    }
  }
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  if (exponent < -4 || exponent >= static_cast<int>(kept))
    return sign + Scientific(digits, exponent);
  const auto count = static_cast<int>(digits.size());
  if (exponent >= count - 1) {
    return sign + digits.append(static_cast<std::size_t>(exponent + 1 - count), '0');
  }
  return sign + Fraction(digits, exponent);
}

}  // namespace velmora
