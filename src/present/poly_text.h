/*
 * Polynomials and root lists as one line of text, read and written.
 *
 * A polynomial is a sum of terms in one variable letter, in any order,
 * equal orders added: "s^4 + 2.6131s^3 + 1", "(1+2i)x^2 - 3.5j x + 2e-3",
 * "x^-2"; a coefficient or a power of 1 may be left out. The letter is any
 * ASCII letter but i and j (the imaginary unit) and e and E (the
 * exponent). A coefficient is a real, an imaginary (a real followed by i or
 * j, or i or j alone) or a complex value in parentheses. Or the text is a
 * coefficient list, highest power first, "[1, 2.6131, 1j]", whose last
 * entry is the power 0. A root list is complex values separated by commas:
 * "1, -1, i, -i, 0".
 *
 * Columns are 0-based offsets into the text. The terms of a reading are
 * in ascending order, one per order, zero coefficients kept; values are
 * converted whole and exactly once (correctly rounded), sums in the order
 * written.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/complex.h"
#include "engine/polynomial.h"

struct TextTerm {
  Complex coef;
  int16_t order;
};

struct TextReading {
  bool ok = false;
  std::vector<TextTerm> terms;  // the polynomial's, ascending order
  std::vector<Complex> roots;   // the root list's, as written
  unsigned char letter = 0;     // the polynomial's letter; 0 when the text names none
  size_t column = 0;            // where the text is wrong
  std::string reason;           // what is wrong, one line
};

TextReading ReadPolynomialText(const std::string& text);
// At most maxRoots roots; more is an error at the first one too many.
TextReading ReadRootsText(const std::string& text, int maxRoots);

// The terms as ReadPolynomialText reads them back, highest order first, each
// number with the fewest significant digits (at most 21) that give back its
// 80-bit value; a letter that can not be read back is written as x.
std::string TermsText(const std::vector<TextTerm>& terms, unsigned char letter);
// p's terms, in the form above.
std::vector<TextTerm> PolynomialTerms(const Polynomial& p);
// A coefficient list for numpy, highest power first, 1j the imaginary unit.
// p must have no negative powers.
std::string NumpyListText(const Polynomial& p);
// Whether every coefficient of p is finite.
bool PolynomialIsFinite(const Polynomial& p);
