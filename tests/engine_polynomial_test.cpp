// The term list: insertion with cleaned and uncleaned merges, removal,
// pruning to the zero polynomial, copies with their placeholder.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "engine/polynomial.h"
#include "support/term_list.h"

namespace {

using Terms_ = std::vector<TermSpec>;

// The letter is set to 'x' first so that the check on 0xE0 proves PolyInit overwrites it, rather
// than passing on a value already there.
TEST(PolynomialTest, InitMakesTheZeroPolynomialWithAlpha) {
  Polynomial p;
  p.letter = 'x';
  PolyInit(p);
  EXPECT_EQ(Terms(p), (Terms_{{0, 0, 0}}));
  EXPECT_EQ(p.letter, 0xE0);
}

// A freed polynomial has no terms at all, unlike the zero polynomial, which holds one term of
// coefficient 0 and order 0.
TEST(PolynomialTest, FreeEmptiesAndKeepsTheLetter) {
  Polynomial p = MakePoly({{1, 0, -3}, {2, 0, 4}}, 'z');
  PolyFree(p);
  EXPECT_EQ(p.first, nullptr);
  EXPECT_EQ(p.last, nullptr);
  EXPECT_EQ(p.letter, 'z');
}

// Each expected list contains an order 0 term even when nothing was added there, because PolyInit
// supplies it before the first add.
struct AddCase {
  std::vector<TermSpec> adds;  // applied in turn to the zero polynomial
  std::vector<TermSpec> expected;
};

TEST(PolynomialTest, AddTermInsertsMergesAndCleans) {
  // Orders 5, 1, -4, 2, 9 come out ascending around the initial 0. Cleaning shows in 1.5 +
  // 1.4999999999999999: at order 2 the sum becomes 3, at order 0, the first term, it stays
  // 2.9999999999999999. In the last case order -1 has become the first term, so there the 1e-16
  // survives the merge.
  const AddCase cases[] = {
      {{{2, 0, 3}}, {{0, 0, 0}, {2, 0, 3}}},
      {{{2, 0, -2}}, {{2, 0, -2}, {0, 0, 0}}},
      {{{1, 0, 5}, {2, 0, 1}, {3, 0, -4}, {4, 0, 2}, {5, 0, 9}},
       {{3, 0, -4}, {0, 0, 0}, {2, 0, 1}, {4, 0, 2}, {1, 0, 5}, {5, 0, 9}}},
      // A merge into a later term is cleaned, into the first term it is not.
      {{{1.5L, 0, 2}, {1.4999999999999999L, 0, 2}}, {{0, 0, 0}, {3, 0, 2}}},
      {{{1.5L, 0, 0}, {1.4999999999999999L, 0, 0}}, {{2.9999999999999999L, 0, 0}}},
      // New terms are cleaned.
      {{{1e-16L, 2.0000000000000001L, 4}}, {{0, 0, 0}, {0, 2, 4}}},
      {{{1, 0, -1}, {1e-16L, 0, -1}}, {{1e-16L + 1, 0, -1}, {0, 0, 0}}},
  };
  for (const AddCase& c : cases) {
    Polynomial p;
    PolyInit(p);
    for (const TermSpec& t : c.adds) {
      PolyAddTerm(p, {t.re, t.im}, static_cast<int16_t>(t.order));
    }
    EXPECT_EQ(Terms(p), c.expected) << Describe(p);
    EXPECT_TRUE(LinksAreSound(p));
    PolyFree(p);
  }
}

// The node is updated in place, so a pointer held to it stays valid: 2 + (1 + i) gives 3 + i at
// order 3.
TEST(PolynomialTest, MergeIntoMiddleTermChangesNoLinks) {
  Polynomial p = MakePoly({{1, 0, 0}, {2, 0, 3}, {4, 0, 7}});
  Term* middle = p.first->next;
  PolyAddTerm(p, {1, 1}, 3);
  EXPECT_EQ(p.first->next, middle);
  EXPECT_EQ(p.last->prev, middle);
  EXPECT_EQ(Terms(p), (Terms_{{1, 0, 0}, {3, 1, 3}, {4, 0, 7}}));
}

// The removals run on one shrinking list: an inner term (order 4), then the last, then the first,
// so each end pointer has to move once.
TEST(PolynomialTest, RemoveTermFromEachPlace) {
  Polynomial p = MakePoly({{1, 0, -2}, {2, 0, 0}, {3, 0, 4}, {5, 0, 6}});
  PolyRemoveTerm(p, p.first->next->next);
  EXPECT_EQ(Terms(p), (Terms_{{1, 0, -2}, {2, 0, 0}, {5, 0, 6}}));
  PolyRemoveTerm(p, p.last);
  EXPECT_EQ(Terms(p), (Terms_{{1, 0, -2}, {2, 0, 0}}));
  PolyRemoveTerm(p, p.first);
  EXPECT_EQ(Terms(p), (Terms_{{2, 0, 0}}));
  EXPECT_TRUE(LinksAreSound(p));

  // Both lists have a term of order 2, so a removal that matched by order instead of by node would
  // shorten one of them.
  Polynomial other = MakePoly({{9, 0, 1}, {9, 0, 2}, {9, 0, 3}});
  Polynomial three = MakePoly({{1, 0, 1}, {1, 0, 2}, {1, 0, 3}});
  PolyRemoveTerm(three, other.first->next);  // not in three: left alone
  EXPECT_EQ(Terms(three).size(), 3u);
  EXPECT_EQ(Terms(other).size(), 3u);
}

// The node is kept and reset to coefficient 0, order 0, so removal never leaves an empty list.
TEST(PolynomialTest, RemovingTheOnlyTermLeavesTheZeroPolynomial) {
  Polynomial p = MakePoly({{1, 0, 5}});
  Term* only = p.first;
  PolyRemoveTerm(p, only);
  EXPECT_EQ(p.first, only);
  EXPECT_EQ(Terms(p), (Terms_{{0, 0, 0}}));
}

TEST(PolynomialTest, PruneRemovesNegligibleTerms) {
  // The inputs cover every term negligible, a negligible last term, negligible first and inner
  // terms, and no order 0 term to fall back on. The last must still end as order 0, not as -4 or
  // 6.
  Polynomial allTiny = MakePoly({{1e-16L, 0, 0}, {0, 1e-17L, 5}});
  Polynomial tail = MakePoly({{1, 0, 2}, {1e-16L, 0, 5}});
  Polynomial mixed = MakePoly({{0, 0, -3}, {7, 0, 0}, {0, 9e-16L, 1}, {0, 2, 8}});
  Polynomial nonzeroOrder = MakePoly({{1e-20L, 0, -4}, {0, 0, 6}});
  PolyPrune(allTiny);
  PolyPrune(tail);
  PolyPrune(mixed);
  PolyPrune(nonzeroOrder);
  EXPECT_EQ(Terms(allTiny), (Terms_{{0, 0, 0}}));
  EXPECT_EQ(Terms(tail), (Terms_{{1, 0, 2}}));
  // Dropping the tail must also move the last pointer back to the one term left.
  EXPECT_EQ(tail.last, tail.first);
  EXPECT_EQ(Terms(mixed), (Terms_{{7, 0, 0}, {0, 2, 8}}));
  EXPECT_EQ(Terms(nonzeroOrder), (Terms_{{0, 0, 0}}));
  EXPECT_TRUE(LinksAreSound(mixed));
}

TEST(PolynomialTest, CopyAddsThePlaceholderAndCleans) {
  struct CopyCase {
    std::vector<TermSpec> source;
    std::vector<TermSpec> copy;
  };
  const CopyCase cases[] = {
      {{{3, 0, 2}}, {{0, 0, 0}, {3, 0, 2}}},
      {{{1, 0, 0}, {3, 0, 2}}, {{1, 0, 0}, {3, 0, 2}}},
      {{{5, 0, -1}, {6, 0, 1}}, {{5, 0, -1}, {0, 0, 0}, {6, 0, 1}}},
      // Order 0 merges into the placeholder uncleaned; other terms are cleaned.
      {{{2.9999999999999999L, 0, 0}, {2.9999999999999999L, 0, 1}},
       {{2.9999999999999999L, 0, 0}, {3, 0, 1}}},
  };
  for (const CopyCase& c : cases) {
    Polynomial source = MakePoly(c.source);
    source.letter = 'q';
    Polynomial copy;
    PolyCopy(copy, source);
    EXPECT_EQ(Terms(copy), c.copy) << Describe(source);
    EXPECT_EQ(copy.letter, 'q');
    EXPECT_TRUE(LinksAreSound(copy));
    PolyFree(source);
    PolyFree(copy);
  }
}

// Here the source has no terms, not even a zero one, yet the copy gets its placeholder.
TEST(PolynomialTest, CopyOfEmptyIsTheZeroPolynomialWithItsLetter) {
  Polynomial empty;
  empty.letter = 'w';
  Polynomial copy;
  PolyCopy(copy, empty);
  EXPECT_EQ(Terms(copy), (Terms_{{0, 0, 0}}));
  EXPECT_EQ(copy.letter, 'w');
}

// Terms ascend by order, so the largest absolute order sits at one end: the first for -7..3, the
// last for -2..30.
TEST(PolynomialTest, MaxAbsOrderReadsTheEnds) {
  Polynomial p = MakePoly({{1, 0, -7}, {1, 0, 3}});
  Polynomial q = MakePoly({{1, 0, -2}, {1, 0, 30}});
  // The lowest int16_t; its absolute value, 32768, does not fit that type, so the result must be
  // wider.
  Polynomial lowest = MakePoly({{1, 0, -32768}});
  Polynomial empty;
  EXPECT_EQ(PolyMaxAbsOrder(p), 7);
  EXPECT_EQ(PolyMaxAbsOrder(q), 30);
  EXPECT_EQ(PolyMaxAbsOrder(lowest), 32768);
  EXPECT_EQ(PolyMaxAbsOrder(empty), 0);
}

// Seeking the place from the previous insertion must build exactly the list
// that seeking from the first term builds, merges and cleaning included.
TEST(PolynomialTest, AddTermNearBuildsTheSameListAsAddTerm) {
  std::mt19937 random(1234);
  // Only 13 orders for 30 insertions, with order 0 present from the start: at least 18 of them are
  // merges.
  std::uniform_int_distribution<int> order(-6, 6);
  std::uniform_int_distribution<int> value(-3, 3);
  for (int round = 0; round < 50; ++round) {
    Polynomial plain;
    Polynomial near;
    PolyInit(plain);
    PolyInit(near);
    // The cursor must point into the list it serves, so it is set anew each round after the old
    // nodes are freed.
    Term* cursor = near.first;
    for (int i = 0; i < 30; ++i) {
      // The 1e-17 part gives cleaning something to remove; c is computed once so that both lists
      // receive the same value.
      Complex c{value(random) + 1e-17L * value(random), 0.5L * value(random)};
      int16_t k = static_cast<int16_t>(order(random));
      PolyAddTerm(plain, c, k);
      PolyAddTermNear(near, c, k, cursor);
    }
    EXPECT_EQ(Terms(near), Terms(plain)) << Describe(plain);
    EXPECT_TRUE(LinksAreSound(near));
    PolyFree(plain);
    PolyFree(near);
  }
}

}  // namespace
