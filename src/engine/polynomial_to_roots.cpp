/*
 * The "Polynomial to Roots" driver: coefficients of C into an array of
 * degree + 1 entries, FindRoots with the fixed settings, the check above
 * degree 11, cleaned roots into a new root set.
 */
#include "engine/polynomial_to_roots.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/root_check.h"

// The modulus is taken once, before either part is changed, so snapping the real part cannot alter
// the test for the imaginary part. The comparison is strict, so a root of modulus 0 is never
// rewritten.
void CleanFoundRoot(Complex& z, int degree) {
  if (degree <= DefaultMaxDegree) {
    CleanComplex(z);
    return;
  }
  const long double modulus = ComplexAbs(z);
  for (long double* part : {&z.re, &z.im}) {
    const long double cleaned = CleanPart(*part);
    if (std::fabs(cleaned - *part) < ZeroTolerance * modulus) {
      *part = cleaned;
    }
  }
}

Refusal PolynomialToRoots(const Polynomial& c,
                          RootSetHandle& rootC,
                          StopCheck& stop,
                          int maxDegree,
                          RootSearch search) {
  // An empty c returns None with rootC untouched, so None alone does not prove that a set was
  // made.
  if (PolyIsEmpty(c)) {
    return Refusal::None;
  }
  if (c.first->order < 0) {
    return Refusal::RootDegreeNotPositive;
  }
  // With negative orders turned away above, the largest |order| is the degree, counting terms
  // whose coefficient is zero.
  int n = PolyMaxAbsOrder(c);
  if (n > std::min(maxDegree, HighestMaxDegree)) {
    return Refusal::DegreeAboveLimit;
  }
  std::vector<Complex> coefficients(n + 1, Complex{0.0L, 0.0L});
  for (const Term* t = c.first; t != nullptr; t = t->next) {
    coefficients[t->order] = t->coef;
  }
  // The search may overwrite its coefficient array, as FindRoots does when it deflates, so the
  // check needs this untouched copy.
  const std::vector<Complex> given = coefficients;
  std::vector<Complex> roots(n);
  int count = 0;
  Refusal refusal = search(n, coefficients.data(), RootSearchStart, RootTolerance,
                           RootMaxIterations, roots.data(), count, stop);
  if (refusal == Refusal::None && n > DefaultMaxDegree) {
    refusal = CheckFoundRoots(n, given.data(), roots.data(), count, stop);
  }
  if (refusal == Refusal::Stopped) {
    return refusal;
  }
  // This must follow the Stopped return, since a stop leaves rootC none. Roots counted before
  // another refusal are not stored.
  rootC = std::make_unique<RootSet>();
  if (refusal != Refusal::None) {
    return refusal;
  }
  for (int i = 0; i < count; ++i) {
    CleanFoundRoot(roots[i], n);
    RootSetAdd(rootC.get(), roots[i]);
  }
  return Refusal::None;
}
