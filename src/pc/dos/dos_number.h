/*
 * The run-time's conversion of decimal text to numbers.
 *
 * A real text is: optional sign, digits, optional point and digits (at
 * least one digit in all), optional exponent letter (E or e) with optional
 * sign and at least one digit. The exponent must lie strictly between -4999
 * and 4999 and the value must stay inside the extended range. The whole text
 * must have this form; nothing is skipped.
 */
#pragma once

#include <cstdint>
#include <string_view>

// False (value 0) when the text is not a complete real or overflows.
bool ParseReal(std::string_view text, long double& value);

// The texts written for non-finite numbers (INF, +INF, -INF, NAN), read as
// the values they stand for; false for any other text.
bool ParseNonFinite(std::string_view text, long double& value);

// What a strict conversion found: a real of the form above, converted
// whole, its written exponent in range, neither overflowing nor a nonzero
// value that becomes 0.
enum class RealStatus : uint8_t { Ok, NotANumber, ExponentRange, Overflow, Underflow };
RealStatus ParseRealStrict(std::string_view text, long double& value);
// Optional sign and decimal digits, or sign, "$" and hex digits; false
// (value 0) when incomplete or outside the 32-bit range.
bool ParseInteger(std::string_view text, bool allowHex, int32_t& value);
