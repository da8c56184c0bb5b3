/*
 * Root set records and multiplying out the monic polynomial of a set.
 */
#include "engine/root_set.h"

#include <numeric>
#include <utility>
#include <vector>

#include "engine/arithmetic.h"
#include "engine/leja_order.h"

namespace {

// factor := x - r, the constant merged into the placeholder without cleaning.
void MakeFactor(Polynomial& factor, Complex r) {
  PolyInit(factor);
  PolyAddTerm(factor, {1.0L, 0.0L}, 1);
  PolyAddTerm(factor, {-r.re, -r.im}, 0);
}

}  // namespace

void RootSetAdd(RootSet* handle, Complex z) {
  if (handle->count >= HighestMaxDegree) {
    return;
  }
  handle->roots[handle->count] = z;
  handle->count++;
}

Refusal RootsToPolynomial(const RootSet* set, Polynomial& result, StopCheck& stop) {
  int n = set->count;
  if (n == 0) {
    return Refusal::None;
  }
  // Above the default limit the factors go in Leja order: in the
  // order listed, the 1000 roots of unity around the circle pass through
  // partial products with coefficients near 1e240 and end far from x^1000 - 1.
  std::vector<int> order(n);
  std::iota(order.begin(), order.end(), 0);
  if (n > DefaultMaxDegree) {
    order = LejaOrder(set->roots, n);
  }
  Polynomial product;
  MakeFactor(product, set->roots[order[0]]);
  if (n == 1) {
    result = std::move(product);
    return Refusal::None;
  }
  Refusal refusal = Refusal::None;
  for (int i = 1; i < n; ++i) {
    Polynomial factor;
    MakeFactor(factor, set->roots[order[i]]);
    if (Refusal r = PolyMul(result, product, factor, stop); r != Refusal::None) {
      refusal = r;
    }
    PolyFree(product);
    PolyCopy(product, result);
    if (i < n - 1) {
      PolyFree(result);
    }
    PolyFree(factor);
  }
  PolyFree(product);
  return refusal;
}
