/*
 * A polynomial's coefficients as a dense row: coef[k] is the coefficient of
 * order lowest + k, every order from the lowest to the highest present, the
 * missing ones (0, 0). The extended commands' algorithms work on rows; the
 * registers keep their term lists.
 */
#pragma once

#include <vector>

#include "engine/complex.h"
#include "engine/polynomial.h"

struct CoefficientRow {
  int lowest = 0;
  std::vector<Complex> coef;
};

// p's terms (p non-empty), exact zeros at both ends dropped; the zero
// polynomial gives an empty row at order 0.
CoefficientRow CoefficientRowOf(const Polynomial& p);

// The row's highest order; lowest - 1 for an empty row.
int RowHighest(const CoefficientRow& row);

bool RowIsZero(const CoefficientRow& row);

// Whether every order of the row lies in -32768..32767.
bool RowOrdersInRange(const CoefficientRow& row);

// result := the row's nonzero coefficients as terms in the given letter,
// then pruned (PolyPrune); an empty row gives the zero polynomial. The
// orders must be in range.
void PolyFromRow(Polynomial& result, const CoefficientRow& row, unsigned char letter);
