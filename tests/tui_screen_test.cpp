// The screen layer: scrolling writes, frames, blocks, centred fields, number texts and the
// message box.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "pc/bios_video.h"
#include "pc/console.h"
#include "pc/keyboard.h"
#include "pc/timer.h"
#include "support/session.h"
#include "tui/message.h"
#include "tui/number_text.h"
#include "tui/screen.h"
#include "tui/screen_draw.h"

namespace {

// Gives each test a fresh 80 by 25 screen filled with 0x5F. Cells that a call did not touch can be
// told by that attribute, since the tests write in other colours or check the characters as well.
class ScreenTest : public ::testing::Test {
 protected:
  // StartSession comes first because InitScreen works on the emulated machine it sets up. The page
  // is cleared last, as InitScreen blanks the screen itself and would undo the 0x5F fill.
  void SetUp() override {
    StartSession();
    InitScreen();
    ReadCursor();
    CurrentAttr = 0x5F;
    ClearPage(0, 0x5F);
  }

  // Screen.CursorX and CursorY are a copy that ReadCursor refreshes, so it must run before they
  // are read. The last member is a fixed false; compare just x and y.
  static CursorPlace Cursor() {
    ReadCursor();
    return {Screen.CursorX, Screen.CursorY, false};
  }

  // Marks row y with its own letter so scrolling can be followed.
  static void LabelRow(int y) {
    // Row 1 gets 'A' and row 25 gets 'Y', so the letter found in row 1 tells how far the screen
    // has moved: 'C' there means two rows.
    WriteAt(std::string(1, static_cast<char>('A' + y - 1)), 1, y, 0x5F);
  }
};

std::string Repeat(char ch, int n) {
  return std::string(n, ch);
}

// The cursor has to fit on the screen after the text. From column 1 of row 25, 79 characters leave
// it in column 80, but 80 would push it past the last cell, so the screen scrolls one row first.
TEST_F(ScreenTest, WriteTextScrollsOnlyWhenTheTextWouldReachTheLastCell) {
  for (int y = 1; y <= 25; ++y) {
    LabelRow(y);
  }
  MoveCursor(1, 25);
  WriteText(Repeat('x', 79));
  EXPECT_EQ(ScreenChar(1, 1), 'A') << "79 characters fit without a scroll";
  EXPECT_EQ(Cursor().x, 80);
  EXPECT_EQ(Cursor().y, 25);

  MoveCursor(1, 25);
  WriteText(Repeat('y', 80));
  EXPECT_EQ(ScreenChar(1, 1), 'B') << "one row scrolled away";
  // The scroll takes the earlier row of x up to row 24, where the 80 new characters cover it
  // completely.
  EXPECT_EQ(Trimmed(ScreenRow(24)), Repeat('y', 80));
  EXPECT_EQ(Trimmed(ScreenRow(25)), "");
  EXPECT_EQ(ScreenAttr(1, 25), 0x07) << "the new row is blank in 0x07";
  EXPECT_EQ(Cursor().x, 1);
  EXPECT_EQ(Cursor().y, 25);
}

TEST_F(ScreenTest, WriteTextOfNothingLeavesTheCursor) {
  MoveCursor(17, 9);
  WriteText("");
  EXPECT_EQ(Cursor().x, 17);
  EXPECT_EQ(Cursor().y, 9);
}

TEST_F(ScreenTest, WriteTextWrapsIntoTheNextRowAndScrollsSeveralRows) {
  for (int y = 1; y <= 25; ++y) {
    LabelRow(y);
  }
  MoveCursor(71, 24);
  WriteText(Repeat('z', 200));  // from cell 1910 to 2109, 111 cells too far: two rows up
  // Two rows up, the start at column 71 of row 24 becomes column 71 of row 22. The 200 characters
  // then fill 10 cells there, rows 23 and 24, and 30 cells of row 25, which leaves the cursor in
  // column 31.
  EXPECT_EQ(ScreenChar(1, 1), 'C');
  EXPECT_EQ(ScreenChar(71, 22), 'z');
  EXPECT_EQ(ScreenChar(70, 22), ' ');
  EXPECT_EQ(ScreenChar(30, 25), 'z');
  EXPECT_EQ(ScreenChar(31, 25), ' ');
  EXPECT_EQ(Cursor().x, 31);
  EXPECT_EQ(Cursor().y, 25);
  EXPECT_EQ(ScreenAttr(71, 22), 0x5F) << "written in CurrentAttr";
}

// The steps build on one another: the letter in row 1 goes from 'A' to 'B' to 'C' as the scrolls
// add up, so their order matters.
TEST_F(ScreenTest, WriteLineScrollRules) {
  for (int y = 1; y <= 25; ++y) {
    LabelRow(y);
  }
  MoveCursor(71, 24);
  WriteLine(Repeat('a', 10));  // ends exactly in column 80 of row 24
  EXPECT_EQ(ScreenChar(1, 1), 'A');
  EXPECT_EQ(Cursor().x, 1);
  // Filling the row exactly has already carried the cursor to row 25. The line end adds no second
  // row, otherwise a scroll would follow.
  EXPECT_EQ(Cursor().y, 25);

  WriteLine("b");  // a text on row 25 scrolls it up to row 24
  EXPECT_EQ(ScreenChar(1, 1), 'B');
  EXPECT_EQ(ScreenChar(1, 24), 'b');
  EXPECT_EQ(Cursor().y, 25);

  WriteLine("");  // empty on row 25: one scroll, cursor stays on row 25
  EXPECT_EQ(ScreenChar(1, 1), 'C');
  EXPECT_EQ(ScreenChar(1, 23), 'b');
  EXPECT_EQ(Cursor().x, 1);
  EXPECT_EQ(Cursor().y, 25);

  MoveCursor(30, 10);
  WriteLine("");
  EXPECT_EQ(ScreenChar(1, 1), 'C') << "no scroll above row 25";
  EXPECT_EQ(Cursor().x, 1);
  EXPECT_EQ(Cursor().y, 11);

  MoveCursor(75, 3);
  WriteLine("0123456789");  // wraps into row 4
  // Six characters fit in columns 75 to 80 and four go on in row 4. The line end then moves on
  // from the row where the text stopped, to row 5.
  EXPECT_EQ(ScreenChar(80, 3), '5');
  EXPECT_EQ(ScreenChar(1, 4), '6');
  EXPECT_EQ(Cursor().x, 1);
  EXPECT_EQ(Cursor().y, 5);
}

TEST_F(ScreenTest, WriteAtAndWriteCentred) {
  // "Hel" fills columns 78 to 80 and "lo" goes on in row 3, which leaves the cursor in column 3
  // just after it.
  WriteAt("Hello", 78, 2, 0x1E);
  EXPECT_EQ(ScreenChar(80, 2), 'l');
  EXPECT_EQ(ScreenChar(1, 3), 'l');
  EXPECT_EQ(ScreenAttr(2, 3), 0x1E);
  EXPECT_EQ(Cursor().x, 3);
  EXPECT_EQ(Cursor().y, 3);
  // An empty text still moves the cursor to the given place, unlike WriteText, which has no place
  // to go to.
  WriteAt("", 5, 6, 0x1E);
  EXPECT_EQ(Cursor().x, 5);
  EXPECT_EQ(Cursor().y, 6);

  MoveCursor(40, 20);
  // Five characters in a field of ten leave five blanks, and the odd one goes to the right: two
  // before the text and three after it.
  WriteCentred("abcde", 11, 5, 10, 0x12, 0x34);
  EXPECT_EQ(ScreenRow(5).substr(10, 10), "  abcde   ");
  // The padding in the field colour, the text in its own, nothing past the field.
  EXPECT_EQ(AttrRow(5, 10, 21, {{0x12, 'f'}, {0x34, 't'}, {0x5F, '.'}}), ".fftttttfff.");
  EXPECT_EQ(Cursor().x, 40) << "the cursor does not move";

  // Twelve characters do not fit in ten, so the text starts at the field's first column without
  // padding and runs two columns past its end. Callers must cut it themselves if the neighbouring
  // cells matter.
  WriteCentred("abcdefghijkl", 11, 6, 10, 0x12, 0x34);
  EXPECT_EQ(ScreenRow(6).substr(10, 12), "abcdefghijkl") << "a long text is not cut";
  EXPECT_EQ(ScreenAttr(11, 6), 0x34);
}

// The text is written in 0x07 first so that three states can be told apart: painted, written but
// not painted, and background. AttrRow shows an attribute missing from its list as a dot.
TEST_F(ScreenTest, PaintRowAndColumnChangeOnlyAttributes) {
  WriteAt("abc", 5, 5, 0x07);
  PaintRow(5, 5, 2, 0x4E);
  EXPECT_EQ(AttrRow(5, 4, 8, {{0x4E, 'p'}, {0x07, 'w'}}), ".ppw.");
  EXPECT_EQ(Trimmed(ScreenRow(5)), "    abc");
  // A length of 3 from row 5 covers rows 5 to 7, so row 8 must keep the background.
  PaintColumn(5, 5, 3, 0x21);
  EXPECT_EQ(ScreenAttr(5, 7), 0x21);
  EXPECT_EQ(ScreenAttr(5, 8), 0x5F);
  EXPECT_EQ(ScreenChar(5, 5), 'a');
}

// The first letter sets the horizontal lines and the second the vertical ones; D is double in
// either case, and the unknown 'x' falls back to single. Position, width and height follow, so the
// first frame covers columns 2 to 6 and rows 2 to 5.
TEST_F(ScreenTest, DrawFrameStylesAndSizes) {
  DrawFrame('D', 'S', 2, 2, 5, 4, 0x1E);
  EXPECT_EQ(ScreenRow(2).substr(1, 5), "\xD5\xCD\xCD\xCD\xB8");
  EXPECT_EQ(ScreenRow(3).substr(1, 5), "\xB3   \xB3");
  EXPECT_EQ(ScreenRow(4).substr(1, 5), "\xB3   \xB3");
  EXPECT_EQ(ScreenRow(5).substr(1, 5), "\xD4\xCD\xCD\xCD\xBE");
  EXPECT_EQ(ScreenAttr(2, 2), 0x1E);
  EXPECT_EQ(ScreenAttr(3, 3), 0x5F) << "the inside is not touched";

  DrawFrame('d', 'd', 10, 2, 3, 3, 0x1E);
  EXPECT_EQ(ScreenRow(2).substr(9, 3), "\xC9\xCD\xBB");
  EXPECT_EQ(ScreenRow(3).substr(9, 3), "\xBA \xBA");
  EXPECT_EQ(ScreenRow(4).substr(9, 3), "\xC8\xCD\xBC");

  DrawFrame('S', 'x', 20, 2, 3, 3, 0x1E);
  EXPECT_EQ(ScreenRow(2).substr(19, 3), "\xDA\xC4\xBF");
  EXPECT_EQ(ScreenRow(3).substr(19, 3), "\xB3 \xB3");
  EXPECT_EQ(ScreenRow(4).substr(19, 3), "\xC0\xC4\xD9");

  DrawFrame('S', 'D', 30, 2, 3, 3, 0x1E);
  EXPECT_EQ(ScreenRow(2).substr(29, 3), "\xD6\xC4\xB7");
  EXPECT_EQ(ScreenRow(3).substr(29, 3), "\xBA \xBA");
  EXPECT_EQ(ScreenRow(4).substr(29, 3), "\xD3\xC4\xBD");
}

// The checks come in stages, and what is already drawn stays. A bad column, row or width stops the
// call before it draws, while the height is looked at after the top corners are on the screen.
TEST_F(ScreenTest, DrawFrameRefusesBadSizesInOrder) {
  DrawFrame('D', 'D', 2, 10, 1, 5, 0x1E);
  EXPECT_EQ(Trimmed(ScreenRow(10)), "") << "width 1 draws nothing";

  DrawFrame('D', 'D', 2, 12, 6, 1, 0x1E);
  EXPECT_EQ(Trimmed(ScreenRow(12)), " \xC9    \xBB") << "height 1 leaves the top corners";
  EXPECT_EQ(Trimmed(ScreenRow(13)), "");

  DrawFrame('D', 'D', 2, 15, 6, 2, 0x1E);
  EXPECT_EQ(Trimmed(ScreenRow(15)), " \xC9\xCD\xCD\xCD\xCD\xBB");
  EXPECT_EQ(Trimmed(ScreenRow(16)), " \xC8\xCD\xCD\xCD\xCD\xBC") << "height 2: edges, no sides";

  // One value is out of range in each of these four calls: column 0, row 0, width 81 and height
  // 26. The first three must draw nothing, so the corners found in row 18 come from the last.
  DrawFrame('D', 'D', 0, 18, 6, 3, 0x1E);
  DrawFrame('D', 'D', 2, 0, 6, 3, 0x1E);
  DrawFrame('D', 'D', 2, 18, 81, 3, 0x1E);
  DrawFrame('D', 'D', 2, 18, 6, 26, 0x1E);
  EXPECT_EQ(Trimmed(ScreenRow(1)), "");
  EXPECT_EQ(Trimmed(ScreenRow(18)), " \xC9    \xBB") << "a bad height still draws the top corners";
  EXPECT_EQ(Trimmed(ScreenRow(19)), "");
}

// Character and attribute both depend on column and row, cut to a byte, so a cell restored one
// column or one row off would show up in the comparison.
TEST_F(ScreenTest, SaveAndClearThenRestoreIsIdentity) {
  for (int y = 1; y <= 25; ++y) {
    for (int x = 1; x <= 80; ++x) {
      WriteAt(std::string(1, static_cast<char>(x * 7 + y)), x, y, static_cast<uint8_t>(x + y * 3));
    }
  }
  std::vector<std::string> before;
  std::vector<uint8_t> attrs;
  for (int y = 1; y <= 25; ++y) {
    before.push_back(ScreenRow(y));
    for (int x = 1; x <= 80; ++x) {
      attrs.push_back(ScreenAttr(x, y));
    }
  }
  BlockBuffer buffer = NewBlockBuffer();
  // The block is columns 49 to 80 of rows 1 to 23, touching the right edge; row 24 is the first
  // one below it and must not change.
  SaveAndClearBlock(*buffer, 49, 1, 32, 23, 0x5F);
  EXPECT_EQ(ScreenRow(1).substr(48), Repeat(' ', 32));
  EXPECT_EQ(ScreenAttr(80, 23), 0x5F);
  EXPECT_EQ(ScreenRow(24), before[23]);
  EXPECT_EQ((*buffer)[0], static_cast<uint8_t>(49 * 7 + 1)) << "rows of cells, character first";
  EXPECT_EQ((*buffer)[1], static_cast<uint8_t>(49 + 3));
  // A row of 32 cells takes 64 bytes, a character and an attribute for each cell. The rows are
  // packed by the width of the block, not by the 80 columns of the screen.
  EXPECT_EQ((*buffer)[2 * 32], static_cast<uint8_t>(49 * 7 + 2))
      << "the second row follows at once";
  // The cells start at byte 0 with no size in front of them, so RestoreBlock has to be given the
  // same width and height as the save.
  RestoreBlock(*buffer, 49, 1, 32, 23);
  for (int y = 1; y <= 25; ++y) {
    EXPECT_EQ(ScreenRow(y), before[y - 1]) << "row " << y;
    for (int x = 1; x <= 80; ++x) {
      // ASSERT stops at the first wrong attribute instead of reporting up to 2000 of them.
      ASSERT_EQ(ScreenAttr(x, y), attrs[(y - 1) * 80 + x - 1]) << x << "," << y;
    }
  }

  BlockBuffer plain = NewBlockBuffer();
  SaveBlock(*plain, 1, 1, 80, 25);
  EXPECT_EQ(ScreenRow(1), before[0]) << "SaveBlock leaves the screen alone";
  // Row 25 of a full-width save starts at byte 2 * 80 * 24 = 3840, and the whole screen takes 4000
  // bytes, which the buffer must hold.
  EXPECT_EQ((*plain)[2 * 80 * 24], static_cast<uint8_t>(1 * 7 + 25));
}

// The page written to and the page shown are separate. PageRow reads the page it is given, while
// ScreenRow follows the one on display, so the text reaches ScreenRow after SelectPage.
TEST_F(ScreenTest, DirectWritesGoToVideoPage) {
  Screen.VideoPage = 2;
  // Direct writes go through the segment, so it must be worked out again after VideoPage changes.
  // A page is 0x1000 bytes, or 0x100 in segment units, which puts page 2 at 0xB800 + 0x200.
  RecomputeVideoSegment();
  EXPECT_EQ(Screen.VideoSegment, 0xB800 + 0x200);
  WriteAt("page two", 1, 1, 0x07);
  EXPECT_EQ(Trimmed(PageRow(2, 1)), "page two");
  EXPECT_EQ(Trimmed(ScreenRow(1)), "") << "page 0 is still shown";
  SelectPage(2);
  EXPECT_EQ(ActivePage(), 2);
  EXPECT_EQ(Trimmed(ScreenRow(1)), "page two");
}

// InitScreen notes the active page before it sets the mode, and the mode set then goes back to
// page 0. Screen.VideoPage and ActivePage() therefore differ afterwards.
TEST_F(ScreenTest, InitScreenFindsTheVgaAndResetsTheMode) {
  WriteAt("gone", 1, 1, 0x07);
  SelectPage(3);
  InitScreen();
  EXPECT_EQ(Screen.ScreenCols, 80);
  EXPECT_EQ(Screen.ScreenRows, 25);
  EXPECT_TRUE(Screen.IsColour);
  EXPECT_TRUE(Screen.EgaVga);
  EXPECT_TRUE(Screen.VgaPresent);
  EXPECT_FALSE(Screen.ExtendedLines);
  EXPECT_EQ(Screen.VideoPage, 3) << "the page shown when InitScreen began";
  EXPECT_EQ(Screen.VideoSegment, 0xB800 + 0x300);
  EXPECT_EQ(ActivePage(), 0) << "the mode set shows page 0";
  EXPECT_EQ(Trimmed(PageRow(0, 1)), "") << "and blanks the screen";
}

// HideCursor keeps the current shape in Screen.CursorShape and ShowCursor puts it back. ReadCursor
// overwrites that same store, so calling it between the two loses the visible shape.
TEST_F(ScreenTest, CursorShapes) {
  SetCursorNormal();
  EXPECT_EQ(Video.cursorStart, 13);
  EXPECT_EQ(Video.cursorEnd, 0);
  EXPECT_FALSE(ShownCursor().hidden);
  SetCursorInsert();
  EXPECT_EQ(Video.cursorEnd, 10);
  HideCursor();
  EXPECT_TRUE(ShownCursor().hidden);
  EXPECT_EQ(Screen.CursorShape[1], 10) << "HideCursor remembers the insert shape";
  ShowCursor();
  EXPECT_EQ(Video.cursorStart, 13);
  EXPECT_EQ(Video.cursorEnd, 10);
  HideCursor();
  ReadCursor();  // reading while hidden remembers the hidden shape
  ShowCursor();
  EXPECT_TRUE(ShownCursor().hidden);
}

// The width is a minimum: shorter numbers are padded on the left and longer ones are not cut.
// -32768 is the lowest 16-bit value, whose positive counterpart does not fit in 16 bits.
TEST(IntToText, WidthsAndSigns) {
  EXPECT_EQ(IntToText(-42, 5), "  -42");
  EXPECT_EQ(IntToText(7, 0), "7");
  EXPECT_EQ(IntToText(12345, 3), "12345");
  EXPECT_EQ(IntToText(-32768, 0), "-32768");
  EXPECT_EQ(IntToText(0, 2), " 0");
}

// One row of the table. Zero decimals ask for the exponent form, more than zero for the fixed
// form.
struct RealCase {
  long double x;
  int width;
  int decimals;
  const char* text;
};

// GoogleTest finds this by its name and argument type and uses it to print a case instead of
// dumping its raw bytes. The cast affects the label alone, where 2.675L and 2.675 widened from a
// double look the same.
void PrintTo(const RealCase& c, std::ostream* os) {
  *os << static_cast<double>(c.x) << " width " << c.width << " decimals " << c.decimals;
}

class RealToTextTable : public ::testing::TestWithParam<RealCase> {};

TEST_P(RealToTextTable, Text) {
  const RealCase& c = GetParam();
  EXPECT_EQ(RealToText(c.x, c.width, c.decimals), c.text)
      << "x=" << static_cast<double>(c.x) << " width " << c.width << " decimals " << c.decimals;
}

// In exponent form the digits after the point number width - 9, held between 1 and 17: width 12
// gives 3 and width 30 gives 17 plus padding. Width 0 acts as 23. In fixed form halves round away
// from zero, digits beyond the eighteenth are zeros, and from 1e36 on the exponent form takes
// over. Negative zero loses its sign, but -0.001 shown with two decimals keeps it.
INSTANTIATE_TEST_SUITE_P(Examples,
                         RealToTextTable,
                         ::testing::Values(
                             // Exponent form.
                             RealCase{1.5L, 0, 0, " 1.50000000000000E+0000"},
                             RealCase{1.5e-9L, 17, 0, " 1.50000000E-0009"},
                             RealCase{0.5L, 0, 0, " 5.00000000000000E-0001"},
                             RealCase{-2.5L, 12, 0, "-2.500E+0000"},
                             RealCase{0.0L, 0, 0, " 0.00000000000000E+0000"},
                             RealCase{-0.0L, 12, 0, " 0.000E+0000"},
                             RealCase{1.5L, 9, 0, " 1.5E+0000"},
                             RealCase{1.5L, 3, 0, " 1.5E+0000"},
                             RealCase{1.5L, 10, 0, " 1.5E+0000"},
                             RealCase{1.5L, 26, 0, " 1.50000000000000000E+0000"},
                             RealCase{1.5L, 30, 0, "     1.50000000000000000E+0000"},
                             RealCase{12345.678L, 12, 0, " 1.235E+0004"},
                             RealCase{9.9999L, 10, 0, " 1.0E+0001"},
                             RealCase{-9.96e-100L, 10, 0, "-1.0E-0099"},
                             RealCase{1e1000L, 12, 0, " 1.000E+1000"},
                             RealCase{2.0L / 3.0L, 26, 0, " 6.66666666666666667E-0001"},
                             // Fixed form.
                             RealCase{-2.25L, 10, 3, "    -2.250"},
                             RealCase{2.5L, 0, 2, "                2.50"},
                             RealCase{0.0L, 0, 2, "                0.00"},
                             RealCase{-0.0L, 5, 1, "  0.0"},
                             RealCase{0.125L, 5, 2, " 0.13"},
                             RealCase{-0.125L, 5, 2, "-0.13"},
                             RealCase{2.675L, 5, 2, " 2.68"},
                             RealCase{static_cast<long double>(2.675), 5, 2, " 2.67"},
                             RealCase{9.995L, 5, 2, "10.00"},
                             RealCase{static_cast<long double>(9.995), 5, 2, " 9.99"},
                             RealCase{0.004L, 1, 2, "0.00"},
                             RealCase{0.005L, 1, 2, "0.01"},
                             RealCase{123.456L, 1, 1, "123.5"},
                             RealCase{-0.001L, 1, 2, "-0.00"},
                             RealCase{1e-30L, 1, 3, "0.000"},
                             RealCase{2.0L / 3.0L, 1, 18, "0.666666666666666667"},
                             RealCase{2.0L / 3.0L, 1, 17, "0.66666666666666667"},
                             RealCase{1.0L / 3.0L, 1, 20, "0.33333333333333333300"},
                             RealCase{123456789.123456789L, 1, 12, "123456789.123456789000"},
                             RealCase{1e35L, 1, 2, "100000000000000000000000000000000000.00"},
                             RealCase{1e36L, 0, 2, " 1.00000000000000000E+0036"},
                             RealCase{-1e36L, 30, 8, "    -1.00000000000000000E+0036"}));

TEST(RealToText, RoundsTheEighteenDigitExpansionNotTheValue) {
  // Just below 0.25: its 18-digit expansion is 2.50000000000000000e-01, which rounds up to 0.3.
  long double belowQuarter = std::nextafter(0.25L, 0.0L);
  // Makes sure the value really lies below the half; if it were 0.25 itself, the next check would
  // prove nothing about rounding twice.
  EXPECT_LT(belowQuarter, 0.25L);
  // Rounding the value directly would give 0.2. The result is 0.3 because the digits are first
  // rounded to 0.25 and then once more.
  EXPECT_EQ(RealToText(belowQuarter, 1, 1), "0.3");
  // Just below 1.5: 18 digits give 1.50000000000000000, shown with two digits as 1.5.
  EXPECT_EQ(RealToText(std::nextafter(1.5L, 0.0L), 10, 0), " 1.5E+0000");
  // 18th digit rounding: 1 + 2^-63 needs 20 digits to tell it from 1.
  long double justAboveOne = 1.0L + std::ldexp(1.0L, -63);
  EXPECT_EQ(RealToText(justAboveOne, 1, 18), "1.000000000000000000");
}

// Infinities are set to the right of the width like numbers. For NaN just the length is checked,
// 23, the default width of the exponent form; its wording is left open.
TEST(RealToText, NonFiniteValuesGiveAShortWord) {
  EXPECT_EQ(RealToText(INFINITY, 6, 2), "   INF");
  EXPECT_EQ(RealToText(-INFINITY, 6, 0), "  -INF");
  EXPECT_EQ(RealToText(NAN, 0, 0).size(), 23u);
}

// Adds a patterned lower screen to the fixture, so that a box on rows 23 to 25 has something to
// cover and to give back.
class MessageTest : public ScreenTest {
 protected:
  // The base SetUp must run first because it clears the page. Rows 20 to 25 then hold the letters
  // 'u' to 'z' in 0x30. WriteAt fills the last cell of row 25 without scrolling, so each row stays
  // where it was written.
  void SetUp() override {
    ScreenTest::SetUp();
    for (int y = 20; y <= 25; ++y) {
      WriteAt(Repeat(static_cast<char>('a' + y), 80), 1, y, 0x30);
    }
    MoveCursor(7, 3);
  }
};

TEST_F(MessageTest, BoxSitsOnRows23To25AroundTheMessage) {
  std::string message = '<' + Repeat('m', 52) + '>';  // 54 characters: columns 10 to 68
  // No key in the script: the session ends while the box waits, so the box stays visible.
  SessionEnd end = RunSession([&] { ShowMessage(message); });
  ASSERT_EQ(end.how, SessionEnd::How::ScriptEnded);
  // The colour is picked at random, so it is read from one corner and the other cells of the box
  // are compared with it.
  uint8_t attr = ScreenAttr(10, 23);
  EXPECT_GE(attr, 1);
  EXPECT_LE(attr, 14);
  EXPECT_EQ(ScreenRow(22), Repeat('a' + 22, 80));
  EXPECT_EQ(ScreenRow(23),
            Repeat('a' + 23, 9) + "\xC9" + Repeat('\xCD', 57) + "\xBB" + Repeat('a' + 23, 12));
  // Two blanks stand before the message and one after it: 1 + 2 + 54 + 1 + 1 makes 59 columns.
  // With 9 untouched cells on the left and 12 on the right the row is 80 wide.
  EXPECT_EQ(ScreenRow(24),
            Repeat('a' + 24, 9) + "\xBA  " + message + " \xBA" + Repeat('a' + 24, 12));
  EXPECT_EQ(ScreenRow(25),
            Repeat('a' + 25, 9) + "\xC8" + Repeat('\xCD', 57) + "\xBC" + Repeat('a' + 25, 12));
  EXPECT_EQ(ScreenAttr(11, 24), attr);
  EXPECT_EQ(ScreenAttr(68, 25), attr);
  EXPECT_EQ(ScreenAttr(69, 25), 0x30);
  EXPECT_EQ(ShownCursor().x, 11) << "the console cursor sits in the box";
  EXPECT_EQ(ShownCursor().y, 24);
}

// The '<' is character 73 and the '>' character 74, so the cut shows to the character. The first
// run has a key and checks that the widest box is cleared away; the second has none and leaves the
// box on the screen to be read.
TEST_F(MessageTest, AnOverlongMessageIsCutToTheWidestBox) {
  std::vector<std::string> before;
  for (int y = 1; y <= 25; ++y) {
    before.push_back(ScreenRow(y));
  }
  const std::string message = Repeat('m', 72) + "<>" + Repeat('z', 20);  // 94 characters
  ScriptPushKey(kEnterKey);
  SessionEnd end = RunSession([&] { ShowMessage(message); });
  EXPECT_EQ(end.how, SessionEnd::How::Returned);
  for (int y = 1; y <= 25; ++y) {
    EXPECT_EQ(ScreenRow(y), before[y - 1]) << "row " << y;
  }

  // The Enter was used up by the first box, so this run ends at its wait. It starts from the
  // restored screen, which is why the border rows can be compared with the fixture's letters.
  end = RunSession([&] { ShowMessage(message); });
  ASSERT_EQ(end.how, SessionEnd::How::ScriptEnded);
  // 73 characters: X = 4, the box spans columns 1 to 78.
  EXPECT_EQ(ScreenRow(23), '\xC9' + Repeat('\xCD', 76) + '\xBB' + Repeat('a' + 23, 2));
  EXPECT_EQ(ScreenRow(24), "\xBA  " + Repeat('m', 72) + "< \xBA" + Repeat('a' + 24, 2));
  EXPECT_EQ(ScreenRow(22), before[21]);
}

// Besides the characters, the box must give back the attributes, CurrentAttr and the cursor, which
// SetUp left at column 7 of row 3.
TEST_F(MessageTest, AKeyRestoresEverything) {
  std::vector<std::string> before;
  for (int y = 1; y <= 25; ++y) {
    before.push_back(ScreenRow(y));
  }
  ScriptPushKey(kEnterKey);
  SessionEnd end = RunSession([] { ShowMessage("Short"); });
  EXPECT_EQ(end.how, SessionEnd::How::Returned);
  for (int y = 1; y <= 25; ++y) {
    EXPECT_EQ(ScreenRow(y), before[y - 1]) << "row " << y;
  }
  EXPECT_EQ(ScreenAttr(40, 24), 0x30);
  EXPECT_EQ(CurrentAttr, 0x5F);
  EXPECT_EQ(Cursor().x, 7);
  EXPECT_EQ(Cursor().y, 3);
}

// An extended key reaches the console as two reads, a 0 and then its scan code. If the box took
// just the first, the next ReadConsoleKey would return the scan code of F5 instead of 'q'.
TEST_F(MessageTest, AnExtendedKeyIsConsumedWhole) {
  ScriptPushKeys({FunctionKey(5), PcKey{'q', 0x10}});
  char next = 0;
  SessionEnd end = RunSession([&] {
    ShowMessage("Press a key");
    next = ReadConsoleKey();
  });
  EXPECT_EQ(end.how, SessionEnd::How::Returned);
  EXPECT_EQ(next, 'q') << "the scan code of F5 went with the box";
}

// Forty boxes are opened without a key, so each one stays on the screen and the next is drawn over
// it. A single colour in all of them would mean the choice is not random.
TEST_F(MessageTest, ColoursAreRandomForegroundsOnBlack) {
  bool sawTwo = false;
  uint8_t first = 0;
  for (int i = 0; i < 40; ++i) {
    SessionEnd end = RunSession([] { ShowMessage("colour"); });
    ASSERT_EQ(end.how, SessionEnd::How::ScriptEnded);
    uint8_t attr = ScreenAttr(37, 23);
    // Values from 1 to 14 leave the upper half of the attribute at 0, a black background, and rule
    // out black and bright white as text colours.
    ASSERT_GE(attr, 1);
    ASSERT_LE(attr, 14);
    if (i == 0) {
      first = attr;
    } else if (attr != first) {
      sawTwo = true;
    }
    WaitMs(37);  // the generator is reseeded from the clock
  }
  // Asks for no more than two different colours, since which ones come up depends on the clock.
  EXPECT_TRUE(sawTwo);
}

}  // namespace
