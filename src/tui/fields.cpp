/*
 * The numeric fields. A field's characters live in its text; the screen
 * cells are redrawn from the text through the video BIOS on page 0 (write
 * character and attribute at the cursor), one cell at a time.
 */
#include "tui/fields.h"

#include "pc/bios_video.h"
#include "pc/dos/dos_number.h"
#include "pc/keyboard.h"
#include "pc/timer.h"
#include "tui/field_hint.h"

namespace {

constexpr uint8_t kEnter = 13;
constexpr uint8_t kBackspace = 8;
constexpr uint8_t kEscape = 27;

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

// A character key that a field shows when it takes it.
bool IsPrintable(uint8_t c) {
  return c >= ' ' && c != 127;
}

// The integer part of a field: text shown right-aligned, ending at `right`.
struct IntegerPart {
  std::string text;
  int limit;
  int right;
  int row;
  uint8_t attr;
  const OutputSettings& output;
  FieldRules rules;
  bool real;  // the integer part of a real field
  FieldHint hint;
};

// A key refused by a full field: the bell, and with the extended rules the hint.
void RefuseFull(IntegerPart& part) {
  if (part.rules == FieldRules::Extended) {
    ShowFieldHint(part.hint, "The field is full", part.output.BeepOn);
  } else if (part.output.BeepOn) {
    ConsoleBell();
  }
}

// A key the default rules ignore silently; the extended rules say why.
void RefuseKey(IntegerPart& part, const char* why) {
  if (part.rules == FieldRules::Extended) {
    ShowFieldHint(part.hint, why, part.output.BeepOn);
  }
}

const char* IntegerHint(const IntegerPart& part, uint8_t c) {
  if (c == '-') {
    return "A minus sign goes first";
  }
  if (part.real) {
    return c == ',' ? "Use . for the decimal point" : "Digits, -, . and E only";
  }
  return c == '.' || c == ',' ? "Whole numbers only: no point" : "Digits and - only";
}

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
    RefuseFull(part);
  } else if (digit || (key.ch == '-' && part.text.empty())) {
    if (key.ch == '-') {
      ++part.limit;
    }
    part.text += static_cast<char>(key.ch);
    Redraw(part);
  } else if (IsErase(key)) {
    EraseLast(part);
  } else if (IsPrintable(key.ch)) {
    RefuseKey(part, IntegerHint(part, key.ch));
  }
}

bool HasExponent(const std::string& fraction) {
  return fraction.find_first_of("Ee") != std::string::npos;
}

bool IsExponentLetter(uint8_t c) {
  return c == 'E' || c == 'e';
}

// Whether c may follow the fraction text typed so far (the limit aside).
bool FractionTakes(const std::string& fraction, uint8_t c) {
  if (IsDigit(c)) {
    return true;
  }
  if (IsExponentLetter(c)) {
    return !HasExponent(fraction);
  }
  if (c == '+' || c == '-') {
    return !fraction.empty() && IsExponentLetter(static_cast<uint8_t>(fraction.back()));
  }
  return false;
}

const char* FractionHint(const std::string& fraction, uint8_t c) {
  if (c == '.') {
    return HasExponent(fraction) ? "No point in the exponent" : "Only one decimal point";
  }
  if (c == ',') {
    return "Use . for the decimal point";
  }
  if (IsExponentLetter(c)) {
    return "Only one exponent";
  }
  if (c == '+' || c == '-') {
    return "A sign only right after E";
  }
  return "Digits, E and its sign only";
}

bool HasDigit(const std::string& text) {
  return text.find_first_of("0123456789") != std::string::npos;
}

// The fraction (and exponent) side of a real field, from the cell after the point.
struct FractionPart {
  std::string text;
  bool active = false;
  bool pointTyped = false;  // false: the extended rules' exponent right after the integer part
};

// Whether the key starts the fraction side: the point, or with the extended
// rules an exponent letter after a digit.
bool StartsFraction(IntegerPart& part, FractionPart& fraction, PcKey key) {
  if (key.ch == '.') {
    fraction.pointTyped = true;
  } else if (part.rules == FieldRules::Extended && IsExponentLetter(key.ch)) {
    if (!HasDigit(part.text)) {
      RefuseKey(part, "Digits first, then E");
      return true;
    }
    fraction.text = static_cast<char>(key.ch);
    DrawCell(static_cast<char>(key.ch), part.right + 2, part.row, part.attr);
  } else {
    return false;
  }
  fraction.active = true;
  PlaceCursor0(part.right + 2 + static_cast<int>(fraction.text.size()), part.row);
  return true;
}

// Erasing back over the point: the default rules erase the integer part's
// last character with it, the extended rules the point alone.
void LeaveFraction(IntegerPart& part, FractionPart& fraction) {
  fraction.active = false;
  fraction.pointTyped = false;
  PlaceCursor0(part.right, part.row);
  if (part.rules == FieldRules::Default) {
    EraseLast(part);
  }
}

void FractionKey(IntegerPart& part, FractionPart& fraction, PcKey key, uint8_t limit) {
  int cursor = part.right + 2 + static_cast<int>(fraction.text.size());
  if (IsErase(key) && fraction.text.empty()) {
    LeaveFraction(part, fraction);
  } else if (IsErase(key)) {
    fraction.text.pop_back();
    DrawCell(' ', cursor - 1, part.row, part.attr);
  } else if (key.ch != 0 && FractionTakes(fraction.text, key.ch)) {
    if (static_cast<int>(fraction.text.size()) >= limit) {
      RefuseFull(part);
      return;
    }
    fraction.text += static_cast<char>(key.ch);
    DrawCell(static_cast<char>(key.ch), cursor, part.row, part.attr);
    PlaceCursor0(cursor + 1, part.row);
  } else if (IsPrintable(key.ch)) {
    RefuseKey(part, FractionHint(fraction.text, key.ch));
  }
}

// The next key, the hint of the one before taken away; Enter or, with the
// extended rules, Esc ends the field (answered in `done`, true for Enter).
PcKey NextKey(IntegerPart& part, bool& ended, bool& entered) {
  PcKey key = BiosReadKey();
  ClearFieldHint(part.hint);
  entered = key.ch == kEnter;
  ended = entered || (part.rules == FieldRules::Extended && key.ch == kEscape);
  return key;
}

}  // namespace

bool IntegerField(const OutputSettings& output,
                  std::string& text,
                  uint8_t column,
                  uint8_t row,
                  uint8_t attr,
                  uint8_t limit,
                  FieldRules rules) {
  text.clear();
  if (limit == 0) {
    return true;
  }
  IntegerPart part{"", limit, column, row, attr, output, rules, false, {}};
  PlaceCursor0(column, row);
  bool ended = false;
  bool entered = false;
  for (PcKey key = NextKey(part, ended, entered); !ended; key = NextKey(part, ended, entered)) {
    IntegerKey(part, key);
  }
  text = part.text;
  return entered;
}

bool RealField(const OutputSettings& output,
               std::string& text,
               uint8_t column,
               uint8_t row,
               uint8_t attr,
               uint8_t integerLimit,
               uint8_t fractionLimit,
               FieldRules rules) {
  text.clear();
  if (column < 1 || column > 80 || row < 1 || row > 25) {
    return true;
  }
  DrawCell('.', column, row, attr);
  IntegerPart part{"", integerLimit, column - 1, row, attr, output, rules, true, {}};
  PlaceCursor0(part.right, row);
  FractionPart fraction;
  bool ended = false;
  bool entered = false;
  for (PcKey key = NextKey(part, ended, entered); !ended; key = NextKey(part, ended, entered)) {
    if (fraction.active) {
      FractionKey(part, fraction, key, fractionLimit);
    } else if (!StartsFraction(part, fraction, key)) {
      IntegerKey(part, key);
    }
  }
  text =
      !fraction.active ? part.text : part.text + (fraction.pointTyped ? "." : "") + fraction.text;
  return entered;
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
