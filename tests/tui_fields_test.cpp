// The numeric fields under scripted keys (limits, minus, erasing, point,
// exponent letter and sign, refused keys beeping) and the text conversions.
#include <gtest/gtest.h>

#include <cmath>

#include "support/session.h"
#include "tui/fields.h"
#include "tui/screen.h"

namespace {

// '\b' Backspace, '\x7f' the Del key, '\x01' the Left key, '\r' Enter.
std::vector<PcKey> Typed(const std::string& keys) {
  std::vector<PcKey> result;
  for (char c : keys) {
    switch (c) {
      case '\b':
        result.push_back(kBackspaceKey);
        break;
      case '\x7f':
        result.push_back(kDelKey);
        break;
      // A hex escape swallows every hex digit after it, so the tables split the literal behind one
      // when such a digit follows, as in "1\x01" "2a".
      case '\x01':
        result.push_back(kLeftKey);
        break;
      case '\r':
        result.push_back(kEnterKey);
        break;
      default:
        result.push_back(PcKey{static_cast<uint8_t>(c), 0});
    }
  }
  return result;
}

// Shared by the integer and real tables, whose anchors differ: the rightmost digit's cell for an
// integer, the decimal point's cell for a real.
struct FieldCase {
  std::string keys;  // Enter is added
  std::string text;
  std::string cells;  // what the field's cells show around its anchor
  int bells;
};

// Turns a 1-based column into a string index; the row holds one byte per cell.
std::string Cells(int from, int count, int row) {
  return ScreenRow(row).substr(from - 1, count);
}

TEST(IntegerFieldTest, TypedKeys) {
  OutputSettings output;
  // Rightmost cell 40 of row 10, 4 digits; cells shown: columns 35..40.
  FieldCase cases[] = {
      {"1234", "1234", "  1234", 0},
      {"12345", "1234", "  1234", 1},
      {"-1234", "-1234", " -1234", 0},
      {"-12345", "-1234", " -1234", 1},
      {"12-3", "123", "   123", 0},
      {"123\b4", "124", "   124", 0},
      {"12\x7f\x7f\b", "", "      ", 0},
      {"-\b12345", "1234", "  1234", 1},
      {"1\x01"
       "2a",
       "12", "    12", 0},
  };
  // The minus takes a cell but not one of the four digits, so "-1234" fits without a bell. A fifth
  // digit rings, while a misplaced minus, the Left key or a letter is ignored silently.
  for (const FieldCase& c : cases) {
    StartSession(Typed(c.keys + "\r"));
    InitScreen();
    // The field starts empty whatever the string held, so no "old" may survive in the result.
    std::string text = "old";
    EXPECT_EQ(RunSession([&] { IntegerField(output, text, 40, 10, 0x5F, 4); }).how,
              SessionEnd::How::Returned);
    EXPECT_EQ(text, c.text) << c.keys;
    EXPECT_EQ(Cells(35, 6, 10), c.cells) << c.keys;
    EXPECT_EQ(ScriptBellCount(), c.bells) << c.keys;
    // The field keeps its attribute even when everything typed has been erased again.
    EXPECT_EQ(ScreenAttr(40, 10), c.keys.empty() ? 0x07 : 0x5F) << c.keys;
  }
}

// With no digits allowed the field empties the text and returns without reading a key, so both
// scripted keys are still there. The second part overruns a limit of two with BeepOn off: the
// third digit is dropped in silence.
TEST(IntegerFieldTest, LimitZeroReturnsAtOnceAndNoBellWhenBeepIsOff) {
  OutputSettings output;
  StartSession(Typed("1\r"));
  InitScreen();
  std::string text = "old";
  IntegerField(output, text, 40, 10, 0x5F, 0);
  EXPECT_EQ(text, "");
  EXPECT_EQ(ScriptKeysLeft(), 2);

  StartSession(Typed("123\r"));
  output.BeepOn = false;
  IntegerField(output, text, 40, 10, 0x5F, 2);
  EXPECT_EQ(text, "12");
  EXPECT_EQ(ScriptBellCount(), 0);
}

TEST(RealFieldTest, TypedKeys) {
  OutputSettings output;
  // Point at column 30 of row 5, 10 integer digits, 20 after the point;
  // cells shown: columns 26..36.
  FieldCase cases[] = {
      {"12.5", "12.5", "  12.5     ", 0},
      {"-12.5e-3", "-12.5e-3", " -12.5e-3  ", 0},
      {"1.E", "1.E", "   1.E     ", 0},
      {"1.5EE+-5", "1.5E+5", "   1.5E+5  ", 0},
      {"1.5-+", "1.5", "   1.5     ", 0},
      {"1.5E3-", "1.5E3", "   1.5E3   ", 0},
      {"1.25\b3", "1.23", "   1.23    ", 0},
      {"1.25\x7f"
       "3",
       "1.23", "   1.23    ", 0},
      {"1.5E\b\bx7", "1.7", "   1.7     ", 0},
      {"12.\b\b3", "3", "   3.      ", 0},
      {"12.\b.4", "1.4", "   1.4     ", 0},
      {"5", "5", "   5.      ", 0},
      {"", "", "    .      ", 0},
  };
  // The point is drawn at column 30 even if never typed: "5" shows as "5." but returns "5". Under
  // these default rules, a Backspace right after the point also takes the digit before it, so
  // "12." becomes "1" and "12.\b.4" gives "1.4".
  for (const FieldCase& c : cases) {
    StartSession(Typed(c.keys + "\r"));
    InitScreen();
    std::string text = "old";
    EXPECT_EQ(RunSession([&] { RealField(output, text, 30, 5, 0x5F, 10, 20); }).how,
              SessionEnd::How::Returned);
    EXPECT_EQ(text, c.text) << c.keys;
    EXPECT_EQ(Cells(26, 11, 5), c.cells) << c.keys;
    EXPECT_EQ(ScriptBellCount(), c.bells) << c.keys;
  }
}

// The same keys under both rules: the default takes what it always took and
// ignores the rest silently; the extended rules take an exponent right after
// the integer part and ring the bell for every key refused.
TEST(FieldRulesTest, TypedKeysUnderBothRules) {
  OutputSettings output;
  // Each row gives the outcome under both rules. "1e-3" loses its e and minus by default and
  // becomes "13"; "12.\b3" gives "13" by default but "123" when extended, where Backspace removes
  // the point alone. Exceeding a digit limit rings under both.
  struct RulesCase {
    bool real;
    std::string keys;  // Enter is added
    std::string defaultText;
    int defaultBells;
    std::string extendedText;
    int extendedBells;
  } cases[] = {
      {true, "1e-3", "13", 0, "1e-3", 0},
      {true, "-2.5E+10", "-2.5E+10", 0, "-2.5E+10", 0},
      {true, "1.", "1.", 0, "1.", 0},
      {true, "1,5", "15", 0, "15", 1},
      {true, "1.2.3", "1.23", 0, "1.23", 1},
      {true, "1.5x", "1.5", 0, "1.5", 1},
      {true, "1.5E3-", "1.5E3", 0, "1.5E3", 1},
      {true, "1.5e3e", "1.5e3", 0, "1.5e3", 1},
      {true, "12.\b3", "13", 0, "123", 0},
      {true, "e5", "5", 0, "5", 1},
      {true, "1-", "1", 0, "1", 1},
      {true, std::string(11, '9'), std::string(10, '9'), 1, std::string(10, '9'), 1},
      {false, "1.5", "15", 0, "15", 1},
      {false, "12-", "12", 0, "12", 1},
      {false, "-40000", "-4000", 1, "-4000", 1},
  };
  for (const RulesCase& c : cases) {
    for (FieldRules rules : {FieldRules::Default, FieldRules::Extended}) {
      bool extended = rules == FieldRules::Extended;
      SCOPED_TRACE(c.keys + (extended ? " extended" : " default"));
      StartSession(Typed(c.keys + "\r"));
      InitScreen();
      std::string text;
      // Starts false, so the true expected below must be the field's own answer.
      bool entered = false;
      EXPECT_EQ(RunSession([&] {
                  entered = c.real ? RealField(output, text, 30, 5, 0x5F, 10, 20, rules)
                                   : IntegerField(output, text, 40, 10, 0x5F, 4, rules);
                }).how,
                SessionEnd::How::Returned);
      EXPECT_TRUE(entered);
      EXPECT_EQ(text, extended ? c.extendedText : c.defaultText);
      EXPECT_EQ(ScriptBellCount(), extended ? c.extendedBells : c.defaultBells);
      // Once Enter has ended the field, no hint from a refused key may remain on the bottom row.
      EXPECT_EQ(Trimmed(ScreenRow(25)), "");
    }
  }
}

// A refused key's hint stays on row 25 until the next key; Esc ends an
// extended field, answering false, and does nothing in a default one.
TEST(FieldRulesTest, HintUntilTheNextKeyAndEscEnds) {
  OutputSettings output;
  std::string text;
  // No Enter is scripted, so the session stops while the field waits for a key and the comma's
  // hint is still showing.
  StartSession(Typed("1,"));
  InitScreen();
  EXPECT_EQ(
      RunSession([&] { RealField(output, text, 30, 5, 0x5F, 10, 20, FieldRules::Extended); }).how,
      SessionEnd::How::ScriptEnded);
  EXPECT_EQ(Trimmed(ScreenRow(25)), " Use . for the decimal point");

  std::vector<PcKey> keys = Typed("12");
  // Enter follows Esc to tell the rules apart: the extended field stops at Esc and leaves Enter
  // unread, while the default field passes over Esc and finishes on Enter with "12".
  keys.push_back(kEscKey);
  keys.push_back(kEnterKey);
  StartSession(keys);
  bool entered = true;
  RunSession([&] { entered = IntegerField(output, text, 40, 10, 0x5F, 4, FieldRules::Extended); });
  EXPECT_FALSE(entered);
  EXPECT_EQ(ScriptKeysLeft(), 1);
  StartSession(keys);
  RunSession([&] { entered = IntegerField(output, text, 40, 10, 0x5F, 4); });
  EXPECT_TRUE(entered);
  EXPECT_EQ(text, "12");
}

TEST(RealFieldTest, LimitsBeep) {
  OutputSettings output;
  // One nine beyond the 10 integer digits and one 1 beyond the 20 after the point are refused,
  // which makes two bells.
  StartSession(Typed(std::string(11, '9') + "." + std::string(21, '1') + "\r"));
  InitScreen();
  std::string text;
  RealField(output, text, 30, 5, 0x5F, 10, 20);
  EXPECT_EQ(text, std::string(10, '9') + "." + std::string(20, '1'));
  EXPECT_EQ(ScriptBellCount(), 2);
  // Columns 20 to 29 are the ten cells directly left of the point at column 30.
  EXPECT_EQ(Cells(20, 10, 5), std::string(10, '9'));

  StartSession(Typed("-9999999999\r"));
  RealField(output, text, 30, 5, 0x5F, 10, 20);
  EXPECT_EQ(text, "-9999999999");
  EXPECT_EQ(ScriptBellCount(), 0);

  // The exponent letter counts towards the 20 places after the point: 19 zeros and the E fill
  // them, so the plus sign is refused with a bell.
  StartSession(Typed("1." + std::string(19, '0') + "E+\r"));
  RealField(output, text, 30, 5, 0x5F, 10, 20);
  EXPECT_EQ(text, "1." + std::string(19, '0') + "E");
  EXPECT_EQ(ScriptBellCount(), 1);
}

TEST(RealFieldTest, OffTheScreenReturnsEmptyWithoutDrawing) {
  OutputSettings output;
  StartSession(Typed("1\r"));
  InitScreen();
  std::string text = "old";
  // Column 81 and then row 26 lie just past the 80 by 25 screen. Each call empties the text and
  // reads no key, so the two scripted ones remain.
  RealField(output, text, 81, 5, 0x5F, 10, 20);
  EXPECT_EQ(text, "");
  RealField(output, text, 10, 26, 0x5F, 10, 20);
  EXPECT_EQ(text, "");
  EXPECT_EQ(ScriptKeysLeft(), 2);
}

TEST(TextToRealTest, Table) {
  struct Case {
    const char* text;
    long double value;
  } cases[] = {
      {"1.5", 1.5L},
      {"  -2.25", -2.25L},
      {"1.", 1},
      {".5", 0.5L},
      {"-12.5e-3", -0.0125L},
      {"1E3", 1000},
      {"1.E+2", 100},
      {"", 0},
      {"-", 0},
      {".", 0},
      {"1.E", 0},
      {"1.5E-", 0},
      {"1.5x", 0},
      {"1.5 ", 0},
      {"1e4998", 0},
      {"1e4999", 0},
      {"1e-4999", 0},
      {"1e4931", 1e4931L},
      {"1.2e4932", 0},
      {"0x10", 0},
      {"inf", 0},
      {"1,5", 0},
  };
  // Malformed or out-of-range text gives 0, just as an empty string does, so the value alone
  // cannot reveal an error. Leading blanks are accepted, trailing ones are not. The largest 80-bit
  // long double is about 1.19e4932, hence 1e4931 converts and 1.2e4932 gives 0.
  for (const auto& c : cases) {
    EXPECT_EQ(TextToReal(c.text), c.value) << c.text;
  }
  // This lies below the smallest normal 80-bit value, so the test asks that it not collapse to
  // zero rather than for exact digits.
  EXPECT_GT(TextToReal("1e-4940"), 0.0L);
}

TEST(TextToIntegerTest, Table) {
  struct Case {
    const char* text;
    int16_t value;
    bool error;
  } cases[] = {
      {"123", 123, false},       {"-4932", -4932, false}, {"+7", 7, false}, {"32767", 32767, false},
      {"-32768", -32768, false}, {"32768", 0, true},      {"", 0, true},    {"-", 0, true},
      {"12a", 0, true},          {" 1", 0, true},         {"$10", 0, true},
  };
  // Unlike TextToReal, this conversion reports failure separately and refuses a leading blank. The
  // limits are those of int16_t: -32768 passes, while 32768 gives 0 with the error set.
  for (const auto& c : cases) {
    // Starting from the opposite of the expected flag proves that the call sets it on success as
    // well as on failure.
    bool error = !c.error;
    EXPECT_EQ(TextToInteger(c.text, error), c.value) << c.text;
    EXPECT_EQ(error, c.error) << c.text;
  }
}

}  // namespace
