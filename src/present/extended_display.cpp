/*
 * Full precision by the C library's correctly rounded conversions of the
 * extended real (%.*Le and %.*Lf).
 */
#include "present/extended_display.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "present/display.h"
#include "tui/screen_draw.h"

namespace {

// Turns complex numbers, terms and roots into text, either in the display's cleaned form or with
// 21 significant digits. The line builders walk a polynomial or root set and pass each part to
// FullPrecisionText, which chooses fixed or exponent form by size; ShowTextLine sends one finished
// line out.
constexpr int kSignificantDigits = 21;
constexpr long double kFixedFrom = 1.0e-4L;
constexpr long double kFixedBelow = 1.0e16L;

// A text already at the width or longer comes back whole rather than cut, so no digit or exponent
// is lost.
std::string Padded(const std::string& text, size_t width) {
  return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

}  // namespace

std::string ComplexDisplayText(Complex z) {
  CleanComplex(z);
  return NumberText(z.re, NumberWidth, DecimalPlaces, SmallLimit) + " + j" +
         NumberText(z.im, NumberWidth, DecimalPlaces, SmallLimit);
}

std::string ErrorText(long double x) {
  char text[40];
  std::snprintf(text, sizeof text, "%.3LE", x);
  return text;
}

void ShowTextLine(OutputSettings& output, const std::string& text) {
  WriteLine(text);
  if (output.PrintingOn) {
    PrintLine(output, text);
  }
}

std::string FullPrecisionText(long double x) {
  char text[64];
  long double size = std::fabs(x);
  if (!std::isfinite(x) || x == 0 || (size >= kFixedFrom && size < kFixedBelow)) {
    // Zero, infinities and NaN skip the logarithm, whose result could not be converted to int. For
    // 1234.5 whole is 3, so 17 decimals follow four leading digits, 21 in all.
    int whole = x == 0 || !std::isfinite(x) ? 0 : static_cast<int>(std::floor(std::log10(size)));
    int decimals = std::max(kSignificantDigits - 1 - whole, 0);
    std::snprintf(text, sizeof text, "%.*Lf", decimals, x);
    // log10 may land one below a power of ten: keep 21 digits.
    std::string fixed = text;
    // If log10 of 1000 came out just under 3, whole would be 2 and 18 decimals would give 22
    // digits. The text reads back as 1000, which reaches 10^3, so one decimal is dropped.
    if (x != 0 && std::isfinite(x) &&
        std::fabs(std::strtold(text, nullptr)) >= std::pow(10.0L, whole + 1) && decimals > 0) {
      std::snprintf(text, sizeof text, "%.*Lf", decimals - 1, x);
      fixed = text;
    }
    return Padded(fixed, kFullPrecisionWidth);
  }
  std::snprintf(text, sizeof text, "%.*Le", kSignificantDigits - 1, x);
  return Padded(text, kFullPrecisionWidth);
}

std::vector<std::string> FullPrecisionTermLines(const Polynomial& p, bool increasing) {
  std::vector<std::string> lines;
  for (const Term* t = increasing ? p.first : p.last; t != nullptr;
       t = increasing ? t->next : t->prev) {
    lines.push_back(FullPrecisionText(t->coef.re) + " + j" + FullPrecisionText(t->coef.im) + " " +
                    static_cast<char>(p.letter) + "^" + std::to_string(t->order));
  }
  return lines;
}

std::vector<std::string> FullPrecisionRootLines(const RootSet* set) {
  std::vector<std::string> lines;
  for (int i = 0; set != nullptr && i < set->count; ++i) {
    lines.push_back(FullPrecisionText(set->roots[i].re) + " + j" +
                    FullPrecisionText(set->roots[i].im));
  }
  return lines;
}
