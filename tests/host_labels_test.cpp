// Placing the graph's texts on a terminal grid: the justified edge kept at
// the nearest unit, blanks left out, texts pushed inside, moved apart along
// their line or dropped, never overlapping.
#include <gtest/gtest.h>

#include <vector>

#include "host/tty/tty_labels.h"
#include "pc/graphics.h"
#include "pc/graphics_text.h"

namespace {

// A text in the small font at size 4: five pixels a character, eight high.
GraphicsText Text(const std::string& text, int x, int y, int horizontal, int vertical) {
  int width = 5 * static_cast<int>(text.size()), height = 8;
  int left = horizontal == RightText ? x - width : horizontal == CenterText ? x - width / 2 : x;
  int top = vertical == CenterText ? y - height / 2 : vertical == BottomText ? y - height + 1 : y;
  return {text, left, top, width, height, horizontal, vertical, 15};
}

// 80 x 25 cells over the 640 x 480 framebuffer.
const TtyLabelGrid kCells{80, 25, 1, 1, 80.0 / 640, 25.0 / 480};

TEST(HostLabels, AYLabelEndsAtTheCellOfItsRightEdgeOnTheRowOfItsLine) {
  // y labels stand right-justified at (54, row), x labels below the frame.
  std::vector<TtyLabel> labels = TtyPlaceLabels({Text("   -1.0000", 54, 240, RightText, CenterText),
                                                 Text("    1.5", 325, 469, RightText, TopText)},
                                                kCells);
  ASSERT_EQ(labels.size(), 2u);
  EXPECT_EQ(labels[0].text, "-1.0000");
  EXPECT_EQ(labels[0].left + labels[0].width, 7);  // 54 px / 8 px a cell, rounded
  EXPECT_EQ(labels[0].top, 12);                    // row 240 lies in cell row 12
  EXPECT_EQ(labels[1].text, "1.5");
  EXPECT_EQ(labels[1].left + labels[1].width, 41);
  EXPECT_EQ(labels[1].top, 24);
}

TEST(HostLabels, TextsAreKeptInsideTheGrid) {
  std::vector<TtyLabel> labels = TtyPlaceLabels(
      {Text("1.00E+0000", 54, 2, RightText, CenterText), Text("3.0", 660, 479, LeftText, TopText)},
      kCells);
  ASSERT_EQ(labels.size(), 2u);
  EXPECT_EQ(labels[0].left, 0);
  EXPECT_EQ(labels[0].top, 0);
  EXPECT_EQ(labels[1].left, 77);
  EXPECT_EQ(labels[1].top, 24);
}

TEST(HostLabels, CrowdedTextsMoveApartAlongTheirLineOrAreDropped) {
  // Ticks 24 pixels apart: three cells, where each label needs five.
  std::vector<GraphicsText> texts;
  texts.reserve(8);
  for (int k = 0; k < 8; ++k) {
    texts.push_back(Text("-1.5", 100 + 24 * k, 469, RightText, TopText));
  }
  std::vector<TtyLabel> labels = TtyPlaceLabels(texts, kCells);
  ASSERT_GE(labels.size(), 3u);
  ASSERT_LT(labels.size(), texts.size());
  for (size_t i = 0; i < labels.size(); ++i) {
    EXPECT_EQ(labels[i].top, 24);
    for (size_t j = 0; j < i; ++j) {
      bool apart = labels[i].left >= labels[j].left + labels[j].width + 1 ||
                   labels[j].left >= labels[i].left + labels[i].width + 1;
      EXPECT_TRUE(apart) << i << " and " << j;
    }
  }
  // The first text drawn keeps its place.
  EXPECT_EQ(labels[0].left + labels[0].width, 13);
}

TEST(HostLabels, OnAShrunkPictureTextsKeepTheirOwnSize) {
  const TtyLabelGrid pixels{416, 312, 0, 0, 0.65, 0.65};
  std::vector<TtyLabel> labels =
      TtyPlaceLabels({Text("    0.5000", 54, 100, RightText, CenterText)}, pixels);
  ASSERT_EQ(labels.size(), 1u);
  EXPECT_EQ(labels[0].width, 30);
  EXPECT_EQ(labels[0].height, 8);
  EXPECT_EQ(labels[0].left + labels[0].width, 35);  // 54 * 0.65, rounded
  EXPECT_EQ(labels[0].top, 61);                     // 100 * 0.65 - 4, rounded
  EXPECT_EQ(labels[0].sourceLeft, 54 - 30);
  EXPECT_EQ(labels[0].sourceWidth, 30);
}

}  // namespace
