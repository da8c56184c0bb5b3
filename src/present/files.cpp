/*
 * Writing and reading polynomial and root files. A line read is three
 * tokens (two for a root) and the rest of the line; the pending I/O result
 * is taken after each line, and a failed line is the last one read.
 */
#include "present/files.h"

#include <string>

#include "present/display.h"
#include "tui/message.h"
#include "tui/screen.h"

namespace {

std::string PartsText(Complex c, uint8_t width, uint8_t decimals, long double threshold) {
  return NumberText(c.re, width, decimals, threshold) + "  " +
         NumberText(c.im, width, decimals, threshold);
}

// The line's I/O result, taken; true when the line was read completely.
bool LineRead(DosFile& file) {
  DosSkipLine(file);
  return DosIoResult() == 0;
}

}  // namespace

void SavePolynomial(const Polynomial& p, uint8_t width, uint8_t decimals, DosFile& file) {
  long double threshold = decimals >= 1 ? SmallThreshold(decimals) : 0;
  for (const Term* t = p.last; t != nullptr; t = t->prev) {
    Complex c = t->coef;
    CleanComplex(c);
    DosWriteLine(file, PartsText(c, width, decimals, threshold) + "  " + std::to_string(t->order));
  }
  WriteLine("");
  DisplayPolynomial(p, false);
}

void SaveRoots(RootSet* r, uint8_t width, uint8_t decimals, DosFile& file) {
  for (int i = 0; r != nullptr && i < r->count; ++i) {
    CleanComplex(r->roots[i]);
    DosWriteLine(file, PartsText(r->roots[i], width, decimals, SmallLimit));
  }
  DisplayRoots(r);
}

void ReadPolynomial(Polynomial& p, DosFile& file) {
  unsigned char letter = p.letter;
  PolyFree(p);
  PolyInit(p);
  p.letter = letter;
  bool complete;
  do {
    long double re = DosReadReal(file);
    long double im = DosReadReal(file);
    int32_t order = DosReadInteger(file);
    complete = LineRead(file);
    if (!OrderInRange(order)) {
      order = 0;
      complete = false;
    }
    PolyAddTerm(p, MakeComplex(re, im), static_cast<int16_t>(order));
    if (!complete) {
      return;
    }
  } while (!DosEof(file));
  PolyPrune(p);
  WriteLine("");
  DisplayPolynomial(p, false);
}

void ReadRoots(RootSet*& r, DosFile& file) {
  RootSetFree(r);
  RootSetCreate(r);
  bool complete;
  do {
    long double re = DosReadReal(file);
    long double im = DosReadReal(file);
    complete = LineRead(file);
    if (r->count == MaxRoots) {
      ShowMessage("Only 11 Roots can be Stored");
      break;
    }
    RootSetAdd(r, MakeComplex(re, im));
    if (!complete) {
      return;
    }
  } while (!DosEof(file));
  WriteLine("");
  DisplayRoots(r);
}
