/*
 * Term and root lines on the screen and, while output.PrintingOn is set, the same
 * characters on the printer: the first part with WriteText/PrinterWrite,
 * the rest of the line with WriteLine/PrintLine.
 */
#include "present/display.h"

#include <cmath>

#include "pc/printer.h"
#include "pc/timer.h"
#include "tui/dos_errors.h"
#include "tui/number_text.h"
#include "tui/screen_draw.h"

std::string NumberText(long double x, uint8_t width, uint8_t decimals, long double threshold) {
  if (width == 0) {
    return RealToText(x, 0, 0);
  }
  if (x != 0 && std::fabs(x) < threshold) {
    return RealToText(x, decimals + 9, 0);
  }
  return RealToText(x, width, decimals);
}

namespace {

std::string DisplayNumber(long double x) {
  return NumberText(x, NumberWidth, DecimalPlaces, SmallLimit);
}

// " + j" and the imaginary part, the sign inside the number's text.
std::string ImaginaryText(long double im) {
  std::string text = " + j";
  text += DisplayNumber(im);
  return text;
}

// One screen line in two pieces, copied to the printer while printing is on.
void ShowLine(OutputSettings& output, const std::string& head, const std::string& tail) {
  WriteText(head);
  WriteLine(tail);
  if (output.PrintingOn) {
    PrinterWrite(head);
    PrintLine(output, tail);
  }
}

}  // namespace

void PrintLine(OutputSettings& output, const std::string& text) {
  if (!PrinterWriteLine(text)) {
    PrinterFault(output);
  }
}

void PrinterFault(OutputSettings& output) {
  constexpr uint16_t kDeviceWriteFault = 160;
  output.PrintingOn = false;
  ConsoleBell();
  ShowErrorBox(IoErrorText(kDeviceWriteFault));
}

void DisplayTerm(OutputSettings& output, Complex coefficient, unsigned char letter, int16_t order) {
  Complex shown = coefficient;
  CleanComplex(shown);
  std::string tail = ImaginaryText(shown.im);
  tail += ' ';
  tail += static_cast<char>(letter);
  tail += '^';
  tail += IntToText(order, 0);
  ShowLine(output, DisplayNumber(shown.re), tail);
}

void DisplayPolynomial(OutputSettings& output, const Polynomial& p, bool increasing) {
  for (const Term* t = increasing ? p.first : p.last; t != nullptr;
       t = increasing ? t->next : t->prev) {
    DisplayTerm(output, t->coef, p.letter, t->order);
  }
}

void DisplayRoots(OutputSettings& output, RootSet* r) {
  if (r == nullptr) {
    return;
  }
  for (int i = 0; i < r->count; ++i) {
    CleanComplex(r->roots[i]);
    ShowLine(output, DisplayNumber(r->roots[i].re), ImaginaryText(r->roots[i].im));
  }
}

void PolynomialHeader(const Polynomial& p) {
  WriteLine("Polynomial of Order " + std::to_string(PolyMaxAbsOrder(p)) + " :");
  WriteLine(" ");
}
