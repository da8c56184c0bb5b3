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
// Optional sign and decimal digits, or sign, "$" and hex digits; false
// (value 0) when incomplete or outside the 32-bit range.
bool ParseInteger(std::string_view text, bool allowHex, int32_t& value);
