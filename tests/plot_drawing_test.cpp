// Graph drawing on the 640 x 480 screen: frame, axes, grid walks, labels,
// ranges and the range lines, checked on the framebuffer after the key.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "pc/graphics.h"
#include "pc/graphics_text.h"
#include "plot/graph.h"
#include "support/session.h"

namespace {

struct Point {
  long double x, y;
};

PlotSeries Series(const std::vector<Point>& points,
                  bool connect = false,
                  bool markers = false,
                  bool thick = false) {
  PlotSeries series{markers, thick, connect, {}};
  for (Point p : points) {
    series.points.push_back({p.x, p.y});
  }
  return series;
}

class PlotDrawing : public ::testing::Test {
 protected:
  void Draw(const PlotList& list, bool exponentLabels = false) {
    StartSession({CharKey('x')});
    SessionEnd end =
        RunSession([&] { DrawPlot(output, list, {.ExponentLabels = exponentLabels}); });
    ASSERT_EQ(end.how, SessionEnd::How::Returned);
    ASSERT_FALSE(GraphicsMode);
    std::memcpy(picture, GraphicsPixels, sizeof picture);
  }

  // Whether the ink of `text` drawn at (x, y) with the given justification
  // is exactly what the picture holds in the box [x0, x1] x [y0, y1].
  bool LabelMatches(const std::string& text,
                    int x,
                    int y,
                    int vertical,
                    int x0,
                    int x1,
                    int y0,
                    int y1) {
    std::memset(GraphicsPixels, 0, sizeof GraphicsPixels);
    SetTextStyle(SmallFont, HorizDir, 4);
    SetTextJustify(RightText, vertical);
    OutTextXY(x, y, text);
    x1 = std::min(x1, kGraphicsWidth - 1);
    bool same = true, inked = false;
    for (int row = y0; row <= y1; ++row) {
      for (int column = x0; column <= x1; ++column) {
        int expected = GraphicsPixels[row * kGraphicsWidth + column];
        same = same && expected == picture[row * kGraphicsWidth + column];
        inked = inked || expected != 0;
      }
    }
    return same && inked;
  }

  int At(int x, int y) const { return picture[y * kGraphicsWidth + x]; }

  uint8_t picture[kGraphicsWidth * kGraphicsHeight];

  OutputSettings output;
};

TEST_F(PlotDrawing, FrameAxesOriginAndGridOfASymmetricRange) {
  Draw({Series({{-5, -5}, {5, 5}})});
  // Frame from (L - 1, T - 1) = (56, 1) to (R, B + 1) = (635, 469).
  for (int x = 56; x <= 635; ++x) {
    ASSERT_EQ(At(x, 1), 15) << x;
    ASSERT_EQ(At(x, 469), 15) << x;
  }
  for (int y = 1; y <= 469; ++y) {
    ASSERT_EQ(At(56, y), 15) << y;
    ASSERT_EQ(At(635, y), 15) << y;
  }
  EXPECT_EQ(At(56, 0), 0);
  EXPECT_EQ(At(637, 100), 0);
  // Axes at x = 0 (column 347, 289.5 rounded to even) and y = 0 (row 234).
  for (int y = 2; y <= 468; ++y) {
    ASSERT_EQ(At(347, y), 15) << y;
  }
  for (int x = 57; x <= 635; ++x) {
    ASSERT_EQ(At(x, 234), 15) << x;
  }
  // The origin dot, radius 3: rows of half-width 3, 3, 2 and 0 from the centre.
  for (int d = -3; d <= 3; ++d) {
    EXPECT_EQ(At(347 + d, 235), 15) << d;
    EXPECT_EQ(At(347 + d, 233), 15) << d;
  }
  EXPECT_EQ(At(349, 236), 15);
  EXPECT_EQ(At(350, 236), 0);
  EXPECT_EQ(At(347, 237), 15);
  EXPECT_EQ(At(348, 237), 0);
  // The two points alone, at the corners of the data area.
  EXPECT_EQ(At(57, 465), 15);
  EXPECT_EQ(At(636, 2), 15);
  // Dotted horizontal grid lines (2 pixels on, 2 off from L + 1) at the
  // rows of y = 0, -1.43, -2.86, -4.29, then 1.43, 2.86, 4.29.
  for (int row : {300, 366, 432, 167, 101, 35}) {
    EXPECT_EQ(At(58, row), 15) << row;
    EXPECT_EQ(At(59, row), 15) << row;
    EXPECT_EQ(At(60, row), 0) << row;
    EXPECT_EQ(At(61, row), 0) << row;
    EXPECT_EQ(At(62, row), 15) << row;
    EXPECT_EQ(At(59, row + 1), 0) << row;
  }
  // Dotted vertical grid lines at x = 0, 1.25, ... 5, then -1.25 ... -5.
  for (int column : {419, 491, 564, 636, 274, 202, 129, 57}) {
    EXPECT_EQ(At(column, 3), 15) << column;
    EXPECT_EQ(At(column, 4), 15) << column;
    EXPECT_EQ(At(column, 5), 0) << column;
    EXPECT_EQ(At(column, 6), 0) << column;
  }
  EXPECT_EQ(At(420, 3), 0);
}

TEST_F(PlotDrawing, LabelsShowThePixelValuesBesideTheirLines) {
  Draw({Series({{-5, -5}, {5, 5}})});
  struct Label {
    std::string text;
    int at;
  };
  // y labels: right-aligned at L - 3, centred on the grid row.
  for (const Label& label : std::vector<Label>{{"   -0.0108", 234},
                                               {"   -1.4363", 300},
                                               {"   -2.8618", 366},
                                               {"   -4.2873", 432},
                                               {"    1.4363", 167},
                                               {"    2.8618", 101},
                                               {"    4.2873", 35}}) {
    EXPECT_TRUE(
        LabelMatches(label.text, 54, label.at, CenterText, 0, 55, label.at - 5, label.at + 5))
        << label.text;
  }
  // x labels: right-aligned at the column + 5, hanging below the frame.
  for (const Label& label : std::vector<Label>{{"    0.0", 347},
                                               {"    1.3", 419},
                                               {"    2.5", 491},
                                               {"    3.8", 564},
                                               {"    5.0", 636},
                                               {"   -1.3", 274},
                                               {"   -2.5", 202},
                                               {"   -3.8", 129},
                                               {"   -5.0", 57}}) {
    EXPECT_TRUE(
        LabelMatches(label.text, label.at + 5, 469, TopText, label.at - 31, label.at + 4, 470, 479))
        << label.text;
  }
}

TEST_F(PlotDrawing, ExponentLabelsAreTenCharactersWide) {
  Draw({Series({{-5, -5}, {5, 5}})}, true);
  EXPECT_TRUE(LabelMatches("-1.4E+0000", 54, 300, CenterText, 0, 55, 295, 305));
  EXPECT_TRUE(LabelMatches(" 5.0E+0000", 641, 469, TopText, 590, 639, 470, 479));
}

TEST_F(PlotDrawing, RangeLinesFollowThePlot) {
  Draw({Series({{-5, -5}, {5, 5}})});
  EXPECT_EQ(Trimmed(ScreenRow(1)),
            "MaxX:  5.00000000000000E+0000          MaxY:  5.00000000000000E+0000");
  EXPECT_EQ(Trimmed(ScreenRow(2)),
            "MinX: -5.00000000000000E+0000          MinY: -5.00000000000000E+0000");
}

TEST_F(PlotDrawing, XFromTwoToTwelveHasNoVerticalAxisNorGrid) {
  Draw({Series({{2, 1}, {12, 5}})});
  EXPECT_EQ(Trimmed(ScreenRow(2)).substr(0, 29), "MinX:  2.00000000000000E+0000");
  for (int y = 470; y < kGraphicsHeight; ++y) {
    for (int x = 0; x < kGraphicsWidth; ++x) {
      ASSERT_EQ(At(x, y), 0) << x << "," << y;
    }
  }
  for (int x = 58; x <= 634; ++x) {
    ASSERT_EQ(At(x, 3), 0) << x;
  }
}

TEST_F(PlotDrawing, XFromHalfToTwelveStartsAtZeroWithNineGridLines) {
  Draw({Series({{0.5, 1}, {12, 5}})});
  EXPECT_EQ(Trimmed(ScreenRow(2)),
            "MinX:  0.00000000000000E+0000          MinY:  1.00000000000000E+0000");
  int lines = 0;
  for (int x = 56; x < kGraphicsWidth; ++x) {
    lines += At(x, 3) == 15 && At(x, 4) == 15 && At(x, 5) == 0;
  }
  EXPECT_EQ(lines, 9);
  const int columns[] = {57, 129, 202, 274, 347, 419, 491, 564, 636};
  const char* texts[] = {"    0.0", "    1.5", "    3.0", "    4.5", "    6.0",
                         "    7.5", "    9.0", "   10.5", "   12.0"};
  for (int i = 0; i < 9; ++i) {
    EXPECT_EQ(At(columns[i], 3), 15) << columns[i];
    EXPECT_TRUE(LabelMatches(texts[i], columns[i] + 5, 469, TopText, columns[i] - 31,
                             columns[i] + 4, 470, 479))
        << texts[i];
  }
}

TEST_F(PlotDrawing, AMinimumJustBelowZeroIsKeptSoEveryPointLiesInTheArea) {
  // |-1| < 12 / 10 and |-0.5| < 12 / 10: snapping these minima to zero
  // would put the first point left of the frame and below it.
  Draw({Series({{-1, -0.5L}, {12, 12}}, true)});
  EXPECT_EQ(Trimmed(ScreenRow(1)),
            "MaxX:  1.20000000000000E+0001          MaxY:  1.20000000000000E+0001");
  EXPECT_EQ(Trimmed(ScreenRow(2)),
            "MinX: -1.00000000000000E+0000          MinY: -5.00000000000000E-0001");
  EXPECT_EQ(At(57, 465), 15);  // (minX, minY) at the data area's lower left
  EXPECT_EQ(At(636, 2), 15);
  // Below the frame, left of the first x label (x = 0 at column 102), the
  // curve would have crossed rows 470 to 479.
  for (int y = 470; y < kGraphicsHeight; ++y) {
    for (int x = 0; x < 70; ++x) {
      ASSERT_EQ(At(x, y), 0) << x << "," << y;
    }
  }
}

TEST_F(PlotDrawing, AllNegativeYKeepsTheTinyUpperBoundAndNoHorizontalAxis) {
  Draw({Series({{0, -3}, {1, -1}})});
  EXPECT_EQ(Trimmed(ScreenRow(1)),
            "MaxX:  1.00000000000000E+0000          MaxY: -2.90000000000000E-0039");
  EXPECT_EQ(Trimmed(ScreenRow(2)),
            "MinX:  0.00000000000000E+0000          MinY: -3.00000000000000E+0000");
  // The grid starts on the top row (y = 0) and walks down to -3 at row 465;
  // there is no solid axis row anywhere.
  for (int row : {2, 68, 134, 200, 267, 333, 399, 465}) {
    EXPECT_EQ(At(60, row), 0) << row;
    EXPECT_EQ(At(62, row), 15) << row;
  }
  for (int y = 3; y <= 468; ++y) {
    int ink = 0;
    for (int x = 100; x <= 600; ++x) {
      ink += At(x, y) != 0;
    }
    ASSERT_LT(ink, 300) << y;
  }
}

TEST_F(PlotDrawing, ConstantValuesAreDrawnAsALineAcrossTheMiddle) {
  Draw({Series({{0, 2}, {0.5L, 2}, {1, 2}}, true)});
  EXPECT_EQ(Trimmed(ScreenRow(1)),
            "MaxX:  1.00000000000000E+0000          MaxY:  2.20000000000000E+0000");
  EXPECT_EQ(Trimmed(ScreenRow(2)),
            "MinX:  0.00000000000000E+0000          MinY:  1.80000000000000E+0000");
  for (int x = 57; x <= 636; ++x) {
    ASSERT_EQ(At(x, 234), 15) << x;
  }
  Draw({Series({{3, 0}, {3, 1}}, true)});
  EXPECT_EQ(Trimmed(ScreenRow(2)),
            "MinX:  2.70000000000000E+0000          MinY:  0.00000000000000E+0000");
  for (int y = 2; y <= 465; ++y) {
    ASSERT_EQ(At(347, y), 15) << y;  // (579 / 2 = 289.5 rounds to 290)
  }
}

TEST_F(PlotDrawing, NonFinitePointsBreakTheCurveAndLeaveTheRanges) {
  const long double inf = std::numeric_limits<long double>::infinity();
  const long double nan = std::numeric_limits<long double>::quiet_NaN();
  Draw({Series({{1, 1}, {2, 2}, {2.5L, inf}, {3, nan}, {4, 1}, {5, 2}}, true)});
  EXPECT_EQ(Trimmed(ScreenRow(1)),
            "MaxX:  5.00000000000000E+0000          MaxY:  2.00000000000000E+0000");
  // x from 1 to 5, y from 1 to 2: zero lies outside both, so there is no
  // grid. The column of x = 3 lies between the two runs and stays dark; the
  // column of x = 1.5 crosses the first run.
  auto inkIn = [&](int column) {
    int ink = 0;
    for (int y = 2; y <= 468; ++y) {
      ink += At(column, y) != 0;
    }
    return ink;
  };
  EXPECT_EQ(inkIn(57 + 290), 0);  // 579 * 2 / 4 = 289.5
  EXPECT_GT(inkIn(57 + 72), 0);   // 579 * 0.5 / 4 = 72.375
}

TEST_F(PlotDrawing, MarkersThickLinesAndPlainPixels) {
  Draw({Series({{0, 0}, {10, 10}}, false, true), Series({{0, 5}, {10, 5}}, true, false, true)});
  // The marker at (636, 2): radius 1, a plus of five pixels.
  EXPECT_EQ(At(637, 2), 15);
  EXPECT_EQ(At(636, 3), 15);
  EXPECT_EQ(At(637, 3), 0);
  // The thick line at y = 5 (row 234 from 231.5) spans rows 233 to 235.
  for (int y : {233, 234, 235}) {
    EXPECT_EQ(At(300, y), 15) << y;
  }
  EXPECT_EQ(At(300, 232), 0);
  EXPECT_EQ(At(300, 236), 0);
}

TEST_F(PlotDrawing, AnEmptyListAsksForEnterAndOpensNoGraphics) {
  StartSession({CharKey('x'), ExtendedKey(scan::Up), CharKey('\r')});
  SessionEnd end = RunSession([this] { DrawPlot(output, {PlotSeries{}}, {}); });
  EXPECT_EQ(end.how, SessionEnd::How::Returned);
  EXPECT_EQ(ScriptKeysLeft(), 0);
  EXPECT_FALSE(GraphicsMode);
  EXPECT_EQ(Trimmed(ScreenRow(1)), "Error -- no data to plot");
  StartSession({});
  EXPECT_EQ(RunSession([this] { DrawPlot(output, {}, {}); }).how, SessionEnd::How::ScriptEnded);
  EXPECT_EQ(Trimmed(ScreenRow(1)), "Error -- no data to plot");
}

}  // namespace
