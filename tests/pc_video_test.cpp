// The video BIOS of the emulated PC: mode set, scrolling, repeated writes,
// cursor and pages, adapter answers.
#include <gtest/gtest.h>

#include "pc/bios_video.h"
#include "pc/memory.h"
#include "support/session.h"

namespace {

// Passes the four registers to the video interrupt and returns them as it left them, so answers
// are read from the result. The high byte of AX selects the function.
Registers Call(uint16_t ax, uint16_t bx = 0, uint16_t cx = 0, uint16_t dx = 0) {
  Registers regs;
  regs.ax = ax;
  regs.bx = bx;
  regs.cx = cx;
  regs.dx = dx;
  VideoInterrupt(regs);
  return regs;
}

// Cells are two bytes, character then attribute, and a row takes 160 bytes, so even offsets hold
// characters and odd ones attributes.
uint8_t* Page(int page) {
  return VideoPointer(kColourSegment, static_cast<uint16_t>(page * kPageBytes));
}

class VideoTest : public ::testing::Test {
 protected:
  void SetUp() override { StartSession(); }
};

TEST_F(VideoTest, ModeSetBlanksEveryPageAndHomesTheCursors) {
  for (int page = 0; page < 8; ++page) {
    // Every page is dirtied at both ends first: the character of its first cell, the attribute of
    // its last (80 * 25 * 2 - 1 = 3999), and a cursor at row 10, column 5.
    Page(page)[0] = 'X';
    Page(page)[3999] = 0x4E;
    Call(0x0200, static_cast<uint16_t>(page << 8), 0, 0x0A05);
  }
  // Leaves page 2 selected, so the page 0 reported below must come from the mode set.
  Call(0x0502);
  Call(0x0003);
  for (int page = 0; page < 8; ++page) {
    EXPECT_EQ(Page(page)[0], 0x20);
    EXPECT_EQ(Page(page)[3999], 0x07);
    Registers cursor = Call(0x0300, static_cast<uint16_t>(page << 8));
    EXPECT_EQ(cursor.dx, 0);
  }
  Registers mode = Call(0x0F00);
  EXPECT_EQ(LowByte(mode.ax), 3);
  EXPECT_EQ(HighByte(mode.ax), 80);
  EXPECT_EQ(HighByte(mode.bx), 0);
  EXPECT_EQ(BiosData[kBiosRowsMinusOne], 24);
}

TEST_F(VideoTest, ScrollUpMovesTheWindowAndFillsWithTheAttribute) {
  for (int y = 1; y <= 25; ++y) {
    // Marks column 1 of the rows with A to Y, so each row's origin can be told after the scroll.
    Page(0)[(y - 1) * 160] = static_cast<uint8_t>('A' + y - 1);
  }
  // Scroll rows 2..5 (0-based 1..4), columns 0..9, by one line in 0x1F.
  Call(0x0601, 0x1F00, 0x0100, 0x0409);
  EXPECT_EQ(ScreenChar(1, 1), 'A');
  // Row 2 now holds what row 3 held, and row 5 is the freed line. Row 6 and column 11 are just
  // outside the window and must not change.
  EXPECT_EQ(ScreenChar(1, 2), 'C');
  EXPECT_EQ(ScreenChar(1, 4), 'E');
  EXPECT_EQ(ScreenChar(1, 5), ' ');
  EXPECT_EQ(ScreenAttr(10, 5), 0x1F);
  EXPECT_EQ(ScreenAttr(11, 5), 0x07);
  EXPECT_EQ(ScreenChar(1, 6), 'F');
  // AL 0 clears the whole window.
  Call(0x0600, 0x7000, 0x0000, 0x184F);
  EXPECT_EQ(Trimmed(ScreenRow(1)), "");
  EXPECT_EQ(ScreenAttr(80, 25), 0x70);
}

TEST_F(VideoTest, WriteRepeatedStartsAtThePageCursorAndKeepsIt) {
  Call(0x0200, 0x0100, 0, 0x024E);  // page 1, row 2, column 78
  Call(0x0941, 0x0123, 5);          // 'A' in 0x23, five times
  const uint8_t* row = Page(1) + 2 * 160;
  // Five cells from column 78 cover 78 and 79 of row 2, then columns 0 to 2 of row 3; column 3 is
  // the first one left blank.
  EXPECT_EQ(row[78 * 2], 'A');
  EXPECT_EQ(row[79 * 2 + 1], 0x23);
  EXPECT_EQ(row[160 + 2 * 2], 'A');  // wrapped into the next row
  EXPECT_EQ(row[160 + 3 * 2], 0x20);
  EXPECT_EQ(Call(0x0300, 0x0100).dx, 0x024E);
  EXPECT_EQ(Page(0)[2 * 160 + 78 * 2], 0x20);  // other pages untouched
}

TEST_F(VideoTest, SelectedPageIsTheShownOneWithItsOwnCursor) {
  Page(3)[0] = 'P';
  Call(0x0200, 0x0300, 0, 0x0407);
  Call(0x0503);
  EXPECT_EQ(ScreenChar(1, 1), 'P');
  EXPECT_EQ(HighByte(Call(0x0F00).bx), 3);
  CursorPlace cursor = ShownCursor();
  // The BIOS position 0x0407 is row 4, column 7 counted from 0, while the screen layer counts from
  // 1.
  EXPECT_EQ(cursor.x, 8);
  EXPECT_EQ(cursor.y, 5);
}

TEST_F(VideoTest, CursorShapesOfTheScreenLayer) {
  struct Case {
    uint8_t start, end;
    // An end line above the start line, as in 13 and 0, does not hide the cursor here.
    bool hidden;
  } cases[] = {{13, 0, false}, {13, 10, false}, {13, 14, false}, {0x14, 0, true}, {0x20, 7, true}};
  for (const Case& c : cases) {
    Call(0x0100, 0, MakeWord(c.start, c.end));
    EXPECT_EQ(ShownCursor().hidden, c.hidden) << int(c.start) << "," << int(c.end);
    Registers read = Call(0x0300);
    // The shape reads back exactly as set, even when the cursor is hidden.
    EXPECT_EQ(read.cx, MakeWord(c.start, c.end));
  }
}

TEST_F(VideoTest, AdapterAnswersAsAVgaAndFontsKeep25Rows) {
  EXPECT_EQ(LowByte(Call(0x1C00, 0, 7).ax), 0x1C);
  EXPECT_NE(LowByte(Call(0x1200, 0x0032).ax), 0x12);
  // CX goes in as 0xFFFF, so a different value coming back shows that the call wrote an answer.
  EXPECT_NE(Call(0x1200, 0x0010, 0xFFFF).cx, 0xFFFF);
  for (uint16_t font : {0x1112, 0x1114, 0x1111}) {
    Call(font);
    // The BIOS data keeps the row count less one, so 24 means that loading a font left 25 rows.
    EXPECT_EQ(BiosData[kBiosRowsMinusOne], 24);
  }
}

}  // namespace
