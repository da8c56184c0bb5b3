/*
 * roots_corpus: the root finder over a corpus, for comparison with other
 * root finders on the same polynomials.
 *
 * Reads one polynomial per line on standard input:
 *   id degree re0 im0 re1 im1 ... (degree + 1 coefficients, order 0 first)
 * and writes one line per polynomial on standard output:
 *   id re im re im ... t_us=T base_us=B
 * the roots in the order found, cleaned as "Polynomial to Roots" stores them,
 * with 21 significant digits, T the median time per solve in microseconds
 * over five rounds of at least 300 us each, and B the same for the baseline
 * (the same steps written in one file, roots_baseline.cpp), whose roots must
 * agree bit for bit ("MISMATCH" otherwise). A search that fails gives
 * "id ERROR code=K" (K the root finder's code); a degree above 11 gives
 * "id ERROR degree>11" and an unreadable line "id ERROR input". At the end,
 * on standard error, the medians per degree of T, B and T / B.
 */
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "bench/roots_baseline.h"
#include "engine/root_finder.h"

namespace {

constexpr int kRounds = 5;
constexpr double kMinRoundMicroseconds = 300;

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// Times per degree, for the summary.
std::map<int, std::vector<double>> engineTimes;
std::map<int, std::vector<double>> baselineTimes;

struct Solve {
  RootFinderError code;
  int count;
  Complex roots[MaxRoots];
};

using Finder = RootFinderError (*)(int,
                                   Complex[MaxCoefficients],
                                   Complex,
                                   long double,
                                   int,
                                   Complex[MaxRoots],
                                   int&);

Solve SolveOnce(Finder find, int degree, const Complex given[MaxCoefficients]) {
  Complex coefficients[MaxCoefficients];
  std::copy(given, given + MaxCoefficients, coefficients);
  Solve solve{};
  solve.code = find(degree, coefficients, RootSearchStart, RootTolerance, RootMaxIterations,
                    solve.roots, solve.count);
  return solve;
}

double MedianMicroseconds(Finder find, int degree, const Complex given[MaxCoefficients]) {
  using Clock = std::chrono::steady_clock;
  std::vector<double> perSolve;
  for (int round = 0; round < kRounds; ++round) {
    long solves = 0;
    double elapsed = 0;
    Clock::time_point start = Clock::now();
    while (elapsed < kMinRoundMicroseconds) {
      volatile int sink = SolveOnce(find, degree, given).count;
      (void)sink;
      ++solves;
      elapsed = std::chrono::duration<double, std::micro>(Clock::now() - start).count();
    }
    perSolve.push_back(elapsed / solves);
  }
  return Median(perSolve);
}

bool SameBits(const Solve& a, const Solve& b) {
  if (a.code != b.code || a.count != b.count) {
    return false;
  }
  for (int i = 0; i < a.count; ++i) {
    if (std::memcmp(&a.roots[i].re, &b.roots[i].re, 10) != 0 ||
        std::memcmp(&a.roots[i].im, &b.roots[i].im, 10) != 0) {
      return false;
    }
  }
  return true;
}

bool ReadReal(std::istringstream& in, long double& value) {
  std::string token;
  if (!(in >> token)) {
    return false;
  }
  char* end = nullptr;
  value = std::strtold(token.c_str(), &end);
  return end != token.c_str() && *end == '\0';
}

// Parses "degree re0 im0 ..."; false on a malformed line.
bool ReadPolynomial(std::istringstream& in, int& degree, Complex coefficients[MaxCoefficients]) {
  if (!(in >> degree) || degree < 0) {
    return false;
  }
  for (int k = 0; k <= degree; ++k) {
    Complex c;
    if (!ReadReal(in, c.re) || !ReadReal(in, c.im)) {
      return false;
    }
    if (k < MaxCoefficients) {
      coefficients[k] = c;
    }
  }
  std::string rest;
  return !(in >> rest);
}

void SolveLine(const std::string& line) {
  std::istringstream in(line);
  std::string id;
  if (!(in >> id)) {
    return;  // blank line
  }
  int degree = 0;
  Complex coefficients[MaxCoefficients] = {};
  if (!ReadPolynomial(in, degree, coefficients)) {
    std::printf("%s ERROR input\n", id.c_str());
    return;
  }
  if (degree >= MaxCoefficients) {
    std::printf("%s ERROR degree>11\n", id.c_str());
    return;
  }
  Solve solve = SolveOnce(FindRoots, degree, coefficients);
  if (!SameBits(solve, SolveOnce(BaselineFindRoots, degree, coefficients))) {
    std::printf("%s MISMATCH with the baseline\n", id.c_str());
  }
  if (solve.code != RootsFound) {
    std::printf("%s ERROR code=%d\n", id.c_str(), static_cast<int>(solve.code));
    return;
  }
  std::printf("%s", id.c_str());
  for (int i = 0; i < solve.count; ++i) {
    CleanComplex(solve.roots[i]);
    std::printf(" %.21Le %.21Le", solve.roots[i].re, solve.roots[i].im);
  }
  double engine = MedianMicroseconds(FindRoots, degree, coefficients);
  double baseline = MedianMicroseconds(BaselineFindRoots, degree, coefficients);
  engineTimes[degree].push_back(engine);
  baselineTimes[degree].push_back(baseline);
  std::printf(" t_us=%.3f base_us=%.3f\n", engine, baseline);
}

void PrintSummary() {
  std::vector<double> allEngine;
  std::vector<double> allBaseline;
  for (const auto& [degree, times] : engineTimes) {
    double engine = Median(times);
    double baseline = Median(baselineTimes[degree]);
    std::fprintf(stderr, "degree %2d: engine %8.3f us  baseline %8.3f us  ratio %.3f\n", degree,
                 engine, baseline, engine / baseline);
    allEngine.insert(allEngine.end(), times.begin(), times.end());
    allBaseline.insert(allBaseline.end(), baselineTimes[degree].begin(),
                       baselineTimes[degree].end());
  }
  if (!allEngine.empty()) {
    std::fprintf(stderr, "all:       engine %8.3f us  baseline %8.3f us  ratio %.3f\n",
                 Median(allEngine), Median(allBaseline), Median(allEngine) / Median(allBaseline));
  }
}

}  // namespace

int main() {
  std::string line;
  while (std::getline(std::cin, line)) {
    SolveLine(line);
    std::fflush(stdout);
  }
  PrintSummary();
  return 0;
}
