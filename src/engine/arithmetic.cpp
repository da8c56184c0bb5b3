/*
 * Sums, products, scaling and shifting of term lists. Each result is built
 * beside its operands and swapped in at the end, so a refusal leaves it as
 * it was and PolyScale/PolyShift may overwrite their own source.
 */
#include "engine/arithmetic.h"

#include <utility>

#include "engine/dense_product.h"
#include "engine/paired_terms.h"

namespace {

Complex Negated(Complex c) {
  return {-c.re, -c.im};
}

// The sum grows in a local list, so result may also be a or b.
void AddOrSubtract(Polynomial& result, const Polynomial& a, const Polynomial& b, bool subtract) {
  Polynomial sum;
  PolyInit(sum);
  AddPairedTerms(sum, a.first, b.first, subtract);
  PolyPrune(sum);
  result = std::move(sum);
}

}  // namespace

// Walks the lists in step by position, not by order: unequal orders are both added and both lists
// advance. With orders 0, 1 in p and 1, 2 in q, order 1 comes first from q and then from p, so the
// sum relies on PolyAddTermNear to merge equal orders. What sum already holds is kept and added
// to.
void AddPairedTerms(Polynomial& sum, const Term* p, const Term* q, bool subtract) {
  Term* cursor = sum.first;
  auto add = [&sum, &cursor](Complex c, int16_t k) { PolyAddTermNear(sum, c, k, cursor); };
  while (p != nullptr && q != nullptr) {
    if (p->order == q->order) {
      Complex c = subtract ? ComplexSub(p->coef, q->coef) : ComplexAdd(p->coef, q->coef);
      add(c, p->order);
    } else {
      add(p->coef, p->order);
      add(subtract ? Negated(q->coef) : q->coef, q->order);
    }
    p = p->next;
    q = q->next;
  }
  for (; p != nullptr; p = p->next) {
    add(p->coef, p->order);
  }
  for (; q != nullptr; q = q->next) {
    add(subtract ? Negated(q->coef) : q->coef, q->order);
  }
}

void PolyAdd(Polynomial& result, const Polynomial& a, const Polynomial& b) {
  AddOrSubtract(result, a, b, false);
}

void PolySub(Polynomial& result, const Polynomial& a, const Polynomial& b) {
  AddOrSubtract(result, a, b, true);
}

Refusal PolyMul(Polynomial& result,
                const Polynomial& a,
                const Polynomial& b,
                StopCheck& stop,
                int threads) {
  // An empty operand skips the range check, the dense path and the loops, so result becomes the
  // freshly initialised product.
  bool operands = !PolyIsEmpty(a) && !PolyIsEmpty(b);
  // Terms ascend by order, so the two end sums bound all the others: orders -3..5 times 2..4 give
  // -1..9.
  if (operands && (!OrderInRange(a.first->order + b.first->order) ||
                   !OrderInRange(a.last->order + b.last->order))) {
    return Refusal::OrderOutOfRange;
  }
  if (operands && DenseProductPays(a, b)) {
    return DenseProduct(result, a, b, stop, threads);
  }
  Polynomial product;
  PolyInit(product);
  Term* cursor = product.first;
  for (const Term* p = a.first; operands && p != nullptr; p = p->next) {
    for (const Term* q = b.first; q != nullptr; q = q->next) {
      // Asked once per pair of terms, so a long product can be stopped midway with result still
      // untouched.
      if (stop.Requested()) {
        PolyFree(product);
        return Refusal::Stopped;
      }
      PolyAddTermNear(product, ComplexMul(p->coef, q->coef), p->order + q->order, cursor);
    }
  }
  PolyPrune(product);
  result = std::move(product);
  return Refusal::None;
}

// An empty source returns early and leaves result as it was, unlike PolyMul.
void PolyScale(Polynomial& result, const Polynomial& source, Complex c) {
  if (PolyIsEmpty(source)) {
    return;
  }
  Polynomial scaled;
  PolyInit(scaled);
  Term* cursor = scaled.first;
  for (const Term* t = source.first; t != nullptr; t = t->next) {
    PolyAddTermNear(scaled, ComplexMul(c, t->coef), t->order, cursor);
  }
  result = std::move(scaled);
}

// k may be negative; as in PolyMul, checking the two end orders covers those between.
Refusal PolyShift(Polynomial& result, const Polynomial& source, int k) {
  if (PolyIsEmpty(source)) {
    return Refusal::None;
  }
  if (!OrderInRange(source.first->order + k) || !OrderInRange(source.last->order + k)) {
    return Refusal::OrderOutOfRange;
  }
  Polynomial shifted;
  PolyInit(shifted);
  PolyAddTerm(shifted, source.first->coef, source.first->order + k);
  // Drop the placeholder unless the shifted term merged into it at order 0.
  if (shifted.first != shifted.last) {
    // The placeholder has order 0 and coefficient 0, so its end depends on the sign of the shifted
    // order: a first term moved from 2 to 5 follows it, one moved from 2 to -3 precedes it.
    PolyRemoveTerm(shifted, ComplexAbs(shifted.first->coef) == 0 ? shifted.first : shifted.last);
  }
  // Taken only after the removal, when a single term is left, so the cursor cannot point at the
  // removed one.
  Term* cursor = shifted.last;
  for (const Term* t = source.first->next; t != nullptr; t = t->next) {
    PolyAddTermNear(shifted, t->coef, t->order + k, cursor);
  }
  result = std::move(shifted);
  return Refusal::None;
}
