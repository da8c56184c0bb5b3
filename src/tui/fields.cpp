/*
 * The numeric fields. A field's characters live in its text; the screen
 * cells are redrawn from the text through the video BIOS on page 0 (write
 * character and attribute at the cursor), one cell at a time.
 */
#include "tui/fields.h"

#include "pc/bios_video.h"
#include "pc/dos_number.h"
#include "pc/keyboard.h"
#include "pc/timer.h"

namespace {

// Reads numbers typed at fixed screen cells until Enter and returns them as text. IntegerField and
// RealField each run a key loop and share IntegerPart, whose text IntegerKey changes and Redraw or
// EraseLast shows again. RealField also keeps a fraction string and a flag telling which side of
// the point takes the next key. The caller's text is emptied on entry and filled only after Enter.
// Conversion is a separate step: neither field calls TextToReal or TextToInteger.
constexpr uint8_t kEnter = 13;
constexpr uint8_t kBackspace = 8;

// Takes columns and rows counted from 1; the BIOS counts them from 0.
void PlaceCursor0(int column, int row) {
  BiosSetCursor(0, static_cast<uint8_t>(column - 1), static_cast<uint8_t>(row - 1));
}

void DrawCell(char c, int column, int row, uint8_t attr) {
  PlaceCursor0(column, row);
  BiosWriteRepeated(0, static_cast<uint8_t>(c), attr, 1);
}

bool IsDigit(uint8_t c) {
  return c >= '0' && c <= '9';
}

bool IsErase(PcKey key) {
  return key.ch == kBackspace || (key.ch == 0 && key.scan == scan::Del);
}

void Refuse(const OutputSettings& output) {
  if (output.BeepOn) {
    ConsoleBell();
  }
}

// The integer part of a field: text shown right-aligned, ending at `right`.
struct IntegerPart {
  std::string text;
  // Counts characters, sign included, so it is one higher while the text starts with a minus.
  int limit;
  int right;
  int row;
  uint8_t attr;
  const OutputSettings& output;
};

// With right at 20, "123" fills cells 18 to 20. The cursor then returns to cell 20, since the
// digits shift left and the newest one always lands there.
void Redraw(const IntegerPart& part) {
  int start = part.right - static_cast<int>(part.text.size()) + 1;
  for (size_t i = 0; i < part.text.size(); ++i) {
    DrawCell(part.text[i], start + static_cast<int>(i), part.row, part.attr);
  }
  PlaceCursor0(part.right, part.row);
}

void EraseLast(IntegerPart& part) {
  if (part.text.empty()) {
    return;
  }
  // A minus is accepted only as the first character, so a text of just "-" means the sign is going
  // and its extra place must go too.
  if (part.text == "-") {
    --part.limit;
  }
  part.text.pop_back();
  // The text is already one shorter here, so this is the old leftmost cell: "123" ending at 20
  // becomes "12", and cell 18 is blanked before Redraw fills 19 and 20.
  DrawCell(' ', part.right - static_cast<int>(part.text.size()), part.row, part.attr);
  Redraw(part);
}

// Digits, a leading minus and erasing; other keys are left to the caller.
void IntegerKey(IntegerPart& part, PcKey key) {
  bool digit = key.ch != 0 && IsDigit(key.ch);
  if (digit && static_cast<int>(part.text.size()) >= part.limit) {
    Refuse(part.output);
  } else if (digit || (key.ch == '-' && part.text.empty())) {
    if (key.ch == '-') {
      ++part.limit;
    }
    part.text += static_cast<char>(key.ch);
    Redraw(part);
  } else if (IsErase(key)) {
    EraseLast(part);
  }
}

bool HasExponent(const std::string& fraction) {
  return fraction.find_first_of("Ee") != std::string::npos;
}

// Whether c may follow the fraction text typed so far (the limit aside).
bool FractionTakes(const std::string& fraction, uint8_t c) {
  if (IsDigit(c)) {
    return true;
  }
  if (c == 'E' || c == 'e') {
    return !HasExponent(fraction);
  }
  // A sign may only directly follow the exponent letter, as in "5E-3".
  if (c == '+' || c == '-') {
    return !fraction.empty() && (fraction.back() == 'E' || fraction.back() == 'e');
  }
  return false;
}

}  // namespace

void IntegerField(const OutputSettings& output,
                  std::string& text,
                  uint8_t column,
                  uint8_t row,
                  uint8_t attr,
                  uint8_t limit) {
  text.clear();
  if (limit == 0) {
    return;
  }
  IntegerPart part{"", limit, column, row, attr, output};
  PlaceCursor0(column, row);
  for (PcKey key = BiosReadKey(); key.ch != kEnter; key = BiosReadKey()) {
    IntegerKey(part, key);
  }
  text = part.text;
}

void RealField(const OutputSettings& output,
               std::string& text,
               uint8_t column,
               uint8_t row,
               uint8_t attr,
               uint8_t integerLimit,
               uint8_t fractionLimit) {
  text.clear();
  if (column < 1 || column > 80 || row < 1 || row > 25) {
    return;
  }
  DrawCell('.', column, row, attr);
  IntegerPart part{"", integerLimit, column - 1, row, attr, output};
  PlaceCursor0(part.right, row);
  std::string fraction;
  bool inFraction = false;
  for (PcKey key = BiosReadKey(); key.ch != kEnter; key = BiosReadKey()) {
    // The first free fraction cell: with the point at 40 and "25" typed, it is 43.
    int cursor = column + 1 + static_cast<int>(fraction.size());
    if (!inFraction && key.ch == '.') {
      inFraction = true;
      PlaceCursor0(column + 1, row);
    } else if (!inFraction) {
      IntegerKey(part, key);
    } else if (IsErase(key) && fraction.empty()) {
      // Erasing past the start of the fraction steps back over the point and removes the last
      // integer character with the same key; the point stays on screen.
      inFraction = false;
      PlaceCursor0(part.right, row);
      EraseLast(part);
    } else if (IsErase(key)) {
      fraction.pop_back();
      DrawCell(' ', cursor - 1, row, attr);
    } else if (key.ch != 0 && FractionTakes(fraction, key.ch)) {
      // The exponent letter and its sign count towards this limit too.
      if (static_cast<int>(fraction.size()) >= fractionLimit) {
        Refuse(output);
        continue;
      }
      fraction += static_cast<char>(key.ch);
      DrawCell(static_cast<char>(key.ch), cursor, row, attr);
      PlaceCursor0(cursor + 1, row);
    }
  }
  // The point is returned only if typing ended in the fraction, so "12" and "12." stay distinct.
  text = inFraction ? part.text + "." + fraction : part.text;
}

long double TextToReal(const std::string& text) {
  size_t start = text.find_first_not_of(' ');
  long double value = 0;
  // An empty or all-blank text has no start to cut from and keeps the value 0.
  if (start != std::string::npos) {
    ParseReal(std::string_view(text).substr(start), value);
  }
  return value;
}

int16_t TextToInteger(const std::string& text, bool& error) {
  int32_t value = 0;
  // Parsing into 32 bits lets the range be checked before narrowing: 40000 parses, then sets error
  // and gives 0 instead of wrapping.
  error = !ParseInteger(text, false, value) || value < INT16_MIN || value > INT16_MAX;
  return error ? 0 : static_cast<int16_t>(value);
}
