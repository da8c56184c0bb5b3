// The graphics library of the emulated PC: opening and closing the mode,
// line styles, clipping, ellipses and the stroked font's cells.
#include <gtest/gtest.h>

#include <string>

#include "pc/console.h"
#include "pc/graphics.h"
#include "pc/graphics_draw.h"
#include "pc/graphics_text.h"
#include "pc/stroke_font.h"
#include "support/session.h"

namespace {

// Reads the framebuffer row by row with no bounds check, so callers must keep x in 0..639 and y in
// 0..479. An x of 640 would quietly read the first pixel of the next row.
int Pixel(int x, int y) {
  return GraphicsPixels[y * kGraphicsWidth + x];
}

// Both corners are included, so columns 10 to 30 hold up to 21 pixels. Colours don't matter:
// whatever is not 0 counts once.
int InkIn(int x0, int y0, int x1, int y1) {
  int ink = 0;
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      ink += Pixel(x, y) != 0;
    }
  }
  return ink;
}

class Graphics : public ::testing::Test {
 protected:
  void SetUp() override {
    StartSession({});
    int driver = Detect, mode = 0;
    // Driver and mode are passed as variables because the detected values come back in them.
    InitGraph(driver, mode, "");
    ASSERT_EQ(GraphResult(), grOk);
    EXPECT_EQ(driver, VGA);
    EXPECT_EQ(mode, VGAHi);
  }
  void TearDown() override {
    // A test may have closed the graph itself, and closing twice leaves an error in the graph
    // result.
    if (GraphicsMode) {
      CloseGraph();
    }
  }
};

TEST_F(Graphics, OpensTheVgaModeAndClosesBackToABlankTextScreen) {
  EXPECT_TRUE(GraphicsMode);
  EXPECT_EQ(GetMaxX(), 639);
  EXPECT_EQ(GetMaxY(), 479);
  EXPECT_EQ(GetMaxColor(), 15);
  EXPECT_EQ(InkIn(0, 0, 639, 479), 0);
  EXPECT_EQ(RegisterBGIdriver(CgaDriverProc), CGA);
  EXPECT_EQ(RegisterBGIdriver(EgaVgaDriverProc), VGA);
  EXPECT_GE(RegisterBGIfont(SmallFontProc), 0);
  EXPECT_EQ(GraphResult(), grOk);
  // A refused registration shows up twice: as a negative return value and as the pending graph
  // result.
  EXPECT_LT(RegisterBGIdriver(99), 0);
  EXPECT_EQ(GraphResult(), grInvalidDriver);
  EXPECT_EQ(GraphResult(), grOk);  // reading the result clears it

  // Text written before the graph is gone after it: the mode set blanks.
  CloseGraph();
  // This has to run with the graph closed so that the text lands on the text screen that the next
  // mode set must blank.
  ConsoleWrite("before");
  int driver = Detect, mode = 0;
  InitGraph(driver, mode, "");
  CloseGraph();
  EXPECT_FALSE(GraphicsMode);
  EXPECT_EQ(Trimmed(ScreenRow(1)), "");
  ConsoleWrite("after");
  // Finding the word on row 1 also shows that the text cursor went home, not just that the old
  // text vanished.
  EXPECT_EQ(Trimmed(ScreenRow(1)), "after");
  CloseGraph();
  EXPECT_EQ(GraphResult(), grNoInitGraph);
}

TEST_F(Graphics, SolidDottedAndThickLines) {
  SetLineStyle(SolidLn, 0, NormWidth);
  Line(10, 10, 30, 10);
  EXPECT_EQ(InkIn(10, 10, 30, 10), 21);
  EXPECT_EQ(InkIn(10, 9, 30, 9) + InkIn(10, 11, 30, 11), 0);
  SetLineStyle(DottedLn, 0, NormWidth);
  Line(10, 20, 25, 20);  // two on, two off
  for (int x = 10; x <= 25; ++x) {
    // The pattern counts from the line's own start: 10 and 11 are lit, 12 and 13 dark, 14 and 15
    // lit again.
    EXPECT_EQ(Pixel(x, 20), (x - 10) % 4 < 2 ? 15 : 0) << x;
  }
  SetLineStyle(SolidLn, 0, ThickWidth);
  Line(100, 100, 100, 120);  // three columns wide
  // Three columns by 21 rows give 63, so the box must be completely filled.
  EXPECT_EQ(InkIn(99, 100, 101, 120), 63);
  EXPECT_EQ(InkIn(98, 100, 98, 120) + InkIn(102, 100, 102, 120), 0);
  MoveTo(200, 200);
  // Each LineTo starts where the previous call left the current position, so the second stroke
  // runs from (210, 205).
  LineTo(210, 205);
  LineTo(200, 210);
  EXPECT_EQ(Pixel(210, 205), 15);
  EXPECT_EQ(Pixel(200, 210), 15);
}

TEST_F(Graphics, EverythingIsClippedToTheScreen) {
  SetLineStyle(SolidLn, 0, ThickWidth);
  Line(-50, 0, 700, 0);
  Line(639, -30, 639, 500);
  Rectangle(-10, -10, 700, 500);
  FillEllipse(0, 479, 3, 3);
  PutPixel(640, 480, 15);
  PutPixel(-1, 5, 15);
  EXPECT_EQ(Pixel(0, 0), 15);
  EXPECT_EQ(Pixel(639, 1), 15);
  // With its centre at (0, 479), the disc is 2 pixels wide to each side two rows up and 3 on the
  // centre row. These two points are on the quarter that remains on screen.
  EXPECT_EQ(Pixel(2, 477), 15);
  EXPECT_EQ(Pixel(3, 479), 15);
}

TEST_F(Graphics, FilledEllipsesOfRadiusOneAndThree) {
  FillEllipse(50, 50, 1, 1);
  EXPECT_EQ(InkIn(49, 49, 51, 51), 5);  // a plus
  EXPECT_EQ(Pixel(49, 49), 0);
  FillEllipse(100, 100, 3, 3);
  // The terms are the row widths from top to bottom, 33 pixels in all.
  EXPECT_EQ(InkIn(97, 97, 103, 103), 1 + 5 + 7 + 7 + 7 + 5 + 1);
}

TEST(StrokeFont, GlyphsStayInsideTheirCellsAndTheNeededOnesHaveInk) {
  // The counter is an int because an unsigned char would wrap at 255 and never end the loop.
  for (int c = 0; c < 256; ++c) {
    std::string strokes = StrokeGlyph(static_cast<unsigned char>(c));
    // Strokes are written as digit pairs, column 0..3 then row 0..6, with spaces between runs. A
    // space advances by one and a pair by two, so there is no step in the loop header.
    for (size_t i = 0; i < strokes.size();) {
      if (strokes[i] == ' ') {
        ++i;
        continue;
      }
      // Stops at a digit without a partner before the second half of the pair is examined.
      ASSERT_LT(i + 1, strokes.size()) << c;
      EXPECT_GE(strokes[i], '0');
      EXPECT_LE(strokes[i], '3') << c;
      EXPECT_GE(strokes[i + 1], '0');
      EXPECT_LE(strokes[i + 1], '6') << c;
      i += 2;
    }
  }
  for (char c : std::string("0123456789.+-E")) {
    EXPECT_STRNE(StrokeGlyph(c), "") << c;
  }
  EXPECT_STREQ(StrokeGlyph(' '), "");
}

TEST_F(Graphics, TextIsPlacedByItsJustification) {
  SetTextStyle(SmallFont, HorizDir, 4);
  EXPECT_EQ(TextWidth("-1.5"), 4 * kStrokeCellWidth);
  EXPECT_EQ(TextHeight("-1.5"), kStrokeCellHeight);
  SetTextJustify(LeftText, TopText);
  OutTextXY(100, 100, "8");  // the 8 fills its ink box: 4 x 7 below one empty row
  EXPECT_EQ(InkIn(100, 100, 104, 100), 0);
  EXPECT_GT(InkIn(100, 101, 103, 107), 0);
  EXPECT_EQ(Pixel(101, 101), 15);
  // Ink may fill columns 100..103 and rows 101..107 only; the surrounding strips must stay dark.
  EXPECT_EQ(InkIn(104, 100, 104, 108) + InkIn(99, 99, 105, 99) + InkIn(99, 108, 105, 108), 0);
  SetTextJustify(RightText, CenterText);
  OutTextXY(300, 200, "88");  // cells 290..299, ink rows 197..203
  // Right justification ends the text just before x = 300, so two cells of five columns start at
  // 290 and 295. The probes are one column into each glyph, on its top and bottom ink rows.
  EXPECT_EQ(Pixel(291, 197), 15);
  EXPECT_EQ(Pixel(296, 203), 15);
  EXPECT_EQ(InkIn(290, 196, 299, 196) + InkIn(290, 204, 299, 204) + InkIn(299, 196, 300, 204), 0);
}

}  // namespace
