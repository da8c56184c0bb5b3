/*
 * The order table: one slot per order, the lowest order kept beside it so
 * that a merge into the first term stays uncleaned, as in PolyAddTerm.
 */
#include "engine/term_table.h"

namespace {

constexpr int kOrders = MaxOrder - MinOrder + 1;

int Slot(int k) {
  return k - MinOrder;
}

}  // namespace

void TermTableInit(TermTable& table) {
  table.coef.assign(kOrders, {0.0L, 0.0L});
  table.present.assign(kOrders, false);
  table.present[Slot(0)] = true;
  table.lowest = 0;
}

void TermTableAdd(TermTable& table, Complex c, int16_t k) {
  Complex& slot = table.coef[Slot(k)];
  if (k == table.lowest) {
    slot = ComplexAdd(slot, c);  // the first term's merge is not cleaned
    return;
  }
  if (!table.present[Slot(k)]) {
    table.present[Slot(k)] = true;
    slot = c;
    if (k < table.lowest) {
      table.lowest = k;
    }
  } else {
    slot = ComplexAdd(slot, c);
  }
  CleanComplex(slot);
}

void TermTableToPolynomial(const TermTable& table, Polynomial& p) {
  for (int k = table.lowest; k <= MaxOrder; ++k) {
    if (!table.present[Slot(k)]) {
      continue;
    }
    PolyAppendTerm(p, table.coef[Slot(k)], static_cast<int16_t>(k));
  }
}
