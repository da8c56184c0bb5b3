/*
 * The extended mode's result lines: numbers in the display's forms
 * (display.h) and in full precision, each line on the screen and, while
 * printing is on, on the printer.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/complex.h"
#include "engine/polynomial.h"
#include "engine/root_set.h"
#include "tui/output_settings.h"

// "re + jim" in the display's number forms, the parts cleaned.
std::string ComplexDisplayText(Complex z);

// A short positive real for errors and distances: "1.234E-0019" style, the
// exponent form with three decimals.
std::string ErrorText(long double x);

// One line at the cursor, copied to the printer while printing is on.
void ShowTextLine(OutputSettings& output, const std::string& text);

// x with 21 significant digits: fixed from 1e-4 to below 1e16, otherwise
// in the exponent form; right-aligned in kFullPrecisionWidth.
inline constexpr int kFullPrecisionWidth = 27;
std::string FullPrecisionText(long double x);

// C's term lines (display order as given) and RootC's lines in full
// precision, not cleaned.
std::vector<std::string> FullPrecisionTermLines(const Polynomial& p, bool increasing);
std::vector<std::string> FullPrecisionRootLines(const RootSet* set);
