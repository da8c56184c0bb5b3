/*
 * The extended mode's maths on operands from standard input, results on
 * standard output with 21 significant digits, for extended_compare.py to
 * set beside mpmath and numpy. One request a line, coefficients ascending
 * as "re im" pairs, each list after its length:
 *
 *   eval N c... zre zim        -> value, slope
 *   divrem N a... M b...       -> "q" lines, "r" lines (order re im)
 *   subst N c... are aim bre bim -> "s" lines
 *   pf N a... M b...           -> "k" lines, "pole m re im", "res k re im"
 *   roots N c...               -> "root re im", then "worst 0 be 0": the
 *                                 largest backward error Check Roots shows
 */
#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "src/engine/coefficient_row.h"
#include "src/engine/partial_fractions.h"
#include "src/engine/point_value.h"
#include "src/engine/polynomial_to_roots.h"
#include "src/engine/remainder_division.h"
#include "src/engine/root_report.h"
#include "src/engine/stop_check.h"
#include "src/engine/taylor_shift.h"

namespace {

Complex ReadComplex(std::istream& in) {
  std::string re, im;
  in >> re >> im;
  return {std::strtold(re.c_str(), nullptr), std::strtold(im.c_str(), nullptr)};
}

Polynomial ReadPoly(std::istream& in) {
  int n = 0;
  in >> n;
  CoefficientRow row{0, {}};
  for (int k = 0; k < n; ++k) {
    row.coef.push_back(ReadComplex(in));
  }
  Polynomial p;
  PolyFromRow(p, row, 'x');
  return p;
}

void Print(const char* tag, long double a, Complex z) {
  std::printf("%s %.0Lf %.20Le %.20Le\n", tag, a, z.re, z.im);
}

void PrintTerms(const char* tag, const Polynomial& p) {
  for (const Term* t = p.first; t != nullptr; t = t->next) {
    Print(tag, t->order, t->coef);
  }
}

}  // namespace

int main() {
  StopCheck never;
  std::string line;
  while (std::getline(std::cin, line)) {
    std::istringstream in(line);
    std::string kind;
    in >> kind;
    if (kind == "eval") {
      Polynomial c = ReadPoly(in);
      PointValue at;
      (void)PolyAt(c, ReadComplex(in), at);
      Print("value", 0, at.value);
      Print("slope", 0, at.slope);
    } else if (kind == "divrem") {
      Polynomial a = ReadPoly(in), b = ReadPoly(in), q, r;
      (void)PolyDivRem(q, r, a, b, never);
      PrintTerms("q", q);
      PrintTerms("r", r);
    } else if (kind == "subst") {
      Polynomial c = ReadPoly(in), s;
      Complex a = ReadComplex(in), b = ReadComplex(in);
      (void)PolySubstitute(s, c, a, b, never);
      PrintTerms("s", s);
    } else if (kind == "pf") {
      Polynomial a = ReadPoly(in), b = ReadPoly(in);
      PartialFractionResult result;
      (void)PartialFractions(a, b, 1000, never, result);
      Polynomial k;
      PolyFromRow(k, result.quotient, 'x');
      PrintTerms("k", k);
      for (const PoleTerms& pole : result.poles) {
        Print("pole", static_cast<long double>(pole.residues.size()), pole.pole);
        for (size_t i = 0; i < pole.residues.size(); ++i) {
          Print("res", static_cast<long double>(i + 1), pole.residues[i]);
        }
      }
    } else if (kind == "roots") {
      Polynomial c = ReadPoly(in);
      RootSetHandle roots;
      (void)PolynomialToRoots(c, roots, never, 1000);
      for (int i = 0; roots != nullptr && i < roots->count; ++i) {
        Print("root", 0, roots->roots[i]);
      }
      std::vector<RootCheck> checks;
      if (roots != nullptr && CheckRootSet(c, *roots, checks) == Refusal::None) {
        Print("worst", 0, {LargestBackwardError(checks), 0});
      }
    }
    std::printf("done\n");
    std::fflush(stdout);
  }
  return 0;
}
