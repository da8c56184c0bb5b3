/*
 * Engine timings: the root finder on random complex polynomials, products
 * of long term lists, series division and evaluation with negative orders.
 */
#include <benchmark/benchmark.h>

#include <random>

#include "engine/arithmetic.h"
#include "engine/division.h"
#include "engine/evaluate.h"
#include "engine/polynomial_to_roots.h"
#include "engine/root_finder.h"
#include "engine/root_set.h"

namespace {

Complex RandomComplex(std::mt19937& random) {
  std::uniform_real_distribution<double> part(-1, 1);
  return {part(random), part(random)};
}

int TermCount(const Polynomial& p) {
  int count = 0;
  for (const Term* t = p.first; t != nullptr; t = t->next) {
    ++count;
  }
  return count;
}

// Terms at orders from, from + step, ... with random coefficients.
Polynomial RandomPolynomial(int terms, int from, int step, unsigned seed) {
  std::mt19937 random(seed);
  Polynomial p;
  PolyInit(p);
  for (int i = 0; i < terms; ++i) {
    PolyAddTerm(p, RandomComplex(random), static_cast<int16_t>(from + i * step));
  }
  return p;
}

void BM_PolynomialToRoots(benchmark::State& state) {
  int degree = static_cast<int>(state.range(0));
  Polynomial p = RandomPolynomial(degree + 1, 0, 1, 5 + degree);
  for (auto _ : state) {
    RootSetHandle roots;
    benchmark::DoNotOptimize(PolynomialToRoots(p, roots));
    if (roots == nullptr || roots->count != degree) {
      state.SkipWithError("root search failed");
    }
    roots.reset();
  }
  PolyFree(p);
}
BENCHMARK(BM_PolynomialToRoots)->Arg(5)->Arg(11)->Unit(benchmark::kMicrosecond);

void BM_PolyMul(benchmark::State& state) {
  int terms = static_cast<int>(state.range(0));
  Polynomial a = RandomPolynomial(terms, 0, 1, 1);
  Polynomial b = RandomPolynomial(terms, 0, 1, 2);
  Polynomial product;
  for (auto _ : state) {
    benchmark::DoNotOptimize(PolyMul(product, a, b));
  }
  PolyFree(product);
  PolyFree(a);
  PolyFree(b);
}
BENCHMARK(BM_PolyMul)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

// PolyDiv(a / b) to the order given by the argument.
void TimeDivision(benchmark::State& state, const Polynomial& a, const Polynomial& b) {
  int n = static_cast<int>(state.range(0));
  Polynomial quotient;
  for (auto _ : state) {
    benchmark::DoNotOptimize(PolyDiv(quotient, a, b, n));
  }
}

void BM_PolyDiv(benchmark::State& state) {
  Polynomial a = RandomPolynomial(10, 0, 1, 3);
  RootSetHandle divisorRoots;
  divisorRoots = std::make_unique<RootSet>();
  RootSetAdd(divisorRoots.get(), {2, 0});
  RootSetAdd(divisorRoots.get(), {-3, 0});
  RootSetAdd(divisorRoots.get(), {0, 2.5});
  Polynomial b;
  static_cast<void>(RootsToPolynomial(divisorRoots.get(), b));
  divisorRoots.reset();
  TimeDivision(state, a, b);
}
BENCHMARK(BM_PolyDiv)->Arg(200)->Arg(-200)->Unit(benchmark::kMicrosecond);

// 1 / (1 - x) up to order n: a rising quotient of n + 1 terms, all of them 1.
void BM_PolyDivLongQuotient(benchmark::State& state) {
  Polynomial a;
  PolyInit(a);
  PolyAddTerm(a, {1, 0}, 0);
  Polynomial b;
  PolyInit(b);
  PolyAddTerm(b, {1, 0}, 0);
  PolyAddTerm(b, {-1, 0}, 1);
  TimeDivision(state, a, b);
}
BENCHMARK(BM_PolyDivLongQuotient)->Arg(1000)->Arg(30000)->Unit(benchmark::kMillisecond);

Polynomial Binomial(int16_t low, int16_t high) {
  Polynomial p;
  PolyInit(p);
  PolyAddTerm(p, {1, 0}, low);
  PolyAddTerm(p, {1, 0}, high);
  return p;
}

// x^32767 / (1 + x) down to order -32768 (65,535 terms), divided by 1 + x
// again up to order n (n > 0) or down to it (n < 0).
void BM_PolyDivLongDividend(benchmark::State& state) {
  Polynomial power;
  PolyInit(power);
  PolyAddTerm(power, {1, 0}, 32767);
  PolyPrune(power);
  Polynomial divisor = Binomial(0, 1);
  Polynomial a;
  static_cast<void>(PolyDiv(a, power, divisor, -32768));
  PolyFree(power);
  state.counters["dividend_terms"] = static_cast<double>(TermCount(a));
  TimeDivision(state, a, divisor);
}
BENCHMARK(BM_PolyDivLongDividend)->Arg(5)->Arg(-5)->Unit(benchmark::kMillisecond);

// 65,536 terms at every order, those at odd orders negligible: each one
// stands behind all the terms kept before it.
void BM_PolyPrune(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    Polynomial p;
    PolyInit(p);
    Term* cursor = p.first;
    for (int k = MinOrder; k <= MaxOrder; ++k) {
      PolyAddTermNear(p, {k % 2 == 0 ? 1.0L : 1e-16L, 0}, static_cast<int16_t>(k), cursor);
    }
    state.ResumeTiming();
    PolyPrune(p);
    state.PauseTiming();
    PolyFree(p);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_PolyPrune)->Unit(benchmark::kMillisecond);

void BM_PolyEvaluate(benchmark::State& state) {
  // 50 terms at orders -50, -48, ..., 48: both sides, gaps of 2.
  Polynomial p = RandomPolynomial(50, -50, 2, 4);
  Complex z = {0.9L, 0.4L};
  Complex value;
  for (auto _ : state) {
    PolyEvaluate(value, p, z);
    benchmark::DoNotOptimize(value);
  }
  PolyFree(p);
}
BENCHMARK(BM_PolyEvaluate)->Unit(benchmark::kNanosecond);

}  // namespace
