/*
 * The entry dialogs and the polynomial and root entry screens. A dialog
 * saves the rectangle under it in a block buffer, draws its frame, labels
 * and fields, and puts the rectangle back when its fields are done.
 */
#include "present/entry.h"

#include <cstdlib>
#include <string>

#include "engine/arithmetic.h"
#include "pc/console.h"
#include "pc/dos/dos_number.h"
#include "pc/window_record.h"
#include "present/display.h"
#include "present/refusal_message.h"
#include "tui/fields.h"
#include "tui/message.h"
#include "tui/screen.h"
#include "tui/screen_draw.h"

namespace {

// Runs the modal dialogs and the full-screen loops that turn typed keys into a complex number, a
// term, a polynomial, or a root set with its product polynomial. The loops ask a letter, open one
// dialog per term or root, redraw the result so far, and stop at a zero entry or at Esc. A false
// answer travels from the field through the Ask functions and the dialog up to the loop, and the
// dialog still restores the screen on that path. Both loops change CurrentAttr and put it back at
// the end.
constexpr uint8_t kDialogWidth = 37;
constexpr uint8_t kIntegerDigits = 10;
constexpr uint8_t kFractionChars = 20;
constexpr int kOrderLimit = 4931;
constexpr uint8_t kOrderDigits = 4;
constexpr uint8_t kExtendedOrderDigits = 5;
constexpr uint8_t kEscape = 27;
constexpr char kEnterRootPrompt[] = "Enter Root : [Real, Imaginary]";

// The dialog's corner on the screen shown now, which becomes the page written.
WindowCorner PlaceDialog(uint8_t x, uint8_t y, uint8_t height) {
  SelectShownPage();
  return PlaceWindow(x, y, kDialogWidth, height);
}

// The save must come before the frame is drawn, or CloseDialog would put the frame back instead of
// the screen beneath. Each opening has to be paired with a CloseDialog given the same corner and
// height.
void OpenDialog(BlockBuffer& buffer, WindowCorner at, uint8_t height, const char* title) {
  buffer = NewBlockBuffer();
  SaveAndClearBlock(*buffer, at.x, at.y, kDialogWidth, height, kDialogAttr);
  DrawFrame('D', 'S', at.x, at.y, kDialogWidth, height, kDialogAttr);
  WriteCentred(title, at.x + 1, at.y + 1, kDialogWidth - 2, kDialogAttr, kLabelAttr);
  WindowRecordOpen(at.y, height);
}

void CloseDialog(const BlockBuffer& buffer, WindowCorner at, uint8_t height) {
  RestoreBlock(*buffer, at.x, at.y, kDialogWidth, height);
  WindowRecordClose();
}

// Why a typed real is refused by the extended rules; empty when it is taken.
std::string RealRefusal(const std::string& text, long double& value) {
  // Zero is set first, so an empty field is taken as 0; two empty fields therefore make the zero
  // that ends an entry loop.
  value = 0;
  if (text.empty()) {
    return "";
  }
  switch (ParseRealStrict(text, value)) {
    case RealStatus::Ok:
      return "";
    case RealStatus::NotANumber:
      return text + " is not a number";
    case RealStatus::ExponentRange:
      return "Exponent out of range (-4999 to 4999): " + text;
    case RealStatus::Overflow:
      return "Too large for an extended real: " + text;
    case RealStatus::Underflow:
      return "Too small, it would become 0: " + text;
  }
  return "";
}

// Blanks the cells a field wrote, to ask it again.
void BlankCells(uint8_t from, uint8_t to, uint8_t row) {
  WriteAt(std::string(to - from + 1, ' '), from, row, kDialogAttr);
}

// False when Esc cancelled it.
bool AskReal(const OutputSettings& output,
             const char* label,
             uint8_t x,
             uint8_t labelRow,
             uint8_t pointColumn,
             FieldRules rules,
             long double& value) {
  WriteAt(label, x, labelRow, kLabelAttr);
  for (;;) {
    std::string text;
    if (!RealField(output, text, pointColumn, labelRow + 1, kDialogAttr, kIntegerDigits,
                   kFractionChars, rules)) {
      return false;
    }
    if (rules == FieldRules::Default) {
      value = TextToReal(text);
      return true;
    }
    std::string refusal = RealRefusal(text, value);
    if (refusal.empty()) {
      return true;
    }
    ShowMessage(refusal);
    // The field spans eleven cells left of the point column and twenty right of it. With the point
    // at at.x + 13 that is at.x + 2 to at.x + 33, 32 cells inside the 37-wide frame.
    BlankCells(pointColumn - kIntegerDigits - 1, pointColumn + kFractionChars, labelRow + 1);
  }
}

bool AskComplex(const OutputSettings& output, WindowCorner at, FieldRules rules, Complex& value) {
  // The second question is asked only when the first was answered, so after Esc at the imaginary
  // part value.re already holds the new real part.
  return AskReal(output, "Real:", at.x + 2, at.y + 3, at.x + 13, rules, value.re) &&
         AskReal(output, "Imaginary:", at.x + 2, at.y + 5, at.x + 13, rules, value.im);
}

// The extended rules' order: five digits, the whole 16-bit range, each
// refusal named; false when Esc cancelled it.
bool AskExtendedOrder(const OutputSettings& output, WindowCorner at, int16_t& order) {
  for (;;) {
    std::string text;
    if (!IntegerField(output, text, at.x + 31, at.y + 7, kDialogAttr, kExtendedOrderDigits,
                      FieldRules::Extended)) {
      return false;
    }
    bool error = false;
    order = TextToInteger(text, error);
    if (!error) {
      return true;
    }
    // An empty field or a lone minus sign has no number to quote, so it gets its own message.
    // 40000 has five digits but does not fit 16 bits, and is named in the range message.
    ShowMessage(text.empty() || text == "-" ? "Type the order"
                                            : "Orders lie in -32768 to 32767, not " + text);
    BlankCells(at.x + 25, at.x + 31, at.y + 7);
  }
}

bool AskOrder(const OutputSettings& output, WindowCorner at, FieldRules rules, int16_t& order) {
  WriteAt("Order:", at.x + 16, at.y + 7, kLabelAttr);
  if (rules == FieldRules::Extended) {
    return AskExtendedOrder(output, at, order);
  }
  for (;;) {
    std::string text;
    // The answer is dropped because Esc can cancel only under the extended rules, which have
    // branched off above.
    IntegerField(output, text, at.x + 31, at.y + 7, kDialogAttr, kOrderDigits);
    bool error = false;
    order = TextToInteger(text, error);
    // Four digits allow up to 9999, so the limit needs its own test: 4931 is taken, 4932 is asked
    // again without a message.
    if (!error && std::abs(order) <= kOrderLimit) {
      return true;
    }
  }
}

// Zero in magnitude: parts so small that their squares underflow count too.
bool IsExactZero(Complex c) {
  return ComplexAbs(c) == 0;
}

void ShowInCell(unsigned char c, uint8_t x, uint8_t y) {
  WriteAt(std::string(1, static_cast<char>(c)), x, y, kDialogAttr);
}

bool IsLatinLetter(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// The parameter is unsigned so that 0xE0 to 0xEE compare as 224 to 238; in a signed char they
// would be negative and fail.
bool IsRootLetter(unsigned char c) {
  return IsLatinLetter(c) || (c >= 0xE0 && c <= 0xEE);
}

// The letter prompt: Enter gives enterLetter, an extended key a blank; ends
// on a Latin letter, or also on a Greek one (alpha to epsilon) for roots.
// Polynomial entry shows each key as typed and starts from its default.
// With the extended rules Esc answers 0.
unsigned char AskLetter(unsigned char current,
                        unsigned char enterLetter,
                        bool forRoots,
                        FieldRules rules,
                        uint8_t x,
                        uint8_t y) {
  do {
    ShowInCell(current, x, y);
    unsigned char key = static_cast<unsigned char>(ReadConsoleKey());
    if (key == kEscape && rules == FieldRules::Extended) {
      return 0;
    }
    if (!forRoots) {
      ShowInCell(key, x, y);
    }
    if (key == 0) {
      // An extended key arrives as 0 followed by a second code, which has to be read away here.
      // Left in place, the 72 of the Up arrow would be taken as the letter H on the next pass. The
      // blank fails both letter tests, so the loop asks again.
      ReadConsoleKey();
      current = ' ';
    } else {
      current = key == '\r' ? enterLetter : key;
    }
  } while (!(forRoots ? IsRootLetter(current) : IsLatinLetter(current)));
  // Needed after Enter, whose raw code was the last thing polynomial entry put in the cell, and
  // for roots, where the loop ends before the chosen letter is drawn.
  ShowInCell(current, x, y);
  return current;
}

// Writes the prompt and answers its letter cell, two cells left of the cursor.
unsigned char PromptLetter(const std::string& prompt,
                           bool forRoots,
                           unsigned char initial,
                           FieldRules rules) {
  WriteText(prompt);
  ReadCursor();
  // The cursor stands just after the closing bracket. The 31 characters of the prompt, written
  // from column 1, leave it in column 32, so the cell between the brackets is column 30.
  uint8_t x = Screen.CursorX - 2;
  uint8_t y = Screen.CursorY;
  return forRoots ? AskLetter(' ', DefaultLetter, true, rules, x, y)
                  : AskLetter(initial, initial, false, rules, x, y);
}

// w := w * (v - r), in the variable letter; the product's refusal, shown.
Refusal MultiplyByFactor(Polynomial& w,
                         Complex r,
                         unsigned char letter,
                         bool firstFactor,
                         StopCheck& stop) {
  Polynomial factor;
  PolyInit(factor);
  factor.letter = letter;
  PolyAddTerm(factor, MakeComplex(1, 0), 1);
  PolyAddTerm(factor, MakeComplex(-r.re, -r.im), 0);
  // w has no terms before the first root, and a product with it would have none either, so the
  // first factor becomes w itself. With roots 2 and then 3, w goes from v - 2 to v^2 - 5v + 6.
  if (firstFactor) {
    w = std::move(factor);
    return Refusal::None;
  }
  Polynomial product;
  Refusal refusal = PolyMul(product, w, factor, stop);
  ShowRefusal(refusal);
  product.letter = letter;
  w = std::move(product);
  return refusal;
}

// Adds root r to the set and target := the product so far (unless the set
// is full); the product's refusal.
Refusal AcceptRoot(Polynomial& target,
                   RootSet* roots,
                   Polynomial& w,
                   Complex r,
                   int maxDegree,
                   StopCheck& stop) {
  if (roots->count >= maxDegree) {
    ShowRootSetFull(maxDegree);
    return Refusal::None;
  }
  RootSetAdd(roots, r);
  // The root has already been added, so a count of 1 means that w is still empty.
  Refusal refusal = MultiplyByFactor(w, r, w.letter, roots->count == 1, stop);
  PolyFree(target);
  // Only the copy in target is pruned. w keeps its coefficients for the next multiplication, so
  // what pruning drops from the copy is not lost to later products.
  PolyCopy(target, w);
  PolyPrune(target);
  return refusal;
}

void PrintRootEntryResult(OutputSettings& output, const Polynomial& target, RootSet* roots) {
  PrintLine(output, "Polynomial of Order " + std::to_string(PolyMaxAbsOrder(target)) + " :");
  // Checked again because a failed write in the line above switches PrintingOn off, and a second
  // write could raise the fault box once more.
  if (output.PrintingOn) {
    PrintLine(output, "");
  }
  DisplayPolynomial(output, target, false);
  DisplayRoots(output, roots);
}

}  // namespace

bool EnterComplex(const OutputSettings& output,
                  Complex& value,
                  uint8_t x,
                  uint8_t y,
                  FieldRules rules) {
  constexpr uint8_t height = 9;
  WindowCorner at = PlaceDialog(x, y, height);
  BlockBuffer buffer;
  OpenDialog(buffer, at, height, "Enter Complex Number");
  value = MakeComplex(0, 0);
  bool entered = AskComplex(output, at, rules, value);
  CloseDialog(buffer, at, height);
  return entered;
}

bool EnterTerm(const OutputSettings& output,
               Complex& coefficient,
               int16_t& order,
               uint8_t x,
               uint8_t y,
               FieldRules rules) {
  constexpr uint8_t height = 10;
  WindowCorner at = PlaceDialog(x, y, height);
  BlockBuffer buffer;
  OpenDialog(buffer, at, height, "Enter Complex Coefficient & Order");
  coefficient = MakeComplex(0, 0);
  order = 0;
  bool entered = AskComplex(output, at, rules, coefficient) &&
                 (ComplexAbs(coefficient) <= ZeroTolerance || AskOrder(output, at, rules, order));
  CloseDialog(buffer, at, height);
  return entered;
}

bool EnterPolynomial(OutputSettings& output, Polynomial& p, FieldRules rules) {
  uint8_t savedAttr = CurrentAttr;
  ClearPage(Screen.VideoPage, kEntryScreenAttr);
  MoveCursor(1, 1);
  PolyInit(p);
  CurrentAttr = kDialogAttr;
  unsigned char letter = PromptLetter("Enter Polynomial Variable : [ ]", false, p.letter, rules);
  bool entered = letter != 0;
  p.letter = entered ? letter : p.letter;
  MoveCursor(1, 1);
  Complex coefficient = MakeComplex(0, 0);
  while (entered) {
    CurrentAttr = kEntryScreenAttr;
    int16_t order = 0;
    entered = EnterTerm(output, coefficient, order, 60, 40, rules);
    // A cancelled dialog can leave a partly typed coefficient behind, so entered is tested as well
    // as the value.
    if (entered && !IsExactZero(coefficient)) {
      PolyAddTerm(p, coefficient, order);
    }
    ClearPage(Screen.VideoPage, CurrentAttr);
    MoveCursor(1, 1);
    PolyPrune(p);
    PolynomialHeader(p);
    DisplayPolynomial(output, p, false);
    if (IsExactZero(coefficient)) {
      break;
    }
  }
  ClearPage(Screen.VideoPage, kEntryScreenAttr);
  CurrentAttr = savedAttr;
  return entered;
}

RootEntryEnd EnterRoots(OutputSettings& output,
                        Polynomial& target,
                        RootSetHandle& roots,
                        int maxDegree,
                        StopCheck& stop,
                        FieldRules rules) {
  uint8_t savedAttr = CurrentAttr;
  bool wasPrinting = output.PrintingOn;
  // The display calls in the loop would otherwise copy each intermediate state to the printer. The
  // setting must be put back before PrintRootEntryResult, which prints the finished result once.
  output.PrintingOn = false;
  roots = std::make_unique<RootSet>();
  CurrentAttr = kDialogAttr;
  ClearPage(Screen.VideoPage, kDialogAttr);
  MoveCursor(1, 1);
  Polynomial w;
  PolyInit(w);
  unsigned char letter =
      PromptLetter("Enter Polynomial Variable : [\xE0]", true, DefaultLetter, rules);
  bool entered = letter != 0;
  w.letter = entered ? letter : DefaultLetter;
  ClearPage(Screen.VideoPage, kEntryScreenAttr);
  MoveCursor(1, 1);
  WriteLine(kEnterRootPrompt);
  Complex r = MakeComplex(0, 0);
  Refusal product = Refusal::None;
  while (entered) {
    CurrentAttr = kEntryScreenAttr;
    entered = EnterComplex(output, r, 60, 1, rules);
    ClearPage(Screen.VideoPage, CurrentAttr);
    MoveCursor(1, 1);
    DisplayRoots(output, roots.get());
    if (entered && !IsExactZero(r)) {
      // Stopped is remembered across later roots, so one shortened product marks the whole entry
      // even if the following ones succeed. Other refusals go no further than the ShowRefusal call
      // in MultiplyByFactor.
      if (AcceptRoot(target, roots.get(), w, r, maxDegree, stop) == Refusal::Stopped) {
        product = Refusal::Stopped;
      }
      PolynomialHeader(target);
      DisplayPolynomial(output, target, false);
    }
    WriteLine("");
    WriteLine(kEnterRootPrompt);
    if (IsExactZero(r)) {
      break;
    }
  }
  output.PrintingOn = wasPrinting;
  if (wasPrinting && entered) {
    PrintRootEntryResult(output, target, roots.get());
  }
  CurrentAttr = savedAttr;
  return {entered, product};
}
