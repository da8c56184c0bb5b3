// The text form on arbitrary texts: a text that reads, written back in the
// copy-out form, reads again as the same terms, bit for bit; the same holds
// for root lists.
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "present/poly_text.h"

namespace {

bool SameBits(long double a, long double b) {
  return a == b && std::signbit(a) == std::signbit(b);
}

bool SameComplex(Complex a, Complex b) {
  return SameBits(a.re, b.re) && SameBits(a.im, b.im);
}

void CheckPolynomial(const std::string& text) {
  TextReading first = ReadPolynomialText(text);
  if (!first.ok) {
    if (first.column > text.size() || first.reason.empty()) {
      std::abort();
    }
    return;
  }
  TextReading again = ReadPolynomialText(TermsText(first.terms, first.letter));
  if (!again.ok || again.terms.size() != first.terms.size()) {
    std::abort();
  }
  for (size_t i = 0; i < first.terms.size(); ++i) {
    if (again.terms[i].order != first.terms[i].order ||
        !SameComplex(again.terms[i].coef, first.terms[i].coef)) {
      std::abort();
    }
  }
}

void CheckRoots(const std::string& text) {
  TextReading first = ReadRootsText(text, 1000);
  if (!first.ok) {
    return;
  }
  // Each root written as a constant term.
  std::string list;
  for (size_t i = 0; i < first.roots.size(); ++i) {
    list += (i > 0 ? ", " : "") + TermsText({{first.roots[i], 0}}, 'x');
  }
  TextReading again = ReadRootsText(list, 1000);
  if (!again.ok || again.roots.size() != first.roots.size()) {
    std::abort();
  }
  for (size_t i = 0; i < first.roots.size(); ++i) {
    if (!SameComplex(again.roots[i], first.roots[i])) {
      std::abort();
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  CheckPolynomial(text);
  CheckRoots(text);
  return 0;
}
