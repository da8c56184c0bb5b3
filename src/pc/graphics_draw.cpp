/*
 * Line drawing of the graphics library: Bresenham lines with a 16-bit
 * on/off pattern (one bit per pixel from the top bit), thick lines as three
 * parallel pixels across the line's main direction, rectangles, the current
 * position, and filled ellipses. Every pixel is clipped to the screen.
 */
#include "pc/graphics_draw.h"

#include <cmath>
#include <cstdlib>

#include "pc/graphics.h"
#include "pc/graphics_state.h"

namespace {

constexpr uint16_t kDottedPattern = 0xCCCC;

}  // namespace

void PlotClipped(int x, int y, uint8_t colour) {
  if (x >= 0 && x < kGraphicsWidth && y >= 0 && y < kGraphicsHeight) {
    GraphicsPixels[y * kGraphicsWidth + x] = colour;
    GraphicsTextInk[y * kGraphicsWidth + x] = GraphState.drawingText ? 1 : 0;
  }
}

void DrawLinePattern(int x1, int y1, int x2, int y2, uint16_t pattern, int width) {
  int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
  int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
  bool mostlyHorizontal = dx >= -dy;
  int error = dx + dy;
  for (int bit = 15;; bit = (bit + 15) % 16) {
    if (pattern >> bit & 1) {
      PlotClipped(x1, y1, GraphState.colour);
      for (int side = 1; width == ThickWidth && side >= -1; side -= 2) {
        PlotClipped(x1 + (mostlyHorizontal ? 0 : side), y1 + (mostlyHorizontal ? side : 0),
                    GraphState.colour);
      }
    }
    if (x1 == x2 && y1 == y2) {
      break;
    }
    int doubled = 2 * error;
    if (doubled >= dy) {
      error += dy;
      x1 += sx;
    }
    if (doubled <= dx) {
      error += dx;
      y1 += sy;
    }
  }
}

void SetLineStyle(int style, uint16_t pattern, int thickness) {
  GraphState.linePattern = style == DottedLn ? kDottedPattern : style == SolidLn ? 0xFFFF : pattern;
  GraphState.lineWidth = thickness == ThickWidth ? ThickWidth : NormWidth;
}

void PutPixel(int x, int y, int colour) {
  PlotClipped(x, y, static_cast<uint8_t>(colour & 15));
}

void Line(int x1, int y1, int x2, int y2) {
  DrawLinePattern(x1, y1, x2, y2, GraphState.linePattern, GraphState.lineWidth);
}

void Rectangle(int x1, int y1, int x2, int y2) {
  Line(x1, y1, x2, y1);
  Line(x2, y1, x2, y2);
  Line(x2, y2, x1, y2);
  Line(x1, y2, x1, y1);
}

void MoveTo(int x, int y) {
  GraphState.currentX = x;
  GraphState.currentY = y;
}

void LineTo(int x, int y) {
  Line(GraphState.currentX, GraphState.currentY, x, y);
  MoveTo(x, y);
}

// Filled in the drawing colour, row by row: each row spans the ellipse's
// half-width at that height, rounded.
void FillEllipse(int x, int y, int xRadius, int yRadius) {
  xRadius = std::abs(xRadius);
  yRadius = std::abs(yRadius);
  for (int dy = -yRadius; dy <= yRadius; ++dy) {
    double fraction = yRadius == 0 ? 0.0 : static_cast<double>(dy) / yRadius;
    int half = static_cast<int>(std::lround(xRadius * std::sqrt(1.0 - fraction * fraction)));
    for (int dx = -half; dx <= half; ++dx) {
      PlotClipped(x + dx, y + dy, GraphState.colour);
    }
  }
}
