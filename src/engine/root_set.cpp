/*
 * Root set records and multiplying out the monic polynomial of a set.
 */
#include "engine/root_set.h"

#include "engine/arithmetic.h"
#include "engine/result.h"

namespace {

// factor := x - r, the constant merged into the placeholder without cleaning.
void MakeFactor(Polynomial& factor, Complex r) {
  PolyInit(factor);
  PolyAddTerm(factor, {1.0L, 0.0L}, 1);
  PolyAddTerm(factor, {-r.re, -r.im}, 0);
}

}  // namespace

void RootSetCreate(RootSet*& handle) {
  handle = new RootSet{};
}

void RootSetAdd(RootSet* handle, Complex z) {
  if (handle->count >= MaxRoots) {
    return;
  }
  handle->roots[handle->count] = z;
  handle->count++;
}

void RootSetFree(RootSet*& handle) {
  delete handle;
  handle = nullptr;
}

void RootsToPolynomial(const RootSet* set, Polynomial& result) {
  int n = set->count;
  if (n == 0) {
    return;
  }
  Polynomial product;
  MakeFactor(product, set->roots[0]);
  if (n == 1) {
    ReplaceResult(result, product);
    return;
  }
  for (int i = 1; i < n; ++i) {
    Polynomial factor;
    MakeFactor(factor, set->roots[i]);
    PolyMul(result, product, factor);
    PolyFree(product);
    PolyCopy(product, result);
    if (i < n - 1) {
      PolyFree(result);
    }
    PolyFree(factor);
  }
  PolyFree(product);
}
