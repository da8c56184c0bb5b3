/*
 * A table of all 65,536 orders for summing many terms that arrive in any
 * order of orders, as a file's lines do.
 *
 * TermTableAdd gives each order the value PolyAddTerm would give it on the
 * list PolyInit makes: a new order takes the cleaned coefficient, a merge is
 * cleaned unless its order is the lowest so far (the list's first term), and
 * order 0 starts as the placeholder (0, 0). TermTableToPolynomial then builds
 * exactly that list, in one pass over the orders. Each add costs the same
 * whatever the orders before it.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "engine/polynomial.h"

struct TermTable {
  std::vector<Complex> coef;  // indexed by order - MinOrder
  std::vector<bool> present;
  int lowest = 0;  // the order of the list's first term
};

// The table of PolyInit's zero polynomial.
void TermTableInit(TermTable& table);
void TermTableAdd(TermTable& table, Complex c, int16_t k);
// p (empty on entry) := the list of the table's orders, ascending.
void TermTableToPolynomial(const TermTable& table, Polynomial& p);
