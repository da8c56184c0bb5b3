/*
 * Term lists for the engine tests: build a polynomial from literal terms
 * (linked as given, no merging or cleaning), read one back as a vector,
 * check its links, and print it in failure messages.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "engine/polynomial.h"

struct TermSpec {
  long double re;
  long double im;
  int order;
  bool operator==(const TermSpec&) const = default;
};

inline std::string ComplexText(Complex c) {
  char text[96];
  std::snprintf(text, sizeof text, "(%.21Lg, %.21Lg)", c.re, c.im);
  return text;
}

// Equal values part by part (so -0 equals +0).
inline ::testing::AssertionResult ComplexEq(Complex actual, Complex expected) {
  if (actual.re == expected.re && actual.im == expected.im) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure()
         << ComplexText(actual) << " is not " << ComplexText(expected);
}

inline void PrintTo(const TermSpec& t, std::ostream* os) {
  *os << ComplexText({t.re, t.im}) << " at " << t.order;
}

// Terms linked in the order given (ascending by contract); empty list: empty polynomial.
inline Polynomial MakePoly(const std::vector<TermSpec>& terms, unsigned char letter = 0xE0) {
  Polynomial p;
  p.letter = letter;
  for (const TermSpec& s : terms) {
    PolyAppendTerm(p, {s.re, s.im}, static_cast<int16_t>(s.order));
  }
  return p;
}

inline std::vector<TermSpec> Terms(const Polynomial& p) {
  std::vector<TermSpec> terms;
  for (const Term* t = p.first; t != nullptr; t = t->next) {
    terms.push_back({t->coef.re, t->coef.im, t->order});
  }
  return terms;
}

inline std::string Describe(const Polynomial& p) {
  if (p.first == nullptr) {
    return "<empty>";
  }
  std::string text;
  for (const Term* t = p.first; t != nullptr; t = t->next) {
    text += ComplexText(t->coef) + "x^" + std::to_string(t->order) + " ";
  }
  return text;
}

// The list invariants: mirrored links, strictly ascending orders, proper ends.
inline ::testing::AssertionResult LinksAreSound(const Polynomial& p) {
  if (p.first == nullptr || p.last == nullptr) {
    return p.first == p.last ? ::testing::AssertionSuccess()
                             : ::testing::AssertionFailure() << "one end is none";
  }
  if (p.first->prev != nullptr || p.last->next != nullptr) {
    return ::testing::AssertionFailure() << "open ends in " << Describe(p);
  }
  const Term* t = p.first;
  for (; t->next != nullptr; t = t->next) {
    if (t->next->prev != t || t->next->order <= t->order) {
      return ::testing::AssertionFailure()
             << "broken at order " << t->order << " in " << Describe(p);
    }
  }
  if (t != p.last) {
    return ::testing::AssertionFailure() << "last is not the end in " << Describe(p);
  }
  return ::testing::AssertionSuccess();
}
