/*
 * Polynomial division with remainder: A = Q B + R with deg R < deg B.
 *
 * Negative powers: both A and B are multiplied by x^s, s the largest
 * negative order of either (0 without one), and x^s A is divided by x^s B
 * as polynomials; Q is that quotient and R the remainder times x^-s, so that
 * A = Q B + R holds for the operands as given and the highest order of R is
 * below that of B. Long division from the highest order down, in extended
 * reals.
 */
#pragma once

#include "engine/coefficient_row.h"
#include "engine/polynomial.h"
#include "engine/refusal.h"
#include "engine/stop_check.h"

// Rows with their lowest order >= 0 (as x^s brings them); divisor nonzero.
// quotient and remainder start at order 0. A stop (stop_check.h) answers
// false and leaves both empty.
bool RowDivRem(const CoefficientRow& dividend,
               const CoefficientRow& divisor,
               CoefficientRow& quotient,
               CoefficientRow& remainder,
               StopCheck& stop);

// The power s of x that clears the negative orders of both rows.
int ClearingPower(const CoefficientRow& a, const CoefficientRow& b);

// The row times x^s.
CoefficientRow RowShifted(const CoefficientRow& row, int s);

// a and b non-empty. quotient and remainder := Q and R, in a's letter.
// A zero b refuses with Refusal::ZeroDivisorB, orders beyond the 16-bit
// range with Refusal::OrderOutOfRange, a stop with Refusal::Stopped; each
// leaves both results as they were.
[[nodiscard]] Refusal PolyDivRem(Polynomial& quotient,
                                 Polynomial& remainder,
                                 const Polynomial& a,
                                 const Polynomial& b,
                                 StopCheck& stop);
