/*
 * Numbers to text: integers right-aligned, reals in the fixed or the
 * exponent form, from the real's 18-digit decimal expansion.
 */
#pragma once

#include <cstdint>
#include <string>

std::string IntToText(int16_t value, int width);
std::string RealToText(long double x, int width, int decimals);
