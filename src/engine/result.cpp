/*
 * Handing a new term list to a result polynomial.
 */
#include "engine/result.h"

#include <utility>

void ReplaceResult(Polynomial& result, Polynomial& fresh) {
  result = std::move(fresh);
}
