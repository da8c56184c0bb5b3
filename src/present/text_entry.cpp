/*
 * The text entry screen: a title, an example, the line on row 4 and the
 * fault on row 6, on the entry screens' colours.
 */
#include "present/text_entry.h"

#include <string>

#include "engine/root_set.h"
#include "pc/console.h"
#include "present/entry.h"
#include "present/poly_text.h"
#include "present/refusal_message.h"
#include "tui/screen.h"
#include "tui/screen_draw.h"
#include "tui/text_line.h"

namespace {

constexpr uint8_t kLineRow = 4;
constexpr uint8_t kFaultRow = 6;
constexpr uint8_t kFaultAttr = 0x1E;

// Asks for text until `read` takes it (true) or Esc (false).
template <typename Read>
bool AskText(const char* title, const char* example, Read read) {
  uint8_t savedAttr = CurrentAttr;
  ClearPage(Screen.VideoPage, kEntryScreenAttr);
  WriteAt(title, 1, 1, kLabelAttr);
  WriteAt(example, 1, 2, kEntryScreenAttr);
  WriteAt("Enter takes the line, Esc cancels.", 1, 7, kEntryScreenAttr);
  TextLine line;
  bool taken = false;
  // The line is declared outside the loop, so a rejected text is still there to be corrected.
  while (!taken && EditTextLine(line, kLineRow, kDialogAttr)) {
    TextReading reading = read(line.text);
    taken = reading.ok;
    // Columns count from 0 in the reading and from 1 on the screen: a fault at offset 4 is shown
    // as column 5.
    std::string fault =
        taken ? "" : "Column " + std::to_string(reading.column + 1) + ": " + reading.reason;
    // Padding to the full row wipes what a longer earlier message left behind; a longer text is
    // cut at 80.
    fault.resize(80, ' ');
    WriteAt(fault, 1, kFaultRow, kFaultAttr);
    line.cursor = reading.column;
  }
  ClearPage(Screen.VideoPage, kEntryScreenAttr);
  MoveCursor(1, 1);
  CurrentAttr = savedAttr;
  return taken;
}

}  // namespace

bool EnterPolynomialText(const OutputSettings&, Polynomial& p) {
  TextReading reading;
  bool taken = AskText("Enter Polynomial as Text",
                       "e.g.  s^4 + 2.6131s^3 + 1    (1+2i)x^2 - 3.5j x + x^-2    [1, 2.5, 1j]",
                       [&reading](const std::string& text) {
                         reading = ReadPolynomialText(text);
                         return reading;
                       });
  if (!taken) {
    return false;
  }
  Polynomial read;
  PolyInit(read);
  // A text such as "[1, 2]" or "5" names no variable and leaves the letter 0.
  read.letter = reading.letter != 0 ? reading.letter : DefaultLetter;
  for (const TextTerm& term : reading.terms) {
    PolyAddTerm(read, term.coef, term.order);
  }
  // The reading keeps coefficients that cancel: "x^2 - x^2 + 1" arrives with a zero at order 2.
  // Pruning therefore follows the last term added.
  PolyPrune(read);
  p = std::move(read);
  return true;
}

RootEntryEnd EnterRootsText(const OutputSettings&,
                            Polynomial& target,
                            RootSetHandle& roots,
                            int maxDegree,
                            StopCheck& stop) {
  TextReading reading;
  bool taken = AskText("Enter Roots as Text", "e.g.  1, -1, i, -i, 0    (1+2i), 1-2i",
                       [&reading, maxDegree](const std::string& text) {
                         // With the limit checked during reading, one root too many is a fault the
                         // user can correct on the line, and the set built below never gets more
                         // than maxDegree roots.
                         reading = ReadRootsText(text, maxDegree);
                         return reading;
                       });
  if (!taken) {
    return {false, Refusal::None};
  }
  RootSetHandle set = std::make_unique<RootSet>();
  for (Complex r : reading.roots) {
    RootSetAdd(set.get(), r);
  }
  Polynomial product;
  product.letter = DefaultLetter;
  // Works on the local set and product. The moves into target and roots come only after this
  // succeeds, so the two change together and keep matching.
  Refusal refusal = RootsToPolynomial(set.get(), product, stop);
  if (refusal != Refusal::None) {
    ShowRefusal(refusal);
    // An ordinary refusal has been shown by now and is returned as None; a stop was not shown and
    // is passed on for the command loop to report.
    return {false, StopOnly(refusal)};
  }
  target = std::move(product);
  roots = std::move(set);
  return {true, Refusal::None};
}
