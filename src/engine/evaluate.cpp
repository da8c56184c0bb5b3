/*
 * Split Horner evaluation. Products take the power as first operand and the
 * running value as second; each step adds that product to the coefficient.
 */
#include "engine/evaluate.h"

namespace {

// Horner step over a gap of g >= 1 orders: coef + x^g * running.
Complex HornerStep(Complex coef, Complex x, int g, Complex running) {
  Complex power = g == 1 ? x : ComplexPower(x, static_cast<unsigned short>(g));
  return ComplexAdd(coef, ComplexMul(power, running));
}

// Terms from lowest (order >= 0) to p's last term, in powers of z.
Complex NonNegativeSide(const Term* lowest, const Term* last, Complex z) {
  Complex v = last->coef;
  for (const Term* t = last->prev; t != lowest->prev; t = t->prev) {
    v = HornerStep(t->coef, z, t->next->order - t->order, v);
  }
  if (lowest->order == 0) {
    return v;
  }
  return ComplexMul(ComplexPower(z, static_cast<unsigned short>(lowest->order)), v);
}

// Terms from p's first term to nearest (the negative order closest to 0), in powers of 1/z.
Complex NegativeSide(const Term* first, const Term* nearest, Complex z) {
  Complex w = ComplexDiv({1.0L, 0.0L}, z);
  Complex u = first->coef;
  for (const Term* t = first->next; t != nearest->next; t = t->next) {
    u = HornerStep(t->coef, w, t->order - t->prev->order, u);
  }
  return ComplexMul(ComplexPower(w, static_cast<unsigned short>(-nearest->order)), u);
}

}  // namespace

void PolyEvaluate(Complex& result, const Polynomial& p, Complex z) {
  if (PolyIsEmpty(p)) {
    return;
  }
  const Term* lowest = p.first;
  while (lowest != nullptr && lowest->order < 0) {
    lowest = lowest->next;
  }
  Complex sum = {0.0L, 0.0L};
  bool haveSide = false;
  if (lowest != nullptr) {
    sum = NonNegativeSide(lowest, p.last, z);
    haveSide = true;
  }
  if (lowest != p.first) {
    const Term* nearest = lowest == nullptr ? p.last : lowest->prev;
    Complex negative = NegativeSide(p.first, nearest, z);
    sum = haveSide ? ComplexAdd(sum, negative) : negative;
  }
  result = sum;
}
