/*
 * Rows from term lists and back.
 */
#include "engine/coefficient_row.h"

namespace {

// Compares exactly, without ZeroTolerance, so a tiny nonzero coefficient stays in the row; -0
// counts as zero.
bool IsExactZero(Complex c) {
  return c.re == 0 && c.im == 0;
}

// The back goes first, so an all-zero row is already empty when the front is scanned. With lowest
// -1, coefficients 0, 0, 3, 0 become the single 3 at lowest 1.
void TrimZeros(CoefficientRow& row) {
  while (!row.coef.empty() && IsExactZero(row.coef.back())) {
    row.coef.pop_back();
  }
  size_t leading = 0;
  while (leading < row.coef.size() && IsExactZero(row.coef[leading])) {
    ++leading;
  }
  row.coef.erase(row.coef.begin(), row.coef.begin() + static_cast<long>(leading));
  row.lowest = row.coef.empty() ? 0 : row.lowest + static_cast<int>(leading);
}

}  // namespace

CoefficientRow CoefficientRowOf(const Polynomial& p) {
  CoefficientRow row;
  row.lowest = p.first->order;
  // Relies on the list being sorted by order; the int16_t orders widen to int, so even the full
  // range's 65536 slots are counted without overflow.
  int span = p.last->order - p.first->order + 1;
  row.coef.assign(static_cast<size_t>(span), Complex{0, 0});
  for (const Term* t = p.first; t != nullptr; t = t->next) {
    Complex& c = row.coef[static_cast<size_t>(t->order - row.lowest)];
    c = ComplexAdd(c, t->coef);
  }
  TrimZeros(row);
  return row;
}

int RowHighest(const CoefficientRow& row) {
  return row.lowest + static_cast<int>(row.coef.size()) - 1;
}

bool RowIsZero(const CoefficientRow& row) {
  return row.coef.empty();
}

// Orders in a row are consecutive, so checking both ends covers those between.
bool RowOrdersInRange(const CoefficientRow& row) {
  return RowIsZero(row) || (OrderInRange(row.lowest) && OrderInRange(RowHighest(row)));
}

void PolyFromRow(Polynomial& result, const CoefficientRow& row, unsigned char letter) {
  // The row holds its own copies of the coefficients, so it may have been built from result.
  PolyFree(result);
  result.letter = letter;
  for (size_t k = 0; k < row.coef.size(); ++k) {
    if (!IsExactZero(row.coef[k])) {
      PolyAppendTerm(result, row.coef[k], static_cast<int16_t>(row.lowest + static_cast<int>(k)));
    }
  }
  if (PolyIsEmpty(result)) {
    PolyInit(result);
    // Set again because PolyInit puts its own letter in.
    result.letter = letter;
    return;
  }
  PolyPrune(result);
}
