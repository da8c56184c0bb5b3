/*
 * Writing and reading polynomial and root files. A line read is three
 * tokens (two for a root) and the rest of the line; the pending I/O result
 * is taken after each line. Lines are gathered apart from the register,
 * which takes them only when the whole file has been read: the error of a
 * line that fails is named in the DOS error box and the register stays as
 * it was.
 */
#include "present/files.h"

#include <string>
#include <utility>

#include "engine/term_table.h"
#include "pc/timer.h"
#include "present/display.h"
#include "present/file_lines.h"
#include "present/refusal_message.h"
#include "tui/dos_errors.h"
#include "tui/message.h"
#include "tui/screen_draw.h"

namespace {

constexpr int kInvalidNumber = 106;

std::string PartsText(Complex c, uint8_t width, uint8_t decimals, long double threshold) {
  return NumberText(c.re, width, decimals, threshold) + "  " +
         NumberText(c.im, width, decimals, threshold);
}

// The rest of the line skipped; the line's I/O result, taken (0: read completely).
int LineResult(DosFile& file) {
  DosSkipLine(file);
  return DosIoResult();
}

void ReportUnreadLine(int code) {
  ConsoleBell();
  ShowErrorBox(IoErrorText(static_cast<uint16_t>(code)));
}

void RefuseLine(int number, const std::string& fault) {
  ShowMessage("Can not read line " + std::to_string(number) + ": " + fault);
}

// Reads the file's lines strictly, handing each non-blank one to take;
// false (the refusal shown) when a line is malformed, take refuses, the
// file fails to read or a stop is asked for.
template <typename Take>
bool ReadLinesStrict(DosFile& file, bool withOrder, StopCheck& stop, Take take) {
  std::string text;
  for (int number = 1; DosReadLine(file, text); ++number) {
    if (int code = DosIoResult(); code != 0) {
      ReportUnreadLine(code);
      return false;
    }
    FileLine line = ReadFileLine(text, withOrder);
    if (!line.fault.empty()) {
      RefuseLine(number, line.fault);
      return false;
    }
    if (stop.Requested()) {
      return false;
    }
    if (!line.blank && !take(number, line)) {
      return false;
    }
  }
  int code = DosIoResult();
  if (code != 0) {
    ReportUnreadLine(code);
  }
  return code == 0;
}

// A strict reading that ended early: its fault has been shown, a stop is
// returned.
Refusal UnreadEnd(const StopCheck& stop) {
  return stop.Stopped() ? Refusal::Stopped : Refusal::None;
}

// p := the pruned sum of the lines read, in p's letter, shown.
void TakeLines(OutputSettings& output, Polynomial& p, const TermTable& lines) {
  Polynomial read;
  read.letter = p.letter;
  TermTableToPolynomial(lines, read);
  PolyPrune(read);
  p = std::move(read);
  WriteLine("");
  DisplayPolynomial(output, p, false);
}

}  // namespace

void SavePolynomial(OutputSettings& output,
                    const Polynomial& p,
                    uint8_t width,
                    uint8_t decimals,
                    DosFile& file) {
  long double threshold = decimals >= 1 ? SmallThreshold(decimals) : 0;
  for (const Term* t = p.last; t != nullptr; t = t->prev) {
    Complex c = t->coef;
    CleanComplex(c);
    DosWriteLine(file, PartsText(c, width, decimals, threshold) + "  " + std::to_string(t->order));
  }
  WriteLine("");
  DisplayPolynomial(output, p, false);
}

void SaveRoots(OutputSettings& output, RootSet* r, uint8_t width, uint8_t decimals, DosFile& file) {
  for (int i = 0; r != nullptr && i < r->count; ++i) {
    CleanComplex(r->roots[i]);
    DosWriteLine(file, PartsText(r->roots[i], width, decimals, SmallLimit));
  }
  DisplayRoots(output, r);
}

Refusal ReadPolynomial(OutputSettings& output, Polynomial& p, DosFile& file, StopCheck& stop) {
  TermTable lines;  // the lines' terms summed as PolyAddTerm sums them, in any order
  TermTableInit(lines);
  do {
    long double re = DosReadReal(file);
    long double im = DosReadReal(file);
    int32_t order = DosReadInteger(file);
    int code = LineResult(file);
    if (code == 0 && !OrderInRange(order)) {
      code = kInvalidNumber;
    }
    if (code != 0) {
      ReportUnreadLine(code);
      return Refusal::None;
    }
    if (stop.Requested()) {
      return Refusal::Stopped;  // the register stays as it was
    }
    TermTableAdd(lines, MakeComplex(re, im), static_cast<int16_t>(order));
  } while (!DosEof(file));
  TakeLines(output, p, lines);
  return Refusal::None;
}

void ReadRoots(OutputSettings& output, RootSetHandle& r, DosFile& file, int maxDegree) {
  RootSetHandle read;
  read = std::make_unique<RootSet>();
  bool full = false;
  do {
    long double re = DosReadReal(file);
    long double im = DosReadReal(file);
    int code = LineResult(file);
    if (code != 0) {
      read.reset();
      ReportUnreadLine(code);
      return;
    }
    full = read->count == maxDegree;
    if (!full) {
      RootSetAdd(read.get(), MakeComplex(re, im));
    }
  } while (!full && !DosEof(file));
  r = std::move(read);
  if (full) {
    ShowRootSetFull(maxDegree);
  }
  WriteLine("");
  DisplayRoots(output, r.get());
}

Refusal ReadPolynomialStrict(OutputSettings& output,
                             Polynomial& p,
                             DosFile& file,
                             StopCheck& stop) {
  TermTable lines;
  TermTableInit(lines);
  bool read = ReadLinesStrict(file, true, stop, [&lines](int, const FileLine& line) {
    TermTableAdd(lines, line.value, line.order);
    return true;
  });
  if (!read) {
    return UnreadEnd(stop);
  }
  TakeLines(output, p, lines);
  return Refusal::None;
}

Refusal ReadRootsStrict(OutputSettings& output,
                        RootSetHandle& r,
                        DosFile& file,
                        int maxDegree,
                        StopCheck& stop) {
  RootSetHandle set = std::make_unique<RootSet>();
  bool read =
      ReadLinesStrict(file, false, stop, [&set, maxDegree](int number, const FileLine& line) {
        if (set->count == maxDegree) {
          RefuseLine(number, "more roots than the limit of " + std::to_string(maxDegree));
          return false;
        }
        RootSetAdd(set.get(), line.value);
        return true;
      });
  if (!read) {
    return UnreadEnd(stop);
  }
  r = std::move(set);
  WriteLine("");
  DisplayRoots(output, r.get());
  return Refusal::None;
}
