/*
 * What the drawing operations of the graphics library share: drawing colour,
 * line style and width, the current position, and the text style. Private to
 * src/pc/graphics*.cpp.
 */
#pragma once

#include <cstdint>

#include "pc/graphics_styles.h"

struct GraphicsState {
  uint8_t colour = 15;
  uint16_t linePattern = 0xFFFF;
  int lineWidth = NormWidth;
  int currentX = 0, currentY = 0;
  int font = DefaultFont;
  int charSize = 1;
  int horizontalJustify = LeftText;
  int verticalJustify = TopText;
  bool drawingText = false;  // pixels set now are a text's strokes
};

extern GraphicsState GraphState;

// Sets one pixel if it lies on the screen.
void PlotClipped(int x, int y, uint8_t colour);
// A line of one pixel width, solid or with a 16-bit on/off pattern.
void DrawLinePattern(int x1, int y1, int x2, int y2, uint16_t pattern, int width);
