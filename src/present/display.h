/*
 * The text form of polynomials and root sets on the screen, copied to the
 * printer while output.PrintingOn is set.
 *
 * A term line is the real part, " + j", the imaginary part, a blank, the
 * variable letter, "^" and the order; a root line is the real part, " + j"
 * and the imaginary part. A number part is written in the fixed form
 * (NumberWidth, DecimalPlaces), or in the exponent form of width
 * DecimalPlaces + 9 when it is not zero and smaller than SmallLimit.
 * Output goes through WriteText/WriteLine at the cursor in CurrentAttr.
 */
#pragma once

#include <cstdint>
#include <string>

#include "engine/complex.h"
#include "engine/polynomial.h"
#include "engine/root_set.h"
#include "tui/output_settings.h"

inline constexpr uint8_t NumberWidth = 18;
inline constexpr uint8_t DecimalPlaces = 8;

// 10^decimals is exact in the extended real up to 10^27, so one rounding
// gives the extended value nearest 10^-decimals (1e-8L for 8): a part of
// exactly 0.00000001, typed, read or computed, is not below it.
constexpr long double SmallThreshold(uint8_t decimals) {
  long double power = 1.0L;
  for (int i = 0; i < decimals; ++i) {
    power *= 10.0L;
  }
  return 1.0L / power;
}

inline constexpr long double SmallLimit = SmallThreshold(DecimalPlaces);

// x in the exponent form of width decimals + 9 when 0 < |x| < threshold,
// otherwise in the fixed form (width, decimals); width 0 means the exponent
// form of width 23 for every number.
std::string NumberText(long double x, uint8_t width, uint8_t decimals, long double threshold);

void DisplayTerm(OutputSettings& output, Complex coefficient, unsigned char letter, int16_t order);
// Highest order first unless increasing; an empty polynomial writes nothing.
void DisplayPolynomial(OutputSettings& output, const Polynomial& p, bool increasing);
// Cleans each root in place, then writes it; nullptr or count 0 writes nothing.
void DisplayRoots(OutputSettings& output, RootSet* r);
// "Polynomial of Order <PolyMaxAbsOrder> :" and a line holding one blank, screen only.
void PolynomialHeader(const Polynomial& p);

// One line to the printer; a failed write is a PrinterFault.
void PrintLine(OutputSettings& output, const std::string& text);
// A failed printer write (a line, or a graph's picture): switches
// output.PrintingOn off and shows "Device Write Fault" (code 160) in the DOS error box, with
// the bell.
void PrinterFault(OutputSettings& output);
