/*
 * roots_corpus: the root finder over a corpus, for comparison with other
 * root finders on the same polynomials.
 *
 * Reads one polynomial per line on standard input:
 *   id degree re0 im0 re1 im1 ... (degree + 1 coefficients, order 0 first)
 * and writes one line per polynomial on standard output, for FindRoots and,
 * above degree 11, the check of the set found (root_check.h):
 *   id re im re im ... t_us=T base_us=B
 * the roots in the order found, cleaned as "Polynomial to Roots" stores them,
 * with 21 significant digits, T the median time per solve in microseconds
 * over five rounds of at least 300 us each, and B the same for the baseline
 * (the same steps written in one file, roots_baseline.cpp), whose roots must
 * agree bit for bit ("MISMATCH" otherwise). A search that fails gives
 * "id ERROR code=K" (K the number of the root finder's Refusal); a degree above the limit
 * gives "id ERROR degree>N" and an unreadable line "id ERROR input". At the
 * end, on standard error, the medians per degree of T, B and T / B.
 *
 * Options: --max-degree N (default 11) takes degrees up to N, as the program
 * does with that option; the baseline, written for degree 11 at most, is
 * timed and compared up to 11 only. --reference FILE reads lines
 * "id re im re im ..." (the roots at high precision, make_roots_corpus.py
 * --high) and adds, per degree band, the median and worst relative error of
 * the roots found, each reference root matched to the nearest root not yet
 * matched, the refusals by code and by kind (the id's letter), and the
 * median time.
 */
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "bench/roots_baseline.h"
#include "engine/polynomial_to_roots.h"
#include "engine/root_check.h"
#include "engine/root_finder.h"
#include "engine/stop_check.h"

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

int maxDegree = DefaultMaxDegree;

struct Solve {
  Refusal code;
  int count;
  std::vector<Complex> roots;
};

using Finder = Refusal (*)(int, Complex[], Complex, long double, int, Complex[], int&);

// The baseline's arrays are of the default limit's size.
Refusal Baseline(int n,
                 Complex coefficients[],
                 Complex start,
                 long double tol,
                 int maxIterations,
                 Complex roots[],
                 int& count) {
  Complex a[MaxCoefficients] = {};
  std::copy(coefficients, coefficients + n + 1, a);
  Complex found[DefaultMaxDegree];
  Refusal code = BaselineFindRoots(n, a, start, tol, maxIterations, found, count);
  std::copy(found, found + count, roots);
  return code;
}

// FindRoots and, above degree 11, the check that "Polynomial to Roots" makes
// before it stores a set: what the command pays.
Refusal FindAndCheck(int n,
                     Complex coefficients[],
                     Complex start,
                     long double tol,
                     int maxIterations,
                     Complex roots[],
                     int& count) {
  const std::vector<Complex> given(coefficients, coefficients + n + 1);
  StopCheck never;
  Refusal code = FindRoots(n, coefficients, start, tol, maxIterations, roots, count, never);
  if (code == Refusal::None && n > DefaultMaxDegree) {
    code = CheckFoundRoots(n, given.data(), roots, count, never);
  }
  return code;
}

Solve SolveOnce(Finder find, int degree, const std::vector<Complex>& given) {
  std::vector<Complex> coefficients = given;
  Solve solve{};
  solve.roots.resize(degree);
  solve.code = find(degree, coefficients.data(), RootSearchStart, RootTolerance, RootMaxIterations,
                    solve.roots.data(), solve.count);
  return solve;
}

double MedianMicroseconds(Finder find, int degree, const std::vector<Complex>& given) {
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
bool ReadPolynomial(std::istringstream& in, int& degree, std::vector<Complex>& coefficients) {
  if (!(in >> degree) || degree < 0) {
    return false;
  }
  for (int k = 0; k <= degree; ++k) {
    Complex c;
    if (!ReadReal(in, c.re) || !ReadReal(in, c.im)) {
      return false;
    }
    coefficients.push_back(c);
  }
  std::string rest;
  return !(in >> rest);
}

// The reference roots by id, and what each polynomial gave.
std::map<std::string, std::vector<Complex>> reference;

struct Outcome {
  int degree;
  char kind;  // the id's first letter
  std::vector<double> errors;
  double microseconds;
  std::string refusal;  // "code=K", empty when found
};
std::vector<Outcome> outcomes;

constexpr std::pair<int, int> kBands[] = {{1, 11},  {12, 16},  {17, 24},   {25, 32},   {33, 48},
                                          {49, 64}, {65, 128}, {129, 256}, {257, 1000}};

// Relative errors of the found roots against the reference, each reference
// root taking the nearest found root not taken yet.
void AddErrors(Outcome& outcome, const std::vector<Complex>& expected, const Solve& solve) {
  std::vector<bool> taken(solve.count, false);
  for (Complex r : expected) {
    long double best = INFINITY;
    int bestIndex = -1;
    for (int i = 0; i < solve.count; ++i) {
      long double d = ComplexAbs(ComplexSub(solve.roots[i], r));
      if (!taken[i] && d < best) {
        best = d;
        bestIndex = i;
      }
    }
    if (bestIndex >= 0) {
      taken[bestIndex] = true;
      long double scale = std::fmax(ComplexAbs(r), 1e-300L);
      outcome.errors.push_back(static_cast<double>(best / scale));
    }
  }
}

void SolveLine(const std::string& line) {
  std::istringstream in(line);
  std::string id;
  if (!(in >> id)) {
    return;  // blank line
  }
  int degree = 0;
  std::vector<Complex> coefficients;
  if (!ReadPolynomial(in, degree, coefficients)) {
    std::printf("%s ERROR input\n", id.c_str());
    return;
  }
  if (degree > maxDegree) {
    std::printf("%s ERROR degree>%d\n", id.c_str(), maxDegree);
    return;
  }
  Outcome& outcome = outcomes.emplace_back(Outcome{degree, id[0], {}, 0, ""});
  Solve solve = SolveOnce(FindAndCheck, degree, coefficients);
  const bool withinDefaultLimit = degree <= DefaultMaxDegree;
  if (withinDefaultLimit && !SameBits(solve, SolveOnce(Baseline, degree, coefficients))) {
    std::printf("%s MISMATCH with the baseline\n", id.c_str());
  }
  if (solve.code != Refusal::None) {
    std::printf("%s ERROR code=%d\n", id.c_str(), static_cast<int>(solve.code));
    outcome.refusal = "code=";
    outcome.refusal += std::to_string(static_cast<int>(solve.code));
    return;
  }
  std::printf("%s", id.c_str());
  for (int i = 0; i < solve.count; ++i) {
    CleanFoundRoot(solve.roots[i], degree);
    std::printf(" %.21Le %.21Le", solve.roots[i].re, solve.roots[i].im);
  }
  if (auto expected = reference.find(id); expected != reference.end()) {
    AddErrors(outcome, expected->second, solve);
  }
  double engine = MedianMicroseconds(FindAndCheck, degree, coefficients);
  outcome.microseconds = engine;
  engineTimes[degree].push_back(engine);
  if (withinDefaultLimit) {
    double baseline = MedianMicroseconds(Baseline, degree, coefficients);
    baselineTimes[degree].push_back(baseline);
    std::printf(" t_us=%.3f base_us=%.3f\n", engine, baseline);
  } else {
    std::printf(" t_us=%.3f\n", engine);
  }
}

// One row of the table: the outcomes that `takes`.
template <typename Takes>
void PrintRow(const std::string& label, Takes takes) {
  int polynomials = 0;
  std::vector<double> errors;
  std::vector<double> times;
  std::map<std::string, int> refusals;
  for (const Outcome& outcome : outcomes) {
    if (!takes(outcome)) {
      continue;
    }
    polynomials++;
    errors.insert(errors.end(), outcome.errors.begin(), outcome.errors.end());
    if (outcome.refusal.empty()) {
      times.push_back(outcome.microseconds);
    } else {
      refusals[outcome.refusal]++;
    }
  }
  if (polynomials == 0) {
    return;
  }
  std::string refused;
  for (const auto& [what, count] : refusals) {
    refused += ' ';
    refused += std::to_string(count);
    refused += "x(";
    refused += what;
    refused += ')';
  }
  double worst = errors.empty() ? 0 : *std::max_element(errors.begin(), errors.end());
  std::fprintf(stderr, "%-8s %5d  %10.3e  %10.3e  %9.1f %s\n", label.c_str(), polynomials,
               errors.empty() ? 0 : Median(errors), worst, times.empty() ? 0 : Median(times),
               refused.empty() ? " none" : refused.c_str());
}

// Per degree band, then per kind over all degrees.
void PrintBands() {
  if (reference.empty()) {
    return;
  }
  std::fprintf(stderr, "band     polys  median_err  worst_err   median_us  refusals\n");
  for (const auto& band : kBands) {
    const int low = band.first;
    const int high = band.second;
    PrintRow(std::to_string(low) + "-" + std::to_string(high),
             [low, high](const Outcome& o) { return o.degree >= low && o.degree <= high; });
  }
  std::set<char> kinds;
  for (const Outcome& outcome : outcomes) {
    kinds.insert(outcome.kind);
  }
  for (char kind : kinds) {
    PrintRow(std::string("kind ") + kind, [kind](const Outcome& o) { return o.kind == kind; });
  }
}

bool ReadReference(const char* path) {
  std::ifstream file(path);
  std::string line;
  while (std::getline(file, line)) {
    std::istringstream in(line);
    std::string id;
    if (!(in >> id)) {
      continue;
    }
    std::vector<Complex>& roots = reference[id];
    Complex r;
    while (ReadReal(in, r.re) && ReadReal(in, r.im)) {
      roots.push_back(r);
    }
  }
  return !reference.empty();
}

void PrintSummary() {
  std::vector<double> allEngine;
  std::vector<double> allBaseline;
  for (const auto& [degree, times] : engineTimes) {
    if (baselineTimes[degree].empty()) {
      std::fprintf(stderr, "degree %2d: engine %8.3f us\n", degree, Median(times));
      continue;
    }
    double engine = Median(times);
    double baseline = Median(baselineTimes[degree]);
    std::fprintf(stderr, "degree %2d: engine %8.3f us  baseline %8.3f us  ratio %.3f\n", degree,
                 engine, baseline, engine / baseline);
    allEngine.insert(allEngine.end(), times.begin(), times.end());  // degrees with a baseline
    allBaseline.insert(allBaseline.end(), baselineTimes[degree].begin(),
                       baselineTimes[degree].end());
  }
  if (!allBaseline.empty()) {
    std::fprintf(stderr, "all:       engine %8.3f us  baseline %8.3f us  ratio %.3f\n",
                 Median(allEngine), Median(allBaseline), Median(allEngine) / Median(allBaseline));
  }
}

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    std::string option = argv[i];
    if (option == "--max-degree" && i + 1 < argc) {
      maxDegree = std::atoi(argv[++i]);
    } else if (option == "--reference" && i + 1 < argc) {
      if (!ReadReference(argv[++i])) {
        std::fprintf(stderr, "roots_corpus: no reference roots in %s\n", argv[i]);
        return 2;
      }
    } else {
      std::fprintf(stderr, "usage: roots_corpus [--max-degree N] [--reference FILE] < corpus\n");
      return 2;
    }
  }
  std::string line;
  while (std::getline(std::cin, line)) {
    SolveLine(line);
    std::fflush(stdout);
  }
  PrintSummary();
  PrintBands();
  return 0;
}
