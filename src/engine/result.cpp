/*
 * Handing a new term list to a result polynomial.
 */
#include "engine/result.h"

void ReplaceResult(Polynomial& result, Polynomial& fresh) {
  Polynomial old = result;
  result = fresh;
  fresh.first = nullptr;
  fresh.last = nullptr;
  PolyFree(old);
}
