/*
 * Engine timings: the root finder on random complex polynomials, products
 * of long term lists, series division and evaluation with negative orders.
 * The long cases give their term operations per second (term_ops: products
 * formed, or division steps times divisor terms) beside the rate of a plain
 * loop of x87 complex multiply-adds with PolyAddTerm's cleaning.
 *
 * Built against a tree without the thread count, the same cases run on its
 * single-threaded operations (the "all cores" cases then measure one).
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "engine/arithmetic.h"
#include "engine/division.h"
#include "engine/evaluate.h"
#include "engine/polynomial_to_roots.h"
#include "engine/root_finder.h"
#include "engine/root_set.h"
#include "engine/stop_check.h"
#if __has_include("engine/work_threads.h")
#include "engine/work_threads.h"
#define OLVAR_THREADS(n) , (n)
#define OLVAR_DIVISION_THREADS(n) , nullptr, (n)
#else
#define OLVAR_THREADS(n)
#define OLVAR_DIVISION_THREADS(n)
int MachineThreads() {
  return 1;
}
#endif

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
  StopCheck never;
  for (auto _ : state) {
    RootSetHandle roots;
    benchmark::DoNotOptimize(PolynomialToRoots(p, roots, never));
    if (roots == nullptr || roots->count != degree) {
      state.SkipWithError("root search failed");
    }
    roots.reset();
  }
  PolyFree(p);
}
BENCHMARK(BM_PolynomialToRoots)->Arg(5)->Arg(11)->Unit(benchmark::kMicrosecond);

// Arguments: terms of each operand, threads (0: all the machine's).
void BM_PolyMul(benchmark::State& state) {
  int terms = static_cast<int>(state.range(0));
  int threads = state.range(1) == 0 ? MachineThreads() : static_cast<int>(state.range(1));
  // Orders centred on 0, so that 32,766 terms give orders inside the range.
  Polynomial a = RandomPolynomial(terms, -terms / 2, 1, 1);
  Polynomial b = RandomPolynomial(terms, -terms / 2, 1, 2);
  Polynomial product;
  StopCheck never;
  for (auto _ : state) {
    benchmark::DoNotOptimize(PolyMul(product, a, b, never OLVAR_THREADS(threads)));
  }
  static_cast<void>(threads);
  state.counters["term_ops"] = benchmark::Counter(static_cast<double>(terms) * terms,
                                                  benchmark::Counter::kIsIterationInvariantRate);
  PolyFree(product);
  PolyFree(a);
  PolyFree(b);
}
BENCHMARK(BM_PolyMul)
    ->Args({100, 1})
    ->Args({1000, 1})
    ->Args({1000, 0})
    ->Args({8000, 1})
    ->Args({8000, 0})
    ->Args({32766, 1})
    ->Args({32766, 0})
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

// The yardstick: sum := CleanComplex(sum + x[i] * y[n - i]) over two arrays,
// as one coefficient of a product is summed.
void BM_X87MultiplyAdd(benchmark::State& state) {
  constexpr int kTerms = 32766;
  std::mt19937 random(7);
  std::vector<Complex> x(kTerms);
  std::vector<Complex> y(kTerms);
  for (int i = 0; i < kTerms; ++i) {
    x[i] = RandomComplex(random);
    y[i] = RandomComplex(random);
  }
  for (auto _ : state) {
    Complex sum = {0, 0};
    for (int i = 0; i < kTerms; ++i) {
      sum = ComplexAdd(sum, ComplexMul(x[i], y[kTerms - 1 - i]));
      CleanComplex(sum);
    }
    benchmark::DoNotOptimize(sum);
  }
  state.counters["term_ops"] =
      benchmark::Counter(kTerms, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_X87MultiplyAdd)->Unit(benchmark::kMicrosecond);

// PolyDiv(a / b) to the order given by the argument.
void TimeDivision(benchmark::State& state, const Polynomial& a, const Polynomial& b) {
  int n = static_cast<int>(state.range(0));
  Polynomial quotient;
  StopCheck never;
  for (auto _ : state) {
    benchmark::DoNotOptimize(PolyDiv(quotient, a, b, n, never));
  }
}

// The stop check's calls: one per kStopCheckWork work units, or per step of
// a division whose divisor has more terms than that.
long CheckCalls = 0;

bool CountUnits() {
  ++CheckCalls;
  return false;
}

// a / b for a random b of `terms` terms at orders 0 .., to order n, its
// pivot made `pivot` unless that is 0; term_ops: division steps times
// divisor terms, as the stop check counts them.
void TimeLongDivision(benchmark::State& state,
                      const Polynomial& a,
                      int terms,
                      int n,
                      int threads,
                      long double pivot = 0) {
  Polynomial b = RandomPolynomial(terms, 0, 1, 12);
  if (pivot != 0) {
    (n > 0 ? b.first : b.last)->coef = {pivot, 0};
  }
  Polynomial quotient;
  StopCheck counting(CountUnits);
  CheckCalls = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(PolyDiv(quotient, a, b, n, counting OLVAR_DIVISION_THREADS(threads)));
  }
  static_cast<void>(threads);
  state.counters["quotient_terms"] = static_cast<double>(TermCount(quotient));
  state.counters["term_ops"] =
      benchmark::Counter(static_cast<double>(CheckCalls) * std::max(kStopCheckWork, terms),
                         benchmark::Counter::kIsRate);
}

// Arguments: divisor terms, the sign of the order (the order is 2 * terms),
// threads (0: all the machine's).
void BM_PolyDivDivisor(benchmark::State& state) {
  int terms = static_cast<int>(state.range(0));
  Polynomial one;
  PolyInit(one);
  PolyAddTerm(one, {1, 0}, 0);
  TimeLongDivision(state, one, terms, static_cast<int>(state.range(1)) * 2 * terms,
                   static_cast<int>(state.range(2)));
}
BENCHMARK(BM_PolyDivDivisor)
    ->Args({100, 1, 1})
    ->Args({100, -1, 1})
    ->Args({1000, 1, 1})
    ->Args({1000, -1, 1})
    ->Args({1000, 1, 0})
    ->Args({1000, -1, 0})
    ->Args({4096, 1, 1})
    ->Args({4096, -1, 1})
    ->Args({4096, 1, 0})
    ->Args({4096, -1, 0})
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

// A random 32,766-term dividend by a random 16,384-term divisor down to
// order -32,000, the divisor's pivot 1e5 so that the quotient stays finite
// and each order takes one step.
void BM_PolyDivHalfLength(benchmark::State& state) {
  Polynomial a = RandomPolynomial(32766, 0, 1, 11);
  TimeLongDivision(state, a, 16384, -32000, static_cast<int>(state.range(0)), 1e5L);
}
BENCHMARK(BM_PolyDivHalfLength)
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

void BM_PolyDiv(benchmark::State& state) {
  Polynomial a = RandomPolynomial(10, 0, 1, 3);
  RootSetHandle divisorRoots;
  divisorRoots = std::make_unique<RootSet>();
  RootSetAdd(divisorRoots.get(), {2, 0});
  RootSetAdd(divisorRoots.get(), {-3, 0});
  RootSetAdd(divisorRoots.get(), {0, 2.5});
  Polynomial b;
  StopCheck never;
  static_cast<void>(RootsToPolynomial(divisorRoots.get(), b, never));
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
  StopCheck never;
  static_cast<void>(PolyDiv(a, power, divisor, -32768, never));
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

// Roots to Polynomial of `degree` random roots.
void BM_RootsToPolynomial(benchmark::State& state) {
  int degree = static_cast<int>(state.range(0));
  std::mt19937 random(3);
  RootSetHandle roots = std::make_unique<RootSet>();
  for (int i = 0; i < degree; ++i) {
    RootSetAdd(roots.get(), RandomComplex(random));
  }
  StopCheck never;
  for (auto _ : state) {
    Polynomial p;
    benchmark::DoNotOptimize(RootsToPolynomial(roots.get(), p, never));
  }
}
BENCHMARK(BM_RootsToPolynomial)->Arg(1000)->Unit(benchmark::kMillisecond);

// A plot's 501 evaluations of a polynomial of `terms` terms from order
// -terms / 2, on a circle of radius 0.99.
void BM_PolyEvaluatePlot(benchmark::State& state) {
  int terms = static_cast<int>(state.range(0));
  Polynomial p = RandomPolynomial(terms, -terms / 2, 1, 8);
  for (auto _ : state) {
    for (int i = 0; i < 501; ++i) {
      long double angle = 6.283185307179586L * i / 501;
      Complex value;
      PolyEvaluate(value, p, {0.99L * std::cos(angle), 0.99L * std::sin(angle)});
      benchmark::DoNotOptimize(value);
    }
  }
  state.counters["term_ops"] =
      benchmark::Counter(501.0 * terms, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_PolyEvaluatePlot)->Arg(1001)->Arg(32766)->Unit(benchmark::kMillisecond);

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
