/*
 * Numbers to text: integers right-aligned, reals in the fixed or the
 * exponent form.
 *
 * A real's digits come from its correctly rounded 18-significant-digit
 * decimal expansion, a Decimal of 18 digits d0.d1...d17 times 10^exponent.
 * That string is rounded again, half away from zero, at the last digit
 * shown; digits beyond the 18th are zeros.
 */
#include "tui/number_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

constexpr int kExpansionDigits = 18;
constexpr int kFixedLimitExponent = 36;  // 10^36 and above only in exponent form
constexpr int kDefaultFixedWidth = 20;
constexpr int kDefaultExponentWidth = 23;
constexpr int kExponentOverhead = 8;  // sign, point, "E", exponent sign, four exponent digits

struct Decimal {
  bool negative = false;
  std::string digits;  // exactly kExpansionDigits digits, first nonzero unless the value is zero
  int exponent = 0;    // power of ten of the first digit
};

// x's first significantDigits decimal digits, the last one rounded.
Decimal Expand(long double x, int significantDigits = kExpansionDigits) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*Le", significantDigits - 1, std::fabs(x));
  Decimal d;
  d.negative = x < 0;
  for (const char* c = text; *c != 'e'; ++c) {
    if (*c != '.') {
      d.digits += *c;
    }
  }
  d.exponent = std::atoi(std::strchr(text, 'e') + 1);
  if (d.digits.find_first_not_of('0') == std::string::npos) {
    d.exponent = 0;
  }
  return d;
}

// Adds one unit in the last place of a digit string; answers whether it carried out of the front.
bool IncrementDigits(std::string& digits) {
  for (int i = static_cast<int>(digits.size()) - 1; i >= 0; --i) {
    if (digits[i] != '9') {
      ++digits[i];
      return false;
    }
    digits[i] = '0';
  }
  digits.insert(digits.begin(), '1');
  return true;
}

// The expansion digit at position i (0 = first), zero outside the expansion.
char ExpansionDigit(const Decimal& d, int i) {
  return i >= 0 && i < kExpansionDigits ? d.digits[i] : '0';
}

bool RoundsUp(const Decimal& d, int firstDroppedDigit) {
  return ExpansionDigit(d, firstDroppedDigit) >= '5';
}

std::string PadLeft(const std::string& text, int width) {
  if (static_cast<int>(text.size()) >= width) {
    return text;
  }
  return std::string(width - text.size(), ' ') + text;
}

std::string NonFiniteText(long double x, int width) {
  std::string text = std::isnan(x) ? " NAN" : x < 0 ? "-INF" : " INF";
  return PadLeft(text, width);
}

// The largest finite magnitude, LDBL_MAX = 1.18973149535723176502e4932, its
// digits cut (not rounded) to kExpansionDigits.
constexpr std::string_view kLargestDigits = "118973149535723176";
constexpr int kLargestExponent = 4932;
static_assert(kLargestDigits.size() == kExpansionDigits);

// Digits rounded up beyond the largest magnitude would read back as an
// overflow; they are cut to the largest magnitude's digits instead.
void KeepInRange(std::string& digits, int& exponent) {
  std::string_view limit = kLargestDigits.substr(0, digits.size());
  if (exponent > kLargestExponent || (exponent == kLargestExponent && digits > limit)) {
    digits = limit;
    exponent = kLargestExponent;
  }
}

std::string ExponentForm(const Decimal& d, int width) {
  int significant = std::clamp(width - kExponentOverhead, 2, kExpansionDigits);
  std::string digits = d.digits.substr(0, significant);
  int exponent = d.exponent;
  if (RoundsUp(d, significant) && IncrementDigits(digits)) {
    digits.pop_back();
    ++exponent;
  }
  KeepInRange(digits, exponent);
  char exponentText[16];
  std::snprintf(exponentText, sizeof exponentText, "E%c%04d", exponent < 0 ? '-' : '+',
                std::abs(exponent));
  std::string text =
      std::string(1, d.negative ? '-' : ' ') + digits[0] + '.' + digits.substr(1) + exponentText;
  return PadLeft(text, width);
}

std::string FixedForm(const Decimal& d, int width, int decimals) {
  // Digits for the powers of ten from max(exponent, 0) down to -decimals.
  int highest = std::max(d.exponent, 0);
  std::string digits;
  for (int power = highest; power >= -decimals; --power) {
    digits += ExpansionDigit(d, d.exponent - power);
  }
  if (RoundsUp(d, d.exponent + decimals + 1)) {
    IncrementDigits(digits);
  }
  std::string whole = digits.substr(0, digits.size() - decimals);
  whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size() - 1));
  std::string fraction = digits.substr(digits.size() - decimals);
  std::string text = (d.negative ? "-" : "") + whole + '.' + fraction;
  return PadLeft(text, width);
}

}  // namespace

std::string IntToText(int16_t value, int width) {
  return PadLeft(std::to_string(value), width);
}

std::string RealToText(long double x, int width, int decimals) {
  int shownWidth = width > 0 ? width : decimals > 0 ? kDefaultFixedWidth : kDefaultExponentWidth;
  if (!std::isfinite(x)) {
    return NonFiniteText(x, shownWidth);
  }
  Decimal d = Expand(x);
  if (decimals <= 0) {
    return ExponentForm(d, shownWidth);
  }
  if (d.exponent >= kFixedLimitExponent) {
    return PadLeft(ExponentForm(d, kExpansionDigits + kExponentOverhead), shownWidth);
  }
  return FixedForm(d, shownWidth, decimals);
}
