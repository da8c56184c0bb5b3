/*
 * Decimal text to numbers, as the run-time converts them: the text's form
 * is checked here and the digits are converted by the C library in the "C"
 * locale, so the point stays "." whatever locale the host has set.
 */
#include "pc/dos/dos_number.h"

#include <locale.h>

#include <cmath>
#include <cstdlib>
#include <string>

namespace {

// Exclusive bound on the written exponent, and also the cap while its digits are read: 4998
// passes, while 4999 and 99999 both end up as 4999 and are refused.
constexpr int kExponentLimit = 4999;

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

int HexDigit(char c) {
  if (IsDigit(c)) {
    return c - '0';
  }
  if (c >= 'a' && c <= 'f') {
    return c - 'a' + 10;
  }
  if (c >= 'A' && c <= 'F') {
    return c - 'A' + 10;
  }
  return -1;
}

// Returns text.size() when the digits run to the end, so callers test the index before using it.
size_t SkipDigits(std::string_view text, size_t i) {
  while (i < text.size() && IsDigit(text[i])) {
    ++i;
  }
  return i;
}

locale_t CLocale() {
  static const locale_t kCLocale = newlocale(LC_ALL_MASK, "C", locale_t{});
  return kCLocale;
}

// Checks the form; exponent is the written exponent, capped at kExponentLimit.
bool HasRealForm(std::string_view text, long& exponent) {
  size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    ++i;
  }
  size_t digitsStart = i;
  i = SkipDigits(text, i);
  size_t digits = i - digitsStart;
  if (i < text.size() && text[i] == '.') {
    size_t fractionStart = ++i;
    i = SkipDigits(text, i);
    // Digits on both sides of the point count together, so "5." and ".5" pass but "." does not.
    digits += i - fractionStart;
  }
  if (digits == 0) {
    return false;
  }
  if (i == text.size()) {
    return true;
  }
  if (text[i] != 'E' && text[i] != 'e') {
    return false;
  }
  ++i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    ++i;
  }
  size_t exponentStart = i;
  for (; i < text.size() && IsDigit(text[i]); ++i) {
    // Capping at each step keeps a long run of digits from overflowing. The sign was skipped, so
    // only the magnitude is limited, and the caller must pass exponent in as 0.
    exponent = std::min<long>(exponent * 10 + (text[i] - '0'), kExponentLimit);
  }
  // Refuses "1E" and "1E+", which lack exponent digits, and "1E5x", which has text left over.
  return i > exponentStart && i == text.size();
}

// Checks the form and the written exponent's range.
bool IsRealText(std::string_view text) {
  long exponent = 0;
  return HasRealForm(text, exponent) && exponent < kExponentLimit;
}

// Stops at the exponent letter, so the 5 of "0E5" does not make a zero look nonzero.
bool HasNonzeroDigit(std::string_view text) {
  for (char c : text) {
    if (c == 'e' || c == 'E') {
      return false;
    }
    if (c >= '1' && c <= '9') {
      return true;
    }
  }
  return false;
}

}  // namespace

// A nonzero text too small for long double is accepted as 0 here; ParseRealStrict reports it as
// Underflow.
bool ParseReal(std::string_view text, long double& value) {
  value = 0;
  if (!IsRealText(text)) {
    return false;
  }
  // strtold_l needs a terminating null, which a string_view does not promise.
  std::string digits(text);
  long double parsed = strtold_l(digits.c_str(), nullptr, CLocale());
  if (!std::isfinite(parsed)) {
    return false;
  }
  value = parsed;
  return true;
}

bool ParseInteger(std::string_view text, bool allowHex, int32_t& value) {
  value = 0;
  size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i++] == '-';
  }
  int base = 10;
  if (allowHex && i < text.size() && text[i] == '$') {
    base = 16;
    ++i;
  }
  // No digits followed: "", "-" and "$" are refused.
  if (i == text.size()) {
    return false;
  }
  int64_t magnitude = 0;
  for (; i < text.size(); ++i) {
    int digit = base == 16 ? HexDigit(text[i]) : (IsDigit(text[i]) ? text[i] - '0' : -1);
    if (digit < 0) {
      return false;
    }
    magnitude = magnitude * base + digit;
    // Allows 2147483648, one past INT32_MAX, so that -2147483648 can be read. Checking after each
    // digit keeps the 64-bit product small. "$FFFFFFFF" is refused here, not wrapped to -1.
    if (magnitude > int64_t{INT32_MAX} + 1) {
      return false;
    }
  }
  int64_t signedValue = negative ? -magnitude : magnitude;
  // Without a minus sign, 2147483648 is out of range.
  if (signedValue > INT32_MAX) {
    return false;
  }
  value = static_cast<int32_t>(signedValue);
  return true;
}

RealStatus ParseRealStrict(std::string_view text, long double& value) {
  value = 0;
  long exponent = 0;
  if (!HasRealForm(text, exponent)) {
    return RealStatus::NotANumber;
  }
  if (exponent >= kExponentLimit) {
    return RealStatus::ExponentRange;
  }
  std::string digits(text);
  long double parsed = strtold_l(digits.c_str(), nullptr, CLocale());
  if (!std::isfinite(parsed)) {
    return RealStatus::Overflow;
  }
  if (parsed == 0 && HasNonzeroDigit(text)) {
    return RealStatus::Underflow;
  }
  value = parsed;
  return RealStatus::Ok;
}

// Matches upper case only and leaves value alone on false; DosReadReal relies on the 0 that
// ParseReal stored before.
bool ParseNonFinite(std::string_view text, long double& value) {
  if (text == "INF" || text == "+INF" || text == "-INF") {
    value = text[0] == '-' ? -HUGE_VALL : HUGE_VALL;
    return true;
  }
  if (text == "NAN") {
    value = std::nanl("");
    return true;
  }
  return false;
}
